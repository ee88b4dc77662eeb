/*
 * Shows one discounted gold action in the shop and leads to the place where it is used. The
 * constructor fetches both prices, decides which of them to show from the action and the start
 * time, and shows the button if leadsSomewhere allows it. goTo then maps the action to a screen or
 * to another tab of the shop. The two action tables at the top steer the display and the button,
 * so they have to agree with the cases in goTo.
 */
#include "screens/mtx/ContainerMTXDiscount.h"

#include "base/Numbers.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "platform/text/TextField.h"
#include "screens/association/Association.h"
#include "screens/competitions/Competitions.h"
#include "screens/licences/Licences.h"
#include "screens/mtx/MTX.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/UI/fxUI/FXText.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

#include <algorithm>

namespace {

/// How far the line over an old price reaches past its figures on each side.
constexpr double STRIKE_OVERHANG = 4;

/// Gives the line over an old price the length of its figures, which lie at the left of their box.
void strikeThrough(const FXText& price, FXElement& line) {
    // Measures the text by itself, as the box may be wider than its figures. For figures 30 wide
    // in a box of 50 at x 100, the line starts at 96 and is 30 + 8 = 38 long; figures wider than
    // the box are capped at 50, giving 58.
    const double figures = price.createLabel(price.displayText(), price.textSize(), 0)->width();
    line.setX(price.x() - STRIKE_OVERHANG);
    line.setWidth(std::min(figures, price.width()) + 2 * STRIKE_OVERHANG);
}

constexpr int VARYING_PRICES[] = {MtxActions::BUILDING_FINISH, MtxActions::TRAIN_CANCEL_WAIT, MtxActions::SKIN,
                                  MtxActions::AVATAR_ITEM};
// An action needs either an entry here or a case in goTo. With neither, its row would show a
// button while goTo falls through to its default and does nothing.
constexpr int LEADING_NOWHERE[] = {
    MtxActions::BUILDING_FINISH, MtxActions::SECOND_BUILDING,   MtxActions::LOTTERY,
    MtxActions::RAIL_FINISH,     MtxActions::TRAIN_BOOST,       MtxActions::TRAIN_MAINTENANCE_ALL,
    MtxActions::TRAIN_MECHANIC,  MtxActions::TRAIN_CANCEL_WAIT, MtxActions::SKIN};

// Returns the regular price first and the discounted one second. The two account types are priced
// by the account manager, all other actions by the action table.
std::pair<int, int> prices(int actionId) {
    const Ref<AccountManager> accounts = core()->accountManager();
    if (actionId == MtxActions::SCIENTIST)
        return {accounts->getAccountCosts(PaymentAccountTypes::SCIENTIST),
                accounts->getAccountCosts(PaymentAccountTypes::SCIENTIST, true)};
    if (actionId == MtxActions::PLUS)
        return {accounts->getAccountCosts(PaymentAccountTypes::PLUS),
                accounts->getAccountCosts(PaymentAccountTypes::PLUS, true)};
    return {MtxActionManager::getActionCosts(actionId, false), MtxActionManager::getActionCosts(actionId, true)};
}

} // namespace

ContainerMTXDiscount::ContainerMTXDiscount(const FXScreen& tab, int actionId, int percent, double width,
                                           int secondsToStart)
    : mActionId(actionId) {
    const Ref<FXElement> row = tab.createElement("tUIContainerPackage");
    addChild(row);
    row->setWidth(width);
    setWidth(width);
    setHeight(row->height());
    setName("mDiscount" + std::to_string(actionId));
    row->require("mTextName")->setText(MtxActionManager::getActionTypeName(actionId));
    const bool varies = hasVaryingPrice(actionId);
    const auto [oldPrice, newPrice] = prices(actionId);
    row->require("mTextPriceOld")->setLiteralText(Locale::number(oldPrice));
    row->require("mTextPriceNew")->setLiteralText(Locale::number(newPrice));
    // Needs the old price's text to be set already, since the line's length is measured from it.
    strikeThrough(*row->require<FXText>("mTextPriceOld"), *row->require("mImgLine"));
    for (const char* name : {"mTextPriceOld", "mImgGoldSmall"})
        row->require(name)->setVisible(!varies);
    // Before the sale the price is not lower yet: nothing is struck out, and the row says when it will be.
    const bool running = secondsToStart <= 0;
    for (const char* name : {"mTextPriceNew", "mImgGoldBig", "mImgLine"})
        row->require(name)->setVisible(!varies && running);
    if (!running) {
        const Ref<FXElement> starts = row->require("mTextStarts");
        starts->setVisible(true);
        mStartCountDown = make<CountDown>(
            secondsToStart, starts,
            CountDownFormat{.stringID = "IDS_STARTING_IN_COUNTDOWN", .format = CountDownFormat::FORMAT_DYNAMIC});
    }
    row->require("mTextPercent")->setLiteralText(std::to_string(percent) + "%");
    const Ref<AccountManager> accounts = core()->accountManager();
    // Either account counts: a player with just the PLUS account also gets no button on the
    // SCIENTIST row.
    const bool hasAccount =
        accounts->hasMtxAccount(PaymentAccountTypes::SCIENTIST) || accounts->hasMtxAccount(PaymentAccountTypes::PLUS);
    const Ref<CorporationManager> association = core()->corporationManager();
    row->require("mBtCenter")
        ->setVisible(leadsSomewhere(actionId, hasAccount, association && association->hasCorporation()));
}

void ContainerMTXDiscount::dispose() {
    // The countdown writes into a text of this row, so it ends before the row itself is disposed.
    mStartCountDown = kill(mStartCountDown);
    FXElement::dispose();
}

int ContainerMTXDiscount::percentOf(double fraction) {
    // A fraction of 0.125 becomes 12.5 and is shown as 12.
    return toInt32(fraction * 100);
}

bool ContainerMTXDiscount::hasVaryingPrice(int actionId) {
    return std::ranges::count(VARYING_PRICES, actionId) > 0;
}

bool ContainerMTXDiscount::leadsSomewhere(int actionId, bool hasAccount, bool inAssociation) {
    // The table goes first, so these actions have no button whatever the player's accounts or
    // association.
    if (std::ranges::count(LEADING_NOWHERE, actionId))
        return false;
    // This action's button is of use only to a player who has no account yet.
    if (actionId == MtxActions::SCIENTIST)
        return !hasAccount;
    if (actionId == MtxActions::PERSONALITY_SLOT)
        return inAssociation;
    return true;
}

void ContainerMTXDiscount::goTo() {
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    // Null when the row does not stand inside the shop; the two cases that switch the shop's tab
    // then do nothing.
    const Ref<MTX> shop = ancestor<MTX>();
    switch (mActionId) {
    case MtxActions::LICENCE_FAKE:
        hud->addScreen(FeatureScreens::licences(Licences::STATE_UPCOMING));
        break;
    case MtxActions::TENDERING_ACCEPT:
        hud->addScreen(make<Competitions>(Competitions::STATE_UPCOMING));
        break;
    case MtxActions::STARTER_PACK:
        if (shop)
            shop->setActiveTab(MTX::STATE_MTX_OFFER, 1);
        break;
    case MtxActions::TRAIN_BUY_NEXT:
        hud->addTrainBuyScreen(true);
        break;
    case MtxActions::SCIENTIST:
        hud->showTechtreeScreen();
        break;
    case MtxActions::PERSONALITY_SLOT:
        // In this mode the association screen is not opened, although the button may be visible.
        if (!core()->gameManager()->isPlayNowMode())
            hud->addScreen(FeatureScreens::association(Association::STATE_WORKER));
        break;
    case MtxActions::AVATAR_ITEM:
        hud->addScreen(FeatureScreens::profile(core()->profileManager()->getUserID(), 3));
        break;
    case MtxActions::PLUS:
        if (shop)
            shop->setActiveTab(MTX::STATE_MTX_OFFER, 0);
        break;
    default:
        break;
    }
}
