/*
 * Gives names to the numeric ids under which finished steps are reported, so that a feature passes
 * a constant to report() and needs no knowledge of the quest classes. The digits carry meaning:
 * QuestData splits them by division, so 20506 is type 2, quest 5, job 6. An id must therefore
 * match its row in the quest table, or the step is not found.
 */
#pragma once

/// The steps that features report. An id reads T QQ JJ: type, quest and job.
namespace QuestSteps {

// Jobs within a quest are numbered without gaps, because QuestModel::isPreviousQuestSolved() looks
// for the id just below: 20102 waits for 20101.
inline constexpr int SCHEDULE_SAVED = 20101;
inline constexpr int PLUS_BOUGHT = 20102;
inline constexpr int SECOND_SCHEDULE_SAVED = 20103;
inline constexpr int TRAIN_RENAMED = 20104;
inline constexpr int SKIN_ADDED = 20105;
// A new quest starts again at job 1, which has no job before it to wait for.
inline constexpr int AVATAR_CHANGED = 20201;
inline constexpr int ITEM_BOUGHT = 20202;
inline constexpr int FORUM_OPENED = 20203;
inline constexpr int CONVERSATION_OPENED = 20204;
inline constexpr int ASSOCIATIONS_SEARCHED = 20205;
inline constexpr int ASSOCIATION_JOINED = 20206;
inline constexpr int INVITATIONS_OPENED = 20207;
inline constexpr int SITTERS_OPENED = 20208;
inline constexpr int MAP_ZOOMED_OUT = 20301;
inline constexpr int MAP_CENTERED = 20302;
inline constexpr int CHAT_RESIZED = 20303;
inline constexpr int SUPPORT_OPENED = 20304;
inline constexpr int OWN_RANK_SHOWN = 20401;
inline constexpr int FACTORY_INVESTED = 20402;
inline constexpr int COMPETITION_ACCEPTED = 20403;
inline constexpr int HOME_RANK_SHOWN = 20404;
inline constexpr int TITLES_OPENED = 20405;
inline constexpr int CONSTRUCTION_YARD_UPGRADED = 20501;
inline constexpr int RESTAURANT_UPGRADED = 20502;
inline constexpr int MALL_UPGRADED = 20503;
inline constexpr int RESTAURANT_COLLECTED = 20504;
inline constexpr int BONUS_COLLECTED = 20505;
inline constexpr int HOTEL_UPGRADED = 20506;
inline constexpr int BANK_UPGRADED = 20507;
inline constexpr int LABORATORY_UPGRADED = 20508;
inline constexpr int ENGINE_HOUSE_UPGRADED = 20509;
inline constexpr int FIRST_LICENCE = 20601;
inline constexpr int LICENCE_OFFICE_UPGRADED = 20602;
inline constexpr int SECOND_LICENCE = 20603;
inline constexpr int PASSENGER_ENGINE_RESEARCHED = 20701;
inline constexpr int CITY_CONNECTED = 20702;
inline constexpr int PASSENGERS_OPENED = 20703;
inline constexpr int MUSEUM_USED = 20704;
inline constexpr int PASSENGER_TRAIN_ADDED = 20705;
inline constexpr int PASSENGER_SCHEDULE_SAVED = 20706;
// A quest may consist of a single job; this one is both its first and its last.
inline constexpr int ACCOUNT_ACTIVATED = 20801;

/// Reports what the player has just done to the quest controller, if there is one.
void report(int id);

} // namespace QuestSteps
