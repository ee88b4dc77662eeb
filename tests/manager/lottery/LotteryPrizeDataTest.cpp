/*
 * Checks lottery prizes from three sides: the text and icon of one prize at a given level, the
 * full list with its winnable rows in front, and the way back from an icon to a prize code. The
 * results depend on the running game's player, so the tests read the player level and change the
 * research stock and the lottery level in the live data. A list is a snapshot, and has to be built
 * again after such a change.
 */
#include "manager/lottery/LotteryPrizeData.h"
#include "enums/vestrel/ResourceTypes.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "support/game/RunningGameTest.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

using Prizes = LotteryPrizeData;

/// The veteran is at lottery level 4, in the fifth era.
class LotteryPrizeDataTest : public RunningGameTest {
protected:
    static std::vector<Prizes::Row> list() { return Prizes::fullWinningList(); }
    // Throws when the icon is missing, because a reference needs a row to point to. The reference
    // lies inside the given vector and must not outlive it; a temporary list will do only within a
    // single expression.
    static const Prizes::Row& rowWithIcon(const std::vector<Prizes::Row>& rows, std::string_view icon) {
        const auto row = std::ranges::find(rows, icon, [](const Prizes::Row& each) { return each.look.icon; });
        if (row == rows.end())
            throw std::runtime_error("no row with " + std::string(icon));
        return *row;
    }
};

TEST_F(LotteryPrizeDataTest, ATicketShowsItsPrizeAtTheLevelItWasDrawnFrom) {
    // The cases below ask for other levels as well, which shows that the look follows the level
    // passed in and not the player's current one.
    ASSERT_EQ(core()->effectManager()->getBuildingLevel(BuildingTypes::LOTTERY), 4);
    const int playerLevel = core()->profileManager()->getPlayerLevel();
    // The amount in a money code is multiplied by the player level: at player level 10,
    // MONEY_10000 would read as 100,000.
    const auto money = [](int amount) { return Locale::translate("IDS_CURRENCY", {Locale::number(amount)}); };
    // The number in a code need not be the number shown: RESEARCH_POINTS_1 gives 4 points at level
    // 1.
    const struct {
        const char* prize;
        int level;
        std::string text;
        const char* icon;
    } cases[] = {
        {"MONEY_10000", 2, money(10000 * playerLevel), "Icons/IcoMoney-64"},
        {"RESEARCH_POINTS_1", 1, "4 research points", "Icons/IcoResearch-64"},
        {"LOTTERY_TRAIN_PASSENGER", 4, "Bonus engine", "Icons/IcoBonustrain5-64"},
        {"TOKEN_1", 3, "Lottery coin", "Icons/IcoToken01-64"},
        {"JACKPOT", 1, "Jackpot", "Icons/IcoJackpotGoldrush-64"},
        // An unknown level reads the first table, which has the smallest prize of money.
        {"MONEY_5000", 0, money(5000 * playerLevel), "Icons/IcoMoney-64"},
    };
    for (const auto& each : cases) {
        const auto look = Prizes::prizeParams(each.prize, each.level);
        ASSERT_TRUE(look) << each.prize;
        EXPECT_EQ(look->text, each.text) << each.prize;
        EXPECT_EQ(look->icon, each.icon) << each.prize;
    }
    // Like level 0, -1 reads the first table. A code that is not in the table read gives no look
    // at all, even if a higher level has it.
    EXPECT_FALSE(Prizes::prizeParams("MONEY_15000", -1)) << "only from the second level";
    EXPECT_FALSE(Prizes::prizeParams("NO_SUCH_PRIZE", 3));
}

TEST_F(LotteryPrizeDataTest, ThePrizeListPutsWhatCanBeWonFirst) {
    const std::vector<Prizes::Row> rows = list();
    // From the first row that cannot be won, no winnable row may follow. The check would also pass
    // on an empty rest, so the unavailable row looked up next proves that there is one.
    const auto firstUnavailable = std::ranges::find(rows, false, &Prizes::Row::available);
    EXPECT_TRUE(std::all_of(firstUnavailable, rows.end(), [](const auto& row) { return !row.available; }));

    const Prizes::Row& rail = rowWithIcon(rows, "Icons/IcoEffectCheaperRoutes-64");
    EXPECT_FALSE(rail.available);
    // One above the player's lottery level of 4, which is why the row is unavailable.
    EXPECT_EQ(rail.lowestLevel, 5);
    // The lottery coins share a single row instead of taking one for each kind. At lottery level 4
    // it shows the coin that begins at level 3.
    EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row.look.icon.starts_with("Icons/IcoToken"); }),
              1);
    EXPECT_EQ(rowWithIcon(rows, "Icons/IcoToken03-64").lowestLevel, 3);
    EXPECT_TRUE(rowWithIcon(rows, "Icons/IcoResearch-64").available);

    // Research points at the laboratory's limit cannot be won.
    const Ref<ProfileManager> profile = core()->profileManager();
    // The stock is set to exactly the limit, so reaching it is already enough to rule the prize
    // out.
    profile->setResource(ResourceTypes::RESEARCH, core()->effectManager()->getEffect(EffectTypes::MAX_RESEARCH));
    EXPECT_FALSE(rowWithIcon(list(), "Icons/IcoResearch-64").available);

    // While the lottery level is not known, nothing can be won.
    core()->effectManager()->getSingleBuildingData(BuildingTypes::LOTTERY)->setLevel(0);
    const std::vector<Prizes::Row> unknown = list();
    EXPECT_TRUE(std::ranges::none_of(unknown, &Prizes::Row::available));
}

TEST_F(LotteryPrizeDataTest, AnIconNamesItsKind) {
    // The whole icon name has to match, size included: the money icon ending in 32 gives an empty
    // code, though prizes do use the one ending in 64.
    EXPECT_EQ(Prizes::prizeCodeByImage("Icons/IcoToken01-64"), Prizes::TOKEN_1);
    EXPECT_EQ(Prizes::prizeCodeByImage("Icons/IcoSkins-64"), Prizes::COUPON_SKIN);
    EXPECT_EQ(Prizes::prizeCodeByImage("Icons/IcoBonustrain5-64"), "") << "a later era's engine";
    EXPECT_EQ(Prizes::prizeCodeByImage("Icons/IcoMoney-32"), "");
}

} // namespace
