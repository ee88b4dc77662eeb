/*
 * Lists the prizes of the first active search game. Loading fetches the game from the controller
 * once and fills the list; each row calls fillListBox again after its prize is redeemed. The rule
 * for which prizes get a row is kept apart in prizeRows, which needs no screen.
 */
#include "screens/minigames/search/MinigameSearchRedeemPrize.h"

#include "manager/core/Core.h"
#include "manager/event/MinigameSearchController.h"
#include "screens/minigames/search/MinigameSearchPrizeContainer.h"
#include "system/UI/fxUI/FXListBox.h"

std::vector<PrizeRow> prizeRows(const MinigameSearchModel& game) {
    std::vector<PrizeRow> rows;
    const auto& prizes = game.rewards();
    bool previousFound = true;
    // Stops before the last prize, which has its own condition below. Writing index + 1 avoids the
    // unsigned wrap of size() - 1 on an empty list.
    for (std::size_t index = 0; index + 1 < prizes.size(); ++index) {
        rows.push_back({prizes[index], previousFound});
        previousFound = prizes[index]->found;
    }
    // With four presents and only the first found, the rows are the first two revealed and the
    // third locked; the fourth joins at three finds.
    if (!prizes.empty() && game.amountFound() >= game.amountTotal() - 1)
        rows.push_back({prizes.back(), previousFound});
    return rows;
}

MinigameSearchRedeemPrize::MinigameSearchRedeemPrize(bool useBackButton) : Screen(useBackButton) {
    loadXML(orientedLayout("MinigameSearchRedeemPrize"));
}

void MinigameSearchRedeemPrize::onLoadComplete() {
    Screen::onLoadComplete();
    if (const auto search = core()->minigameSearchController()) {
        const MinigameSearchController::Games games = search->getActiveMinigames();
        if (!games.empty())
            mGame = games.front();
    }
    fillListBox();
}

void MinigameSearchRedeemPrize::fillListBox() {
    const auto list = require<FXListBox>("mLbObjects");
    list->clearData();
    if (mGame) {
        for (const PrizeRow& row : prizeRows(*mGame))
            list->addRow(make<MinigameSearchPrizeContainer>(row.prize, row.previousFound,
                                                            Ref<MinigameSearchRedeemPrize>(this), getLocalLibrary()));
    }
    // Also shown when no game is running, as the list then has no rows.
    require("mTextEmpty")->setVisible(list->getNumRows() == 0);
}

void MinigameSearchRedeemPrize::dispose() {
    mGame = nullptr;
    Screen::dispose();
}
