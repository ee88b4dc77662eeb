/*
 * Checks the rules that decide which buttons a profile offers and how its figures and ranks are
 * written, with plain values and no running game. Most tests walk a table of cases. Fields that
 * are left out when calling actionsFor() keep their defaults, so each test names just the
 * circumstances it is about.
 */
#include "screens/profile/ProfileRules.h"
#include "base/Value.h"
#include "manager/comm/FriendData.h"

#include <gtest/gtest.h>

using namespace ProfileRules;

namespace {

// Keeps the order of the actions, so comparing the result with a list also checks the order in
// which the buttons appear.
std::vector<std::string> names(const std::vector<Action>& actions) {
    std::vector<std::string> shown;
    for (const Action& action : actions)
        shown.emplace_back(action.name);
    return shown;
}

constexpr const char* OWN_ASSOCIATION = "a1";

} // namespace

TEST(ProfileRulesTest, TheFriendStateDecidesTheListButtons) {
    struct Case {
        int state;
        bool ignored;
        std::vector<std::string> shown;
    };
    using enum FriendData::Status;
    // A pending request already counts as being on the friend list: it offers removal and no watch
    // list, just like an accepted one. Being ignored swaps the ignore button for its reverse.
    const Case cases[] = {
        {STATUS_NONE, false, {"mBtSendMessage", "mBtAddToFriendList", "mBtAddToWatchList", "mBtIgnore"}},
        {STATUS_OBSERVE, false, {"mBtSendMessage", "mBtAddToFriendList", "mBtRemoveFromWatchList", "mBtIgnore"}},
        {STATUS_PENDING, false, {"mBtSendMessage", "mBtRemoveFromFriendList", "mBtIgnore"}},
        {STATUS_ACCEPT, true, {"mBtSendMessage", "mBtRemoveFromFriendList", "mBtIgnoreReverse"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(names(actionsFor({.friendState = test.state, .ignored = test.ignored})), test.shown) << test.state;
}

TEST(ProfileRulesTest, OnlyALeaderOrDeputyOfAnotherAssociationInvites) {
    struct Case {
        const char* what;
        std::string own;
        int title;
        std::string theirs;
        bool invites;
    };
    // Titles run from 0 for the leader over 1 for the deputy to 2 for a member, with -1 for none.
    // An empty association of the other player means that it is not known yet, and the invitation
    // is then still offered.
    const Case cases[] = {
        {"a deputy, the card not yet known", OWN_ASSOCIATION, 1, "", true},
        {"a leader, a player of another association", OWN_ASSOCIATION, 0, "a2", true},
        {"an ordinary member", OWN_ASSOCIATION, 2, "a2", false},
        {"a deputy, a player of the same association", OWN_ASSOCIATION, 1, OWN_ASSOCIATION, false},
        {"no association of one's own", "", -1, "a2", false},
    };
    for (const Case& test : cases) {
        const std::vector<std::string> shown = names(
            actionsFor({.ownAssociationID = test.own, .ownTitle = test.title, .playerAssociationID = test.theirs}));
        // Counting instead of searching makes a button that is offered twice fail where the
        // invitation is expected.
        EXPECT_EQ(std::ranges::count(shown, "mBtInvite") == 1, test.invites) << test.what;
    }
}

TEST(ProfileRulesTest, AChatMessageLeadsTheButtonsWithItsReportAndForModeratorsTheBan) {
    const std::vector<Action> forMember = actionsFor({.forChatMessage = true});
    EXPECT_EQ(forMember.front(), (Action{"mBtReportPlayer", "IDS_REPORT_INFRINGEMENT", false}));
    EXPECT_EQ(std::ranges::count(names(forMember), "mBtBanPlayer"), 0);
    const std::vector<Action> forModerator = actionsFor({.forChatMessage = true, .chatModerator = true});
    EXPECT_EQ(forModerator[1], (Action{"mBtBanPlayer", "IDS_BAN_USER", true}));
    // A moderator gets the ban only for a chat message, not on a profile opened any other way.
    EXPECT_EQ(std::ranges::count(names(actionsFor({.chatModerator = true})), "mBtBanPlayer"), 0);
}

TEST(ProfileRulesTest, LifetimeFiguresShowADashForNothing) {
    const std::vector<std::string> dashes = {"-", "-", "-"};
    EXPECT_EQ(lifetimeFigures(Value("no data")), dashes);
    EXPECT_EQ(lifetimeFigures(Value()), dashes);
    // A figure of 0 and a missing one both become a dash: count gives 3, player is 0, and the
    // third is absent.
    EXPECT_EQ(lifetimeFigures(Value::record({{"count", 3}, {"player", 0}})), (std::vector<std::string>{"3", "-", "-"}));
    EXPECT_EQ(talentStars(Value("no data")), 0);
    EXPECT_EQ(talentStars(Value::record({{"stars", 3}})), 3);
}

TEST(ProfileRulesTest, AnAssociationRankIsAHeadingUpToTheHundredthPlace) {
    // The answer counts from 0 and the position from 1. Answer 99 is place 100 and still large,
    // while answer 100 is place 101 and no longer is.
    const std::pair<int, RankText> cases[] = {{0, {true, 1}}, {99, {true, 100}}, {100, {false, 101}}};
    for (const auto& [answer, shown] : cases) {
        EXPECT_EQ(associationRank(answer).large, shown.large) << answer;
        EXPECT_EQ(associationRank(answer).position, shown.position) << answer;
    }
}
