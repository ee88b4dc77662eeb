#include "tutorial/screens/station/TutorialStationLottery.h"

#include "base/Random.h"
#include "screens/station/lottery/BelowStatusBar.h"
#include "screens/station/lottery/LotteryTicket.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXErasableImage.h"
#include "system/lang/Locale.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/station/TutorialStationRules.h"

#include <algorithm>
#include <cmath>

using namespace TutorialStationRules;

namespace {

constexpr const char* BUY_BUTTON = "mBtBuyOne";
constexpr const char* TICKET_ART = "images/ImgLotteryLotMobile01.atf";
/// What the step machine hears of a tap on the ticket, and of a tap on the close button while it is locked.
constexpr const char* SCRATCH_STARTED = "mTextScratchNow2";
constexpr const char* TICKET_REVEALED = "ImgLotteryTicketScratch";
constexpr const char* CLOSE_LOCKED = "mBtClose_dis";
/// In design pixels, below the ticket's button.
constexpr double PANEL_FOOT = 24;

} // namespace

TutorialStationLottery::TutorialStationLottery() {
    loadXML(orientedLayout("StationLotteryLot"));
}

TutorialStationLottery::~TutorialStationLottery() = default;

std::string TutorialStationLottery::ticketArtFile(const std::string& appURL) {
    return appURL + TICKET_ART;
}

void TutorialStationLottery::onLoadComplete() {
    TutorialScreen::onLoadComplete();
    placeBelowStatusBar(*this);
    const Ref<FXElement> buy = require(BUY_BUTTON);
    buy->require("mLabel")->setText(translate("IDS_LOTTERY_BUY_ONE_TICKET"));
    buy->require("mValue")->setText(Locale::number(TICKET_PRICE));
    // The one purchase stands where the prize list's button was, clear of the conductor; the lessons have neither
    // three tickets nor the list.
    const Ref<FXElement> winnings = require("mBtWinnings");
    winnings->calc();
    buy->removeFromParent();
    winnings->parent()->addChild(buy);
    buy->setX(winnings->x() + (winnings->width() - buy->width()) / 2);
    buy->setY(winnings->y());
    removeUnused(searchElementByName("mBtBuyThree"));
    removeUnused(winnings);
    if (const Ref<FXElement> footer = searchElementByName("mGroupFooter"))
        footer->setVisible(false);
    const int drawn =
        JACKPOT_LOWEST + int(std::floor(Random::shared().next() * (JACKPOT_HIGHEST - JACKPOT_LOWEST + 1)));
    require("mTextGoldrush")->setText(Locale::number(drawn));
    // The tutorial's jackpot is drawn afresh for each visit; only a world's grows as tickets are sold.
    if (const Ref<FXElement> hint = searchElementByName("mTextJackpotHint"))
        hint->setText("IDS_TUTORIAL_JACKPOT_HINT");
    // The ticket is read with its prize: the arrow to the next one points from below.
    require("mImgLot02")->setProperty(GameOverlayTutorial::ARROW_KEEPS_CLEAR, true);
    mTicket = make<LotteryTicket>(Ref<FXElement>(this));
    mTicket->setTicketArt(ticketArtFile(TutorialCore::getInstance()->appURL()));
    playTicket();
}

void TutorialStationLottery::playTicket() {
    mRedeem = false;
    require(BUY_BUTTON)->setVisible(false);
    registerEventListener(mTicket->scratchLayer(), FXErasableImage::IMAGE_IS_ERASED,
                          {this, &TutorialStationLottery::reveal});
    mTicket->show(ticketLook(mPlayedCounter));
}

void TutorialStationLottery::report(std::string_view buttonName) {
    const Ref<FXButton> button = make<FXButton>(nullptr, buttonName);
    TutorialScreen::onButtonClick(*button);
}

void TutorialStationLottery::update(double delta) {
    if (!isPortrait() && mTicket)
        fitPanelToTicket();
    TutorialScreen::update(delta);
}

void TutorialStationLottery::fitPanelToTicket() {
    const Ref<FXElement> buy = searchElementByName(BUY_BUTTON);
    const double scale = getAbsoluteScaleY();
    if (!buy || !getAbsoluteVisibility() || scale <= 0 || buy->getAbsoluteBounds().isEmpty())
        return;
    // As far as the panel would reach without the lift, and where the button that it keeps, shown or not, ends.
    const double foot = getAbsoluteBounds().bottom() + mPanelLift * scale;
    const double buttonFoot = buy->getAbsoluteBounds().bottom() + PANEL_FOOT * scale;
    const double lift = std::max(0.0, std::floor((foot - buttonFoot) / scale));
    if (lift == mPanelLift)
        return;
    setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM, numberProperty(PROPERTY_MARGIN_BOTTOM) - mPanelLift + lift);
    mPanelLift = lift;
}

// Scratching

void TutorialStationLottery::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    TutorialScreen::onDescendantMouseDown(element, pointer);
    if (mTicket && !mRedeem && (&element == mTicket->scratchLayer().get() || mTicket->isHint(element))) {
        mTicket->hideHints();
        report(SCRATCH_STARTED);
    }
}

void TutorialStationLottery::onDescendantMouseUp(FXElement& element, const FXPointer& pointer) {
    TutorialScreen::onDescendantMouseUp(element, pointer);
    // Letting go of the ticket shows the prize, however little was scratched.
    if (mTicket && &element == mTicket->scratchLayer().get())
        reveal();
}

void TutorialStationLottery::reveal() {
    if (!mTicket || mRedeem)
        return;
    mRedeem = true;
    updateCurrentStep();
    releaseEventListener(mTicket->scratchLayer(), FXErasableImage::IMAGE_IS_ERASED,
                         {this, &TutorialStationLottery::reveal});
    mTicket->uncover();
    if (const Ref<FXElement> next = searchElementByName("mBtNextLot"))
        next->setVisible(false);
    const Ref<FXElement> buy = require(BUY_BUTTON);
    buy->setVisible(true);
    buy->setEnable(mayBuyTicket(mCurrentStep));
    report(TICKET_REVEALED);
}

// Buttons

bool TutorialStationLottery::isCloseLocked() const {
    return !mayCloseLottery(currentStep());
}

void TutorialStationLottery::onButtonClick(FXButton& button) {
    if (button.hasName(BUY_BUTTON)) {
        ++mPlayedCounter;
        playTicket();
    } else if ((button.hasName(STD_CLOSE_BUTTON_NAME) || button.hasName("mBtCloseScreen")) && isCloseLocked()) {
        return report(CLOSE_LOCKED);
    } else if (button.hasName("mBtCloseScreen")) {
        report(STD_CLOSE_BUTTON_NAME);
        return onClose();
    }
    TutorialScreen::onButtonClick(button);
}

void TutorialStationLottery::dispose() {
    if (isDisposed())
        return;
    mTicket = nullptr;
    TutorialScreen::dispose();
}
