/*
 * Checks, without a running game, how friends and bonuses are selected and ordered for the
 * invitation pages. Small builders make records shaped like the server's, and the tests compare
 * the resulting order with the one expected.
 */
#include "screens/options/invite/OptionsInviteFriends.h"
#include "screens/options/invite/OptionsInviteFriendsBonus.h"

#include <gtest/gtest.h>

namespace {

// A grant is expressed by the mere presence of "grantedBy"; without one the field is left out
// altogether.
Value bonus(int id, int state, bool granted = true) {
    Value record = Value::record({{"id", id}, {"state", state}});
    if (granted)
        record.set("grantedBy", "friend");
    return record;
}

Value invitation(int status, double invitedAt, const Value& bonuses = Value::list()) {
    return Value::record({{"status", status},
                          {"invitingTime", invitedAt},
                          {"invitedEmail", "a@b.org"},
                          {"invitedAccountId", "f1"},
                          {"bonus", bonuses}});
}

std::vector<int> idsOf(const ValueList& selection) {
    std::vector<int> ids;
    for (const Value& record : selection)
        ids.push_back(record["id"].toInt());
    return ids;
}

TEST(InviteRulesTest, APlayingFriendIsListedOnlyWithAGrantedBonusAndTheOldestComeFirst) {
    // The input is deliberately out of order. The first record goes because its only bonus has no
    // grant; the others are sorted by status and then by time. The two large times would change
    // places if compared as text, since "1000000000" sorts before "999999999".
    const Value referrals = Value::list({
        invitation(2, 50, Value::list({bonus(1, 6, false)})),
        invitation(2, 40, Value::list({bonus(1, 4)})),
        invitation(0, 1'000'000'000),
        invitation(1, 10),
        invitation(0, 999'999'999),
        invitation(3, 5),
    });
    std::vector<std::pair<int, double>> shown;
    for (const Value& entry : OptionsInviteFriends::entriesToShow(referrals))
        shown.emplace_back(entry["status"].toInt(), entry["invitingTime"].toDouble());
    // A record of another status is listed in no group, but kept for the list to drop.
    EXPECT_EQ(shown,
              (std::vector<std::pair<int, double>>{{0, 999'999'999}, {0, 1'000'000'000}, {1, 10}, {2, 40}, {3, 5}}));
}

TEST(InviteRulesTest, EveryStandardBonusShowsOnceWithTheEarnedFirst) {
    struct Case {
        const char* what;
        Value bonuses;
        std::vector<int> ids;
    };
    // Granted bonuses come first, state 3 before state 4, and the missing ones of 1, 2, 3, 4 and
    // 10,000 are filled in after them. A gold id such as 10,250 takes the place of 10,000, but
    // 20,000 lies outside that range, so 10,000 is still added.
    const Case cases[] = {
        {"one earned bonus and four to come", Value::list({bonus(2, 3)}), {2, 1, 3, 4, 10'000}},
        {"a granted gold bonus stands for the gold bonus", Value::list({bonus(10'250, 3)}), {10'250, 1, 2, 3, 4}},
        {"two gold bonuses", Value::list({bonus(10'100, 4), bonus(10'300, 3)}), {10'300, 10'100, 1, 2, 3, 4}},
        {"a record without a grant stands for nothing", Value::list({bonus(1, 5, false)}), {1, 1, 2, 3, 4, 10'000}},
        {"gold beyond the range", Value::list({bonus(20'000, 3)}), {20'000, 1, 2, 3, 4, 10'000}},
    };
    for (const Case& example : cases) {
        const ValueList selection = OptionsInviteFriendsBonus::selectionOf(invitation(2, 0, example.bonuses));
        EXPECT_EQ(idsOf(selection), example.ids) << example.what;
        // In each case at least one standard bonus is filled in, so the last entry has state 6,
        // that of a bonus still to come.
        EXPECT_EQ(selection.back()["state"].toInt(), 6) << example.what;
    }
}

} // namespace
