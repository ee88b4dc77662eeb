/*
 * Follows achievements from being reached to being redeemed, and reads the progress towards those
 * still open. The veteran's trains fulfil some at the start, and an hour of play adds another,
 * which the server reports along with an unrelated answer. Redeeming one then pays out its
 * prestige a single time.
 */
#include "enums/vestrel/AchievementStatus.h"
#include "enums/vestrel/ResourceTypes.h"
#include "support/localworld/WorldTest.h"

namespace localworld {
namespace {

// Gives -1 for an achievement that is not in the list, which is how the server shows one not yet
// reached.
int statusOf(const Value& list, const std::string& id) {
    for (const Value& entry : list.items())
        if (entry["achievement_id"] == Value(id))
            return entry["status"].toInt();
    return -1;
}

TEST_F(WorldTest, AchievementsAreReachedByPlayingReportedOnceAndRedeemedOnce) {
    start(StartState::VETERAN);
    const Value first = call("Achievement.getAchievements");
    EXPECT_EQ(statusOf(first, "100301"), AchievementStatus::SOLVED) << "the veteran has 25 trains";
    EXPECT_EQ(statusOf(first, "100303"), AchievementStatus::SOLVED) << "the levels of a series follow at once";
    EXPECT_EQ(statusOf(first, "100304"), AchievementStatus::SOLVED);
    // The next level of the same series is still open with 25 trains.
    EXPECT_EQ(statusOf(first, "100305"), -1);
    EXPECT_EQ(statusOf(first, "100102"), -1);

    skip(HOUR);
    // Any call will do here, because the news travels beside the answer and not in it.
    call("Profile.getProfile", {playerId});
    EXPECT_EQ(infos["NewAchievements"], Value("100102")) << "a thousand transports";
    call("Profile.getProfile", {playerId});
    EXPECT_TRUE(infos["NewAchievements"].isAbsent()) << "a reached achievement is reported once";

    const int prestige = amount(ResourceTypes::PRESTIGE);
    EXPECT_EQ(call("Achievement.redeemAchievement", {"100102"}), Value(true));
    EXPECT_EQ(amount(ResourceTypes::PRESTIGE), prestige + 25);
    EXPECT_EQ(statusOf(call("Achievement.getAchievements"), "100102"), AchievementStatus::REDEEMED);
    // Neither a second redemption nor one of an open achievement may pay; the prestige is compared
    // once more after both.
    EXPECT_NE(refusal("Achievement.redeemAchievement", {"100102"}), -1);
    EXPECT_NE(refusal("Achievement.redeemAchievement", {"100305"}), -1) << "not reached";
    EXPECT_EQ(amount(ResourceTypes::PRESTIGE), prestige + 25);
}

TEST_F(WorldTest, AchievementConditionsTellHowFarThePlayerHasCome) {
    start(StartState::VETERAN);
    // The ids go in as one comma-separated text, and the answer has one record for each, in the
    // same order.
    const Value answer = call("Achievement.getAchievementsConditions", {"100305,100801"});
    ASSERT_EQ(answer.size(), 2u);
    // The first condition reports the 25 trains the veteran has so far.
    EXPECT_EQ(answer[0]["100305"][0], Value(25));
    EXPECT_EQ(answer[1]["100801"].size(), 2u) << "days in a row, and the best day's income";
    EXPECT_NE(refusal("Achievement.getAchievementsConditions", {"999999"}), -1);
}

} // namespace
} // namespace localworld
