/*
 * Checks what the popup for a found present tells and which rows the prize list shows, for games
 * of different sizes. The popup's text is worked out from two counts alone, while the rows are
 * read from a model that gameOf builds.
 */
#include "manager/event/MinigameSearchModel.h"
#include "screens/minigames/search/MinigameSearchItemFound.h"
#include "screens/minigames/search/MinigameSearchRedeemPrize.h"

#include <gtest/gtest.h>

namespace {

/// A game of `prizes` prizes in as many places, of which the first `found` are
/// found and none is redeemed.
Ref<MinigameSearchModel> gameOf(int prizes, int found) {
    MinigameSearchGameRecord record{.mapWidth = 200, .mapHeight = 200};
    for (int position = 1; position <= prizes; ++position) {
        // The third field is set for the last place alone, so a game of 10 has its special present
        // at position 10. Prize n is worth n times 1000.
        record.places.push_back({"p" + std::to_string(position), position <= found, position == prizes, position, 1});
        record.prizes.push_back({"MONEY", {Value(position * 1000)}});
        if (position <= found)
            record.toRedeem.push_back(position);
    }
    return make<MinigameSearchModel>(record);
}

TEST(SearchPopups, FindsAreToldByTheGamesOwnNumberOfPresents) {
    struct Case {
        int total, found, kind, shownFound, outOf, told;
    };
    // While ordinary presents are left, `told` is total - 1 - found: 10 and 3 give 6, 6 and 4 give
    // 1. Once just the special one is missing it repeats the number found, and with everything
    // found it is 0.
    const Case cases[] = {
        {10, 3, MinigameSearchItemFound::SCREEN_TYPE_NORMAL, 3, 10, 6},
        {10, 9, MinigameSearchItemFound::SCREEN_TYPE_ALL_NORMAL, 9, 10, 9},
        {10, 10, MinigameSearchItemFound::SCREEN_TYPE_FINAL, 10, 10, 0},
        // The local world's games: six presents at Christmas, five in summer, the golden one counted from the first.
        {6, 4, MinigameSearchItemFound::SCREEN_TYPE_NORMAL, 4, 6, 1},
        {6, 5, MinigameSearchItemFound::SCREEN_TYPE_ALL_NORMAL, 5, 6, 5},
        {6, 6, MinigameSearchItemFound::SCREEN_TYPE_FINAL, 6, 6, 0},
        {5, 4, MinigameSearchItemFound::SCREEN_TYPE_ALL_NORMAL, 4, 5, 4},
        {5, 1, MinigameSearchItemFound::SCREEN_TYPE_NORMAL, 1, 5, 3},
    };
    for (const Case& c : cases) {
        const FoundPresentText text = foundPresentText(c.found, c.total);
        EXPECT_EQ(text.kind, c.kind) << c.found << " of " << c.total;
        EXPECT_EQ(text.found, c.shownFound) << c.found << " of " << c.total;
        EXPECT_EQ(text.outOf, c.outOf) << c.found << " of " << c.total;
        EXPECT_EQ(text.told, c.told) << c.found << " of " << c.total;
    }
}

TEST(SearchPopups, PrizeListRevealsEachPrizeOnceThePresentBeforeItIsFound) {
    const Ref<MinigameSearchModel> halfway = gameOf(10, 5);
    const std::vector<PrizeRow> rows = prizeRows(*halfway);
    ASSERT_EQ(rows.size(), 9u) << "the special prize has no row yet";
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows[index].prize->position, static_cast<int>(index) + 1);
        // Five finds reveal six rows: the presents of indices 0 to 4 are found, and index 5
        // follows the fifth find.
        EXPECT_EQ(rows[index].previousFound, index < 6) << "row " << index + 1;
    }
    EXPECT_FALSE(rows[5].prize->found) << "row 6 shows its prize, not yet to be redeemed";

    const Ref<MinigameSearchModel> allOrdinary = gameOf(10, 9);
    // With all nine ordinary presents found the special prize gets its row, revealed but not found
    // itself.
    const std::vector<PrizeRow> withSpecial = prizeRows(*allOrdinary);
    ASSERT_EQ(withSpecial.size(), 10u);
    EXPECT_TRUE(withSpecial.back().previousFound);
    EXPECT_FALSE(withSpecial.back().prize->found);

    // With no prizes the loop in gameOf never runs, and the empty record must give an empty list.
    const Ref<MinigameSearchModel> none = gameOf(0, 0);
    EXPECT_TRUE(prizeRows(*none).empty());
    for (const Ref<MinigameSearchModel>& game : {halfway, allOrdinary, none})
        game->dispose();
}

} // namespace
