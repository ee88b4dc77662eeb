/*
 * Takes a scratch ticket from purchase to prize. On PLAY_LOTTO showTicket draws the ticket and
 * listens to its scratch layer; once that is erased, onErased asks the manager to redeem it, and
 * on REDEEM_LOTTO onRedeemed shows the prize and then offers the next free ticket or the buy
 * buttons. mErased marks the time from the request on and mRedeem the time after the answer, so
 * that repeated events do not redeem a ticket twice. mTicket is null before loading and after
 * dispose, and the ticket's event handlers do nothing without it.
 */
#include "screens/station/lottery/StationLotteryScreen.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "manager/lottery/LotteryManager.h"
#include "manager/lottery/LotteryPrizeData.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "screens/base/Popup.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/station/lottery/BelowStatusBar.h"
#include "screens/station/lottery/LotteryDetails.h"
#include "screens/station/lottery/LotteryTicket.h"
#include "screens/station/lottery/RedeemCoins.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXErasableImage.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

/// After a purchase the free tickets are read again, as "playThree" adds two of them.
constexpr int REFRESH_AFTER_PURCHASE_MS = 500;
constexpr int COMPLETE_COIN_SET = 3;
/// Beside the station list the ticket is a card of this height, not a full column.
constexpr double EMBEDDED_HEIGHT = 860;
/// Without the close button the title starts where the panel's words do.
constexpr double EMBEDDED_TITLE_LEFT = 24;
/// The frame's button bar, which the card gives up while the bar is hidden.
constexpr double FOOTER_HEIGHT = 120;

constexpr int COINS[] = {ResourceTypes::TOKEN_1, ResourceTypes::TOKEN_2, ResourceTypes::TOKEN_3};

Ref<LotteryManager> lottery() {
    return core()->lotteryManager();
}

} // namespace

Weak<StationLotteryScreen> StationLotteryScreen::sCurrentInstance;

StationLotteryScreen::StationLotteryScreen(bool isListView) : mIsListView(isListView) {
    // The screen registers itself before its layout is loaded, so isOpen() already holds while
    // loading.
    sCurrentInstance = this;
    lottery()->setTicketScreen(Ref<RootObject>(this));
    loadXML(orientedLayout("StationLotteryLot"));
}

StationLotteryScreen::~StationLotteryScreen() = default;

bool StationLotteryScreen::isOpen() {
    const Ref<StationLotteryScreen> screen = sCurrentInstance.lock();
    // A disposed screen may still be referenced elsewhere, so a pointer that locks is not enough.
    return screen && !screen->isDisposed();
}

bool StationLotteryScreen::isEmbedded() const {
    // In portrait the list's ticket covers the whole display, so it keeps its way out.
    return mIsListView && !isPortrait();
}

void StationLotteryScreen::onLoadComplete() {
    Screen::onLoadComplete();
    if (isEmbedded()) {
        kill(searchElementByName(STD_CLOSE_BUTTON_NAME));
        kill(searchElementByName(STD_BACK_BUTTON_NAME));
        require("mTextTitle")->setPropertyAndInvalidate(PROPERTY_MARGIN_LEFT, EMBEDDED_TITLE_LEFT);
        setHeight(EMBEDDED_HEIGHT);
    } else {
        // This does nothing in portrait, where the ticket is centred instead.
        placeBelowStatusBar(*this);
        if (isPortrait())
            centreTicketUpright();
    }
    // The listeners are in place before a ticket is played further down, so that its events are
    // not missed.
    registerEventListener(core(), CoreEvents::PLAY_LOTTO, {this, &StationLotteryScreen::showTicket});
    registerEventListener(core(), CoreEvents::REDEEM_LOTTO, {this, &StationLotteryScreen::onRedeemed});
    registerEventListener(core(), CoreEvents::UPDATE_LOTTO, {this, &StationLotteryScreen::onTicketsCounted});

    // This has to be made before a ticket is played or shown below, because showTicket returns at
    // once without it.
    mTicket = make<LotteryTicket>(Ref<FXElement>(this));
    // The art is numbered from 1 and the era from 0: era 0 loads ImgLotteryLotMobile01.atf.
    mTicket->setTicketArt(core()->appURL() + "images/ImgLotteryLotMobile0" +
                          std::to_string(core()->gameManager()->getEra() + 1) + ".atf");
    showPrices();
    showJackpot();

    const Ref<LotteryManager> manager = lottery();
    // Free tickets are played first. Without one, a prize the manager still holds is shown as a
    // covered ticket to scratch. Only when there is neither does the empty ticket wait with the
    // buy buttons.
    if (manager->getFreeLottoNum() > 0) {
        manager->playFreeLotto();
    } else if (!manager->getLottoPrize().empty()) {
        showTicket();
    } else {
        mTicket->showEmpty();
        require("mBtWinnings")->setVisible(true);
        showBuyButtons(true);
    }
}

/// Upright, the column is taller than the ticket needs: the ticket and its button stand in the middle of the room
/// between the jackpot and the button bar, where they stay while the bar is hidden.
void StationLotteryScreen::centreTicketUpright() {
    const Ref<FXElement> body = require("mGroupBody");
    const Ref<FXElement> jackpot = require("mJackpot");
    const Ref<FXElement> ticket = require("mGroupTicket");
    const Ref<FXElement> prizes = require("mBtWinnings");
    // The layout is worked out first, as the positions and heights read below depend on it.
    calc();
    const double top = jackpot->y() + jackpot->height();
    const double span = prizes->y() + prizes->height() - ticket->y();
    // Dividing by the scale turns the absolute height into the body's own units, in which the
    // positions are given.
    const double room = body->getAbsoluteHeight() / body->getAbsoluteScaleY();
    // Half of the spare room goes above the ticket. With room 1000, the jackpot ending at 200, the
    // ticket at 220 and a span of 500, 300 is spare, so the shift is 200 + 150 - 220 = 130. The
    // ticket then starts at 350 and the button ends at 850, with 150 free on either side. If
    // nothing is spare, the ticket starts right below the jackpot.
    const double shift = top + std::max(0.0, room - top - span) / 2 - ticket->y();
    ticket->setY(ticket->y() + shift);
    prizes->setY(prizes->y() + shift);
}

void StationLotteryScreen::showPrices() {
    const auto price = [this](const char* button, const char* label, int action) {
        const Ref<FXElement> element = require(button);
        element->require("mLabel")->setText(label);
        element->require("mValue")->setText(Locale::number(MtxActionManager::getActionCosts(action)));
    };
    price("mBtBuyOne", "IDS_LOTTERY_BUY_ONE_TICKET", MtxActions::LOTTERY);
    price("mBtBuyThree", "IDS_LOTTERY_BUY_THREE_TICKET", MtxActions::LOTTERY_THREE);
}

void StationLotteryScreen::showJackpot() {
    require("mTextGoldrush")->setText(Locale::number(lottery()->jackpot()));
}

void StationLotteryScreen::showBuyButtons(bool show) {
    for (const char* name : {"mBtBuyOne", "mBtBuyThree"}) {
        const Ref<FXElement> button = require(name);
        button->setVisible(show);
        button->setEnable(show);
    }
    // An empty bar would look like a missing control, and beside the list the card ends above it.
    require("mGroupFooter")->setVisible(show);
    if (isEmbedded())
        setHeight(show ? EMBEDDED_HEIGHT : EMBEDDED_HEIGHT - FOOTER_HEIGHT);
}

// A ticket

void StationLotteryScreen::showTicket() {
    if (!mTicket)
        return;
    const Ref<LotteryManager> manager = lottery();
    // The prize is kept for onRedeemed, which decides by it whether a coin was won.
    mCurrentPrize = manager->getLottoPrize();
    mRedeem = false;
    mErased = false;
    require("mBtWinnings")->setVisible(true);
    showBuyButtons(false);

    const Ref<FXErasableImage> layer = mTicket->scratchLayer();
    // Both listeners are registered anew for each ticket, because onRedeemed releases them.
    registerEventListener(layer, FXErasableImage::IMAGE_IS_ERASED, {this, &StationLotteryScreen::onErased});
    registerEventListener(FXUI::getInstance(), FXUI::ELEMENT_CLICKED, {this, &StationLotteryScreen::onElementClicked});
    // The hints are left out if the player has already begun to scratch; mStartScratch is set by a
    // press on the ticket and cleared when it is redeemed. The number of touches stays at its
    // default of 5.
    mTicket->show({.prizeText = manager->getPrizeText(),
                   .prizeIcon = manager->getPrizeImg(),
                   .ticketsBehind = manager->getFreeLottoNum(),
                   .showHints = !mStartScratch});

    // The profile is read before this ticket is redeemed, so a coin under the layer is added by
    // hand: two held and one about to be won make 3, the number onRedeemed compares with.
    mCoins = LotteryPrizeData::isCoin(mCurrentPrize) ? 1 : 0;
    for (const int coin : COINS)
        mCoins += static_cast<int>(core()->profileManager()->getResource(coin));
}

/// Bought tickets are counted after the purchase's ticket is shown.
void StationLotteryScreen::onTicketsCounted() {
    // A redeemed ticket, or a screen with no prize to scratch for, keeps the tickets behind it as
    // they are.
    if (mTicket && !mRedeem && !mCurrentPrize.empty())
        mTicket->showTicketsBehind(lottery()->getFreeLottoNum());
}

void StationLotteryScreen::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    Screen::onDescendantMouseDown(element, pointer);
    if (mTicket && (&element == mTicket->scratchLayer().get() || mTicket->isHint(element))) {
        mStartScratch = true;
        mTicket->hideHints();
    }
}

void StationLotteryScreen::onElementClicked(Event& event) {
    const Ref<FXErasableImage> layer = mTicket ? mTicket->scratchLayer() : nullptr;
    // The event comes from the whole UI, so clicks on other elements are passed over. A click on
    // the layer erases all of it in place of scratching.
    if (!layer || event.getParam().object() != layer.get())
        return;
    // The listener is released first, so that further clicks do not erase the same layer again.
    releaseEventListener(FXUI::getInstance(), FXUI::ELEMENT_CLICKED, {this, &StationLotteryScreen::onElementClicked});
    layer->eraseCompletely();
}

void StationLotteryScreen::onErased() {
    if (!mTicket || mRedeem || mErased)
        return;
    lottery()->redeemLotto();
    mErased = true;
    // The release that ends this stroke must not start the next ticket.
    mMouseDown = false;
}

void StationLotteryScreen::onRedeemed() {
    // A screen that slides out still hears the manager.
    if (!mTicket)
        return;
    mRedeem = true;
    mStartScratch = false;
    releaseEventListener(mTicket->scratchLayer(), FXErasableImage::IMAGE_IS_ERASED,
                         {this, &StationLotteryScreen::onErased});
    releaseEventListener(FXUI::getInstance(), FXUI::ELEMENT_CLICKED, {this, &StationLotteryScreen::onElementClicked});
    // Hints that still show mean that the player has not pressed this ticket, so its layer is left
    // on.
    if (!mTicket->hintsShown())
        mTicket->uncover();
    if (LotteryPrizeData::isCoin(mCurrentPrize) && mCoins == COMPLETE_COIN_SET)
        offerCoinExchange();

    // Either the note to continue or the buy buttons are shown, never both: new tickets are sold
    // only when the free ones are used up.
    const bool ticketsLeft = lottery()->getFreeLottoNum() > 0;
    mTicket->showContinue(ticketsLeft);
    showBuyButtons(!ticketsLeft);
    showJackpot();
}

void StationLotteryScreen::offerCoinExchange() {
    Popup::showPopup("IDS_USE_COINS", {.okCB = {this, [] { FXUI::getInstance()->addChild(make<RedeemCoins>()); }},
                                       .screenFile = "StationLotteryCoins.xml",
                                       .okLabel = "IDS_YES",
                                       .cancelLabel = "IDS_NO"});
}

void StationLotteryScreen::onDescendantMouseUp(FXElement& element, const FXPointer& pointer) {
    Screen::onDescendantMouseUp(element, pointer);
    // The release has to be on a direct child of the ticket, after the prize was redeemed and with
    // a free ticket left. Without the check of mRedeem, letting go in the middle of scratching
    // would skip the current ticket.
    if (mTicket && element.parent() == mTicket->ticket() && mRedeem && mMouseDown && lottery()->getFreeLottoNum() > 0)
        playNextTicket();
}

void StationLotteryScreen::playNextTicket() {
    require("mImgLot03")->setVisible(false);
    require("mImgLot04")->setVisible(false);
    lottery()->playFreeLotto();
    // Further releases then do not ask for yet another ticket before this one is shown. mErased
    // stays set until showTicket, so the old layer cannot be redeemed again in the meantime.
    mRedeem = false;
}

// Buttons

void StationLotteryScreen::onButtonClick(FXButton& button) {
    if (button.hasName("mBtWinnings"))
        openPrizeList();
    else if (button.hasName("mBtBuyOne"))
        buy(MtxActions::LOTTERY);
    else if (button.hasName("mBtBuyThree"))
        buy(MtxActions::LOTTERY_THREE);
    Screen::onButtonClick(button);
}

void StationLotteryScreen::openPrizeList() {
    // A second click while the list is open does not open another. The listener below clears the
    // reference once the list is disposed, so that it can be opened again.
    if (mLotteryDetails)
        return;
    mLotteryDetails = make<LotteryDetails>();
    registerEventListener(mLotteryDetails, SCREEN_DISPOSED, {this, [this] { mLotteryDetails = nullptr; }});
    FXUI::getInstance()->addChild(mLotteryDetails);
}

void StationLotteryScreen::buy(int action) {
    // A balance equal to the price is enough. With less, the player is asked to go to the shop,
    // and agreeing closes this screen first.
    if (core()->profileManager()->getMTX() < MtxActionManager::getActionCosts(action)) {
        const auto goShopping = [this] {
            dispose();
            core()->gameOverlay()->fakeButtonClick("mBtGold");
        };
        return Popup::showPopup("IDS_OPEN_SHOP_TEXT", {.okCB = {this, goShopping},
                                                       .screenFile = Popup::CONFIRMATION,
                                                       .okLabel = "IDS_YES",
                                                       .cancelLabel = "IDS_NO"});
    }
    // This runs as the popup's callback, so nothing is bought before then, and the amount of gold
    // passed on is the one the popup hands over.
    const auto play = [this, action](int gold) {
        if (action == MtxActions::LOTTERY_THREE)
            lottery()->playThreeLotto(gold);
        else
            lottery()->playPaidLotto(gold);
        delayCall(REFRESH_AFTER_PURCHASE_MS, {this, [] { lottery()->updateInfo(); }});
        // The buttons are hidden at once, so that no second purchase starts from them while the
        // ticket is on its way.
        showBuyButtons(false);
    };
    MTXDialog::showMTXPopup(action, {this, play});
}

void StationLotteryScreen::dispose() {
    // A newer screen may have taken this place in its constructor, and closing the older one must
    // not make isOpen() deny it.
    if (sCurrentInstance.lock() == this)
        sCurrentInstance = nullptr;
    mLotteryDetails = kill(mLotteryDetails);
    mTicket = nullptr;
    Screen::dispose();
}
