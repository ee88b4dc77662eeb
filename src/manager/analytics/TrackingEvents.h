/*
 * Holds the fixed strings that label gold spends and named events in analytics. In the first group
 * each value repeats its identifier; in the second each is a dotted path starting with "Event.",
 * often worded differently from the identifier. Only the value reaches the reports, so renaming a
 * constant is harmless there, while changing its text starts a new series. The constants are plain
 * character pointers, so compare them as text and not with ==.
 */
#pragma once

/// The names under which analytics hears of things.
namespace TrackingEvents {

// Gold spends, for `Core::trackPurchase`
inline constexpr const char* GOLD_ACCOUNT_PLUS = "GOLD_ACCOUNT_PLUS";
inline constexpr const char* GOLD_ACCOUNT_ITEM = "GOLD_ACCOUNT_ITEM";
inline constexpr const char* GOLD_ACCOUNT_STARTER_PACK = "GOLD_ACCOUNT_STARTER_PACK";
inline constexpr const char* GOLD_ACCOUNT_SCIENTIST = "GOLD_ACCOUNT_SCIENTIST";
inline constexpr const char* GOLD_LICENSE = "GOLD_LICENSE";
inline constexpr const char* GOLD_LOTTERY_TICKET = "GOLD_LOTTERY_TICKET";
// A separate name keeps these spends apart from those under GOLD_LOTTERY_TICKET, without looking
// at a quantity.
inline constexpr const char* GOLD_LOTTERY_TICKET_THREE = "GOLD_LOTTERY_TICKET_THREE";
inline constexpr const char* GOLD_STATION_BUILDING_FINISH = "GOLD_STATION_BUILDING_FINISH";
inline constexpr const char* GOLD_STATION_BUILDING_PARALLEL = "GOLD_STATION_BUILDING_PARALLEL";
inline constexpr const char* GOLD_PERSONALITY_SLOT = "GOLD_PERSONALITY_SLOT";
inline constexpr const char* GOLD_RAIL_FINISH = "GOLD_RAIL_FINISH";
inline constexpr const char* GOLD_TRAIN_SKIN = "GOLD_TRAIN_SKIN";
inline constexpr const char* GOLD_TRAIN_BOOST = "GOLD_TRAIN_BOOST";
inline constexpr const char* GOLD_TRAIN_BUY_NEXT = "GOLD_TRAIN_BUY_NEXT";
inline constexpr const char* GOLD_TRAIN_MAINTENANCE_ALL = "GOLD_TRAIN_MAINTENANCE_ALL";
inline constexpr const char* GOLD_TRAIN_MECHANIC = "GOLD_TRAIN_MECHANIC";
inline constexpr const char* GOLD_TRAIN_SKIP_WAIT = "GOLD_TRAIN_SKIP_WAIT";
inline constexpr const char* GOLD_BONUSTRAIN_ONE = "GOLD_BONUSTRAIN_ONE";
inline constexpr const char* GOLD_BONUSTRAIN_TWO = "GOLD_BONUSTRAIN_TWO";
inline constexpr const char* GOLD_COMPETITION = "GOLD_COMPETITION";
inline constexpr const char* GOLD_ERA_PACKAGE = "GOLD_ERA_PACKAGE";
// The number is part of the name and not a parameter. Only 5, 10, 15 and 20 exist here, so another
// number needs a constant of its own.
inline constexpr const char* GOLD_CHEAP_LOTTERY_TICKET_5 = "GOLD_CHEAP_LOTTERY_TICKET_5";
inline constexpr const char* GOLD_CHEAP_LOTTERY_TICKET_10 = "GOLD_CHEAP_LOTTERY_TICKET_10";
inline constexpr const char* GOLD_CHEAP_LOTTERY_TICKET_15 = "GOLD_CHEAP_LOTTERY_TICKET_15";
inline constexpr const char* GOLD_CHEAP_LOTTERY_TICKET_20 = "GOLD_CHEAP_LOTTERY_TICKET_20";

// Named events, for `Core::trackEvent`
inline constexpr const char* STARTFLOW_LANGUAGE_SELECTION = "Event.Avatar.SetLanguage";
// The start flow names are filed under "Event.Avatar.", so search the reports for that and not for
// the constant's prefix.
inline constexpr const char* STARTFLOW_CITY_SELECTION = "Event.Avatar.CitySelection";
inline constexpr const char* STARTFLOW_CREATE_AVATAR = "Event.Avatar.CreateAvatar";
inline constexpr const char* TUTORIAL_CLOSED_SKIP = "Event.Tutorial.Closed.Skip";
inline constexpr const char* TUTORIAL_CLOSED_START_STEP = "Event.Tutorial.Closed.StartStep";
inline constexpr const char* TUTORIAL_CLOSED_FINISH_STEP = "Event.Tutorial.Closed.FinishStep";
// This text is also the beginning of the FinishStep name above, so a filter has to match the whole
// name or it will count finished steps as well.
inline constexpr const char* TUTORIAL_CLOSED_FINISH = "Event.Tutorial.Closed.Finish";
// Easily confused with the next one: the shorter "Finish" stands for all quests, and "FinishJob"
// for a single one.
inline constexpr const char* TUTORIAL_QUEST_FINISH_ALL = "Event.Tutorial.Quests.Finish";
inline constexpr const char* TUTORIAL_QUEST_FINISH = "Event.Tutorial.Quests.FinishJob";
inline constexpr const char* TUTORIAL_MOBILE_FINISHED = "Event.Tutorial.Mobile.Finished";
inline constexpr const char* TUTORIAL_MOBILE_CANCELED = "Event.Tutorial.Mobile.Canceled";
inline constexpr const char* TRAIN_BOUGHT = "Event.Train.TrainBought";
inline constexpr const char* TRAIN_RESEARCHED = "Event.Train.TrainResearched";
inline constexpr const char* TRAIN_SKIN_USED = "Event.Train.SkinUsed";
inline constexpr const char* TRAIN_UPGRDADE_RESEARCHED = "Event.Train.UpgradeResearched";
inline constexpr const char* TRAIN_UPGRDADE_BOUGHT = "Event.Train.UpgradeBought";
// An event for a bonus train received; gold spent on bonus trains goes under the GOLD_BONUSTRAIN
// names above.
inline constexpr const char* TRAIN_BONUS_TRAIN = "Event.Train.BonusTrainReceived";
// The middle part names the area, so the five corporation events can be gathered by the prefix
// "Event.Corporation.".
inline constexpr const char* CORPORATION_JOIN = "Event.Corporation.Join";
inline constexpr const char* CORPORATION_LEAVE = "Event.Corporation.Leave";
// Kept apart from CORPORATION_LEAVE, so that being removed and leaving can be counted separately.
inline constexpr const char* CORPORATION_KICKED = "Event.Corporation.Kicked";
inline constexpr const char* CORPORATION_COLLECT_BONUS = "Event.Corporation.CollectBonus";
inline constexpr const char* CORPORATION_WATCH_VIDEO = "Event.Corporation.WatchVideo";
inline constexpr const char* OPTIONS_AUDIO = "Event.Options.Audio";
inline constexpr const char* OPTIONS_LANGUAGE = "Event.Options.Language";
inline constexpr const char* OPTIONS_MAP_VISUAL = "Event.Options.MapVisuals";
inline constexpr const char* OPTIONS_NOTIFICATIONS = "Event.Options.Notifications";
inline constexpr const char* OPTIONS_SITTER = "Event.Options.Sitter";
inline constexpr const char* FRIEND_INVITE_REGISTERED = "Event.Friend.Registered";
// Despite the GOLD_ prefix, this and GOLD_TRANSFER are named events and not gold spends, so they
// belong with trackEvent.
inline constexpr const char* GOLD_RUSH_WON = "Event.Payment.GoldRush";
inline constexpr const char* NON_PAYER_REWARD = "Event.Payment.NonPayerReward";
inline constexpr const char* OFFER_SERIES = "Event.Payment.OfferSeries";
inline constexpr const char* GOLD_TRANSFER = "Event.Payment.GoldTransfer";
// The performance names carry no measurement; a figure has to go into the event's payload.
inline constexpr const char* PERFORMANCE_FPS = "Event.Performance.FPS";
inline constexpr const char* PERFORMANCE_LOADING_TIME = "Event.Performance.LoadingTime";
inline constexpr const char* PERFORMANCE_SUPPORT_TICKETS_AMOUNT = "Event.Performance.SupportTickets";
inline constexpr const char* ACHIEVEMENT_REDEEMED = "Event.Achievement.Redeemed";
// The only event name with two parts; the others have at least three, so code that splits at the
// dots cannot count on a third. Gold spends use GOLD_COMPETITION instead.
inline constexpr const char* COMPETITION = "Event.Competition";

} // namespace TrackingEvents
