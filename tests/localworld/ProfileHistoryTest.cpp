/*
 * Compares figures that the game shows in more than one place: the prestige history with the
 * prestige held, the profile with the train list and the ranking, the cards with the count of
 * active players. Most expectations set one answer against another, so they hold whatever amounts
 * the veteran starts with.
 */
#include "enums/vestrel/ResourceTypes.h"
#include "support/localworld/WorldTest.h"

namespace localworld {
namespace {

class ProfileHistory : public WorldTest {
protected:
    void SetUp() override { start(StartState::VETERAN); }
};

TEST_F(ProfileHistory, ThePrestigeHistoryAddsUpToThePlayersPrestige) {
    const Value history = call("Budget.getPrestigeHistory", {playerId});
    std::int64_t total = 0;
    for (const Value& entry : history["balance"].items())
        total += entry["amount"].toInt();
    // Guards the next check, which an empty history and a prestige of zero would also pass.
    EXPECT_GT(total, 0);
    EXPECT_EQ(total, amount(ResourceTypes::PRESTIGE));
    // Each of the six categories ranks the player, as its ranking does.
    for (const int category : {0, 3, 4, 6, 7, 8})
        EXPECT_EQ(history["ranking"][category], call("PrestigeHighscore.getRank", {category, playerId})) << category;
}

TEST_F(ProfileHistory, TheProfileCountsTheEnginesAndRanksLikeTheRanking) {
    const Value profile = call("Profile.getProfile", {playerId});
    EXPECT_EQ(profile["amountOfTrains"].toInt(), std::ssize(call("Train.getTrainsOfUser", {playerId}).items()));
    EXPECT_EQ(profile["ranking"], call("PlayerHighscore.getRank", {playerId}));
    EXPECT_TRUE(profile["meta"].isRecord());
}

TEST_F(ProfileHistory, TheStatusBarCountsOnlineWhomTheCardsShowOnline) {
    // The 1000 must cover the whole ranking. Players beyond it would be missing from the cards,
    // and the count would fall short of activePlayers.
    const Value ranking = call("PlayerHighscore.get", {0, 1000});
    Value everybody = Value::list();
    for (const Value& row : ranking["highscore"].items())
        everybody.push(row[0]);
    const Value cards = call("Profile.getVCard", {everybody});
    int shownOnline = 0;
    for (const Value& row : ranking["highscore"].items())
        shownOnline += cards[row[0].toString()]["onlineStatus"].toInt() == 1;
    EXPECT_GT(shownOnline, 1);
    EXPECT_LT(shownOnline, ranking["total"].toInt()) << "some rivals are away";
    EXPECT_EQ(ranking["activePlayers"].toInt(), shownOnline);
}

TEST_F(ProfileHistory, TodaysTurnoverGrowsAsTrainsDeliver) {
    // The figure is cut to a whole number, so the trains must earn enough in the twenty minutes to
    // raise it.
    const std::int64_t before = call("Profile.getProfile", {playerId})["salesToday"].toDouble();
    skip(20 * MINUTE);
    const std::int64_t after = call("Profile.getProfile", {playerId})["salesToday"].toDouble();
    EXPECT_GT(after, before);
}

TEST_F(ProfileHistory, AnUnknownPlayerHasNoProfile) {
    const char* nobody = "12345678-1234-1234-1234-123456789012";
    // A call that is not refused yields -1. The test asks that there is a refusal and leaves open
    // which one.
    EXPECT_NE(refusal("Profile.getProfile", {nobody}), -1);
    EXPECT_NE(refusal("Budget.getPrestigeHistory", {nobody}), -1);
}

} // namespace
} // namespace localworld
