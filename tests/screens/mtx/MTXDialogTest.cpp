/*
 * Drives the dialog that asks before gold is spent and checks when the caller's action runs, at
 * which price, and what the player reads. The fixture's open() passes callbacks that write to
 * `paid`: the first appends the price it is given, the second appends -1. Tests tap a button and
 * compare `paid`, so a test with several steps empties it in between with std::exchange.
 */
#include "screens/mtx/MTXDialog.h"
#include "base/Log.h"
#include "drive/Lint.h"
#include "enums/vestrel/ResourceTypes.h"
#include "manager/core/Core.h"
#include "manager/game/SitterData.h"
#include "manager/profile/ProfileManager.h"
#include "screens/base/Popup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"

namespace {

class MTXDialogTest : public RunningGameTest {
protected:
    using Prices = std::vector<int>;

    // The callbacks capture the fixture, so they must not run after the test has ended. An open
    // dialog has to be closed before the next call, as a second request is dropped while one is
    // showing.
    Ref<FXElement> open(int action, const MTXData& data = {}, bool coupon = false) {
        MTXDialog::showMTXPopup(action, Callback<int>::unowned([this](int price) { paid.push_back(price); }),
                                Callback<>::unowned([this] { paid.push_back(-1); }), data, coupon);
        player.waitFor("MTXDialog.mTextInfo");
        return dialog();
    }

    static Ref<FXElement> dialog() { return FXUI::getInstance()->getChildByName("MTXDialog"); }
    static int gold() { return core()->profileManager()->getMTX(); }

    Prices paid;
};

TEST_F(MTXDialogTest, RunsTheActionOnlyWhenItIsConfirmedAndAffordable) {
    // The price is the whole balance, the highest that can be paid. The comparison below reads
    // gold() again after the tap, so it also shows that the dialog itself deducts nothing;
    // spending is left to the action.
    open(MtxActions::TRAIN_BOOST, {.mtx = gold()});
    open(MtxActions::LOTTERY);
    tap("mBtMTX");
    EXPECT_EQ(std::exchange(paid, {}), Prices{gold()}) << "the second caller is dropped";

    // Neither closing the dialog nor lacking a single piece of gold runs a callback, so `paid`
    // stays empty through both.
    open(MtxActions::LOTTERY);
    tap("MTXDialog.mBtClose");
    open(MtxActions::TRAIN_BOOST, {.mtx = gold() + 1});
    tap("mBtMTX");
    EXPECT_TRUE(popupText().find("enough gold") != std::string::npos);
    tap("Popup.mBtConfirm");
    EXPECT_EQ(paid, Prices());
    EXPECT_FALSE(dialog());

    // A coupon stands in for the gold: the price is still one above the balance, yet the action
    // runs and is given 0.
    open(MtxActions::TRAIN_BOOST, {.mtx = gold() + 1}, true);
    tap("mBtMTXCoupon");
    EXPECT_EQ(std::exchange(paid, {}), Prices{0});

    // An exception from the action must not escape the tap. The dialog logs one error, runs the
    // second callback and closes.
    MTXDialog::showMTXPopup(MtxActions::LOTTERY, Callback<int>::unowned([] { throw std::runtime_error("broken"); }),
                            Callback<>::unowned([this] { paid.push_back(-1); }));
    player.waitFor("mBtMTX");
    tap("mBtMTX");
    EXPECT_EQ(paid, Prices{-1});
    EXPECT_EQ(Log::takeErrors().size(), 1u);
    EXPECT_FALSE(dialog());
}

// The question takes the dialog's place, so what its answer does must not lean on the closed dialog.
TEST_F(MTXDialogTest, TooLittleGoldForAScientistAsksInTheDialogsPlaceAndOnlyYesLeavesTheResearchTreeForTheShop) {
    // With a balance of 0 the action's price is out of reach, so both rounds of `ask` end in the
    // question.
    core()->profileManager()->setResource(ResourceTypes::PAYMENT, 0);
    const auto ask = [this] {
        open(MtxActions::SCIENTIST_ACCOUNT);
        tap("mBtMTX");
        EXPECT_TRUE(popupText().find("visit the shop") != std::string::npos);
        EXPECT_FALSE(dialog());
    };
    // The tree must be open beforehand, since the two answers are told apart by whether it is
    // still there afterwards.
    play("tap mBtResearch\n until mBtEra01");
    ask();
    tap("Popup.mBtCancel");
    EXPECT_TRUE(core()->gameOverlay()->getTechtree()) << "no keeps the tree";
    EXPECT_FALSE(dialog());

    ask();
    tap("Popup.mBtConfirm");
    player.waitFor("MTX");
    EXPECT_FALSE(core()->gameOverlay()->getTechtree());
    EXPECT_EQ(paid, Prices());
}

TEST_F(MTXDialogTest, ASitterSpendsNoGold) {
    const Ref<SitterData> sitting = sitForTheOwner(0);
    ASSERT_EQ(core()->profileManager()->getUserID(), sitting->userID());

    // Even a price of 0 paid by coupon is refused to a sitter. Unlike the question about missing
    // gold, this popup leaves the dialog open.
    open(MtxActions::TRAIN_BOOST, {.mtx = 0});
    tap("mBtMTXCoupon");
    EXPECT_NE(popupText(), "");
    tap("Popup.mBtConfirm");
    EXPECT_TRUE(dialog());
    EXPECT_EQ(paid, Prices());
}

TEST_F(MTXDialogTest, EveryActionHasItsPriceAndATextThatFits) {
    // Actions marked CALLER show the price handed over in `data`; the others ignore it, so action
    // 1 shows 40 although 7 is passed.
    constexpr int CALLER = 7;
    const std::pair<int, int> prices[] = {{1, 40},      {2, CALLER},  {3, 20},       {4, 25},      {5, 25},
                                          {6, 3},       {8, CALLER},  {9, CALLER},   {11, CALLER}, {12, CALLER},
                                          {13, CALLER}, {15, CALLER}, {16, 50},      {17, CALLER}, {19, 70},
                                          {20, 75},     {99, CALLER}, {100, CALLER}, {300, CALLER}};
    for (const auto& [action, price] : prices) {
        // The fields for costs and names are filled for every action, so a '%' left in the text
        // means a placeholder that was not replaced.
        const Ref<FXElement> shown = open(action, {.mtx = CALLER, .costs = 1234567, .name = "Red", .trainName = "Fox"});
        EXPECT_EQ(shown->require("mBtMTX.mValue")->text(), std::to_string(price)) << action;
        EXPECT_EQ(shown->require("mTextInfo")->text().find('%'), std::string::npos) << action;
        EXPECT_EQ(drive::lintInterface(), std::vector<std::string>()) << action;
        tap("MTXDialog.mBtClose");
    }
}

TEST_F(MTXDialogTest, ATrackAsksForMoneyOnlyWhenItIsNew) {
    const auto question = [this](double money) {
        const std::string text = open(MtxActions::RAIL_FINISH, {.money = money})->require("mTextInfo")->text();
        tap("MTXDialog.mBtClose");
        return text;
    };
    // No price is passed for this action, so the expected text takes it from the action's own
    // costs.
    const std::string gold = Locale::number(MtxActionManager::getActionCosts(MtxActions::RAIL_FINISH));
    EXPECT_EQ(question(0), Locale::translate("IDS_IS_BEING_BUILT", {gold}));
    EXPECT_EQ(question(5000), Locale::translate("IDS_MESSAGE_TEXT_COMPLETE_TRACK_MOB", {gold, Locale::currency(5000)}));
}

TEST_F(MTXDialogTest, AnAvatarItemsCouponNamesTheGoldItSavesAndAFreeItemNoneSaved) {
    const auto question = [this](int price, bool coupon) {
        const Ref<FXElement> shown = open(MtxActions::AVATAR_ITEM, {.mtx = price}, coupon);
        EXPECT_EQ(shown->require("mBtMTXCoupon")->visible(), coupon || price == 0) << price;
        const std::string text = shown->require("mTextInfo")->text();
        tap("MTXDialog.mBtClose");
        return text;
    };
    EXPECT_EQ(question(25, true), Locale::translate("IDS_BUY_MTX_CLOTHES_COUPON", {"25"}));
    // A price of 0 outweighs the coupon: the coupon button shows, but the text is the plain one
    // because there is no gold to save.
    EXPECT_EQ(question(0, true), Locale::translate("IDS_BUY_MTX_CLOTHES", {"0"}));
    EXPECT_EQ(question(25, false), Locale::translate("IDS_BUY_MTX_CLOTHES", {"25"}));
}

} // namespace
