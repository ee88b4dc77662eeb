/*
 * Decides what a profile shows from plain values, without touching screens or managers.
 * ProfileTabProfile gathers the facts and the server's answer, calls these functions and puts the
 * results into its elements. Nothing is kept between calls, so equal input gives equal output.
 */
#include "screens/profile/ProfileRules.h"

#include "base/Value.h"
#include "enums/vestrel/CorporationTitles.h"
#include "manager/comm/FriendData.h"
#include "system/lang/Locale.h"

namespace ProfileRules {
namespace {

/// The last zero-based position that shows as a heading.
constexpr int LAST_LARGE_RANK = 99;

// Only a leader or deputy may invite, and not a player of the same association. While the viewed
// player's association is still empty it differs from the viewer's, so the invitation is offered.
bool mayInvite(const ActionFacts& facts) {
    const bool leads = facts.ownTitle == CorporationTitles::LEADER || facts.ownTitle == CorporationTitles::DEPUTY;
    return !facts.ownAssociationID.empty() && leads && facts.ownAssociationID != facts.playerAssociationID;
}

// A missing number reads as 0 and so also becomes a dash.
std::string figure(const Value& value) {
    const double number = value.toDouble();
    return number == 0 ? "-" : Locale::number(number);
}

} // namespace

std::vector<Action> actionsFor(const ActionFacts& facts) {
    using enum FriendData::Status;
    std::vector<Action> actions;
    if (facts.forChatMessage)
        actions.push_back({"mBtReportPlayer", "IDS_REPORT_INFRINGEMENT", false});
    if (facts.forChatMessage && facts.chatModerator)
        actions.push_back({"mBtBanPlayer", "IDS_BAN_USER", true});
    actions.push_back({"mBtSendMessage", "IDS_SEND_MAIL", true});
    // An observed player is not yet a friend, so both may apply: STATUS_OBSERVE gives "add to
    // friend list" here and "remove from watch list" below. STATUS_NONE gives both "add" buttons,
    // and a pending or accepted friend only the removal from the friend list.
    if (facts.friendState == STATUS_NONE || facts.friendState == STATUS_OBSERVE)
        actions.push_back({"mBtAddToFriendList", "IDS_TO_FRIENDLIST", true});
    else
        actions.push_back({"mBtRemoveFromFriendList", "IDS_DELETE_FROM_LIST", true});
    if (facts.friendState == STATUS_NONE)
        actions.push_back({"mBtAddToWatchList", "IDS_TO_VIEWLIST", true});
    else if (facts.friendState == STATUS_OBSERVE)
        actions.push_back({"mBtRemoveFromWatchList", "IDS_DELETE_FROM_LIST", true});
    if (mayInvite(facts))
        actions.push_back({"mBtInvite", "IDS_CAPTION_INVITE_PLAYER_CORP", true});
    if (facts.ignored)
        actions.push_back({"mBtIgnoreReverse", "IDS_IGNORE_REVERSE", true});
    else
        actions.push_back({"mBtIgnore", "IDS_IGNORE", true});
    return actions;
}

std::vector<std::string> lifetimeFigures(const Value& meta) {
    if (!meta.isRecord())
        return {"-", "-", "-"};
    return {figure(meta["count"]), figure(meta["player"]), figure(meta["world"])};
}

int talentStars(const Value& meta) {
    return meta.isRecord() ? meta["stars"].toInt() : 0;
}

// An answer of 99 gives a heading with place 100; an answer of 100 gives the small text with place
// 101.
RankText associationRank(int answer) {
    return {answer <= LAST_LARGE_RANK, answer + 1};
}

} // namespace ProfileRules
