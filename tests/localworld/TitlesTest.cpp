#include "enums/vestrel/ResourceTypes.h"
#include "localworld/world/Events.h"
#include "localworld/world/Rivals.h"
#include "support/localworld/WorldTest.h"

namespace localworld {
namespace {

constexpr int MONEY = 0;

/// The veteran after an hour in which its trains and the rivals have delivered.
class Titles : public WorldTest {
protected:
    void SetUp() override {
        start(StartState::VETERAN);
        skip(HOUR);
    }

    /// The leaders by amount, most first.
    std::vector<std::pair<std::int64_t, std::string>> leaders(int title) {
        std::vector<std::pair<std::int64_t, std::string>> ranked;
        for (const auto& [id, leader] : call("Statistics.getTitleRanking", {title})["Leader"].members())
            ranked.emplace_back(leader["Amount"].toInt64(), id);
        std::ranges::sort(ranked, std::greater());
        return ranked;
    }
};

TEST_F(Titles, TheLeadersOfTheEraAndThePlayersOwnAmountAreRanked) {
    const Value ranking = call("Statistics.getTitleRanking", {MONEY});
    const auto money = leaders(MONEY);
    ASSERT_EQ(money.size(), 5U);
    EXPECT_GT(money.back().first, 0);
    EXPECT_GT(ranking["CurrentUser"]["Amount"].toInt64(), 0);

    // A good that some deliver and many do not.
    const Value coal = call("Statistics.getTitleRanking", {1});
    for (const auto& [id, leader] : coal["Leader"].members())
        EXPECT_GT(leader["Amount"].toInt64(), 0) << id;
    EXPECT_NE(refusal("Statistics.getTitleRanking", {999}), -1);

    // The rivals' trains count by their flow over the whole era, so that a good of this era has its leaders.
    const auto [good, perMs] = *rivalFlows(world).begin()->second.begin();
    const auto byFlow = leaders(good);
    ASSERT_FALSE(byFlow.empty());
    EXPECT_NE(byFlow.front().second, playerId);
    EXPECT_GT(byFlow.front().first, perMs * HOUR);
}

TEST_F(Titles, AnEraThatEndsGivesItsLeadersTitlesPrestigeAndTheirCardsTheTitle) {
    const auto money = leaders(MONEY);
    const std::string first = money.front().second;
    const auto prestigeOf = [&](const std::string& id) {
        return call("Profile.getVCard", {Value::list({Value(id)})})[id]["prestige"].toInt64();
    };
    const std::int64_t before = prestigeOf(first);
    arrange([&] { world.raise(EraBegan{world.era() + 1}); });
    EXPECT_GT(prestigeOf(first), before);

    const Value card = call("Profile.getVCard", {Value::list({Value(first)})})[first];
    ASSERT_FALSE(card["titles"].items().empty());
    EXPECT_EQ(card["titles"][0]["resource"].toInt(), MONEY);
    const Value held = call("Statistics.getTitleRanking", {MONEY})["Leader"][first]["Titles"];
    ASSERT_EQ(held.size(), card["titles"].size());
    EXPECT_EQ(held[0]["hasDefended"].toInt(), 0);

    // The same leader again defends the title.
    arrange([&] { world.raise(EraBegan{world.era() + 1}); });
    EXPECT_EQ(call("Statistics.getTitleRanking", {MONEY})["Leader"][first]["Titles"][0]["hasDefended"].toInt(), 1);
}

TEST(NewcomerTitles, TheMoneyTitleHasItsLeadersAsSoonAsTheGoodsHave) {
    TestWorld newcomer;
    newcomer.start(StartState::NEWCOMER);
    // Before the cities first consume, when no delivery has been booked yet.
    newcomer.skip(10 * MINUTE);
    const auto [good, perMs] = *rivalFlows(newcomer.world).begin()->second.begin();
    ASSERT_FALSE(newcomer.call("Statistics.getTitleRanking", {good})["Leader"].members().empty());
    const Value money = newcomer.call("Statistics.getTitleRanking", {MONEY})["Leader"];
    EXPECT_EQ(money.members().size(), 5U);
    for (const auto& [id, leader] : money.members())
        EXPECT_GT(leader["Amount"].toInt64(), 0) << id;
}

} // namespace
} // namespace localworld
