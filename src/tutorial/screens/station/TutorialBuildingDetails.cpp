#include "tutorial/screens/station/TutorialBuildingDetails.h"

#include "screens/station/BuildingUpgradeView.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/screens/station/TutorialStation.h"
#include "tutorial/station/TutorialStationRules.h"

namespace {

/// Over the station rather than as a screen of its own, which keeps the status bar free.
constexpr int TOP_MARGIN = 104;
/// Upright, between the panel and the foot of the screen.
constexpr double PANEL_GAP = 8;
/// Layout rounds to whole stage pixels.
constexpr double ROUNDING_SLACK = 1;

int accountLevel(int buildingType) {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<TutorialAccount> account = tutorial ? tutorial->tutorialAccount() : nullptr;
    if (!account)
        return 1;
    const auto found = account->buildings().find(buildingType);
    return found == account->buildings().end() ? 1 : found->second;
}

} // namespace

TutorialBuildingDetails::TutorialBuildingDetails(int buildingType, const Ref<TutorialStation>& station)
    : mID(buildingType), mStationScreen(station) {
    loadXML(sharedLayout("StationUpgrades"));
}

void TutorialBuildingDetails::onLoadComplete() {
    updateCurrentStep();
    // No gold, coupons, crews or help in the lessons.
    for (const char* unused : {"mHint", "mBtInstant", "mBtCancel", "mBtHelp"})
        removeUnused(searchElementByName(unused));
    for (const char* mark : {"mBtUpgrade.mCoupon", "mBtUpgrade.mDiscount"})
        require(mark)->setVisible(false);

    const int level = accountLevel(mID);
    const BuildingUpgradeFacts facts = TutorialStationRules::upgradeFacts(mID, level);
    BuildingUpgradeView::showCurrentLevel(*this, facts);
    BuildingUpgradeView::showNextLevel(*this, facts);
    const int seconds = TutorialStationRules::upgradeSeconds(mID, level);
    require("mTextDuration")->setText(seconds > 0 ? Locale::countdown(seconds) : "");
    const Ref<FXElement> upgrade = require("mBtUpgrade");
    upgrade->setEnable(TutorialStationRules::mayUpgrade(mID, mCurrentStep));
    // Alone in its row now: in the middle, or upright at its right end, clear of the conductor's corner.
    upgrade->calc();
    const double room = upgrade->parent()->width() - upgrade->width();
    upgrade->setX(isPortrait() ? room - upgrade->x() : room / 2);

    setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_TOP, TOP_MARGIN);
    // The corner below its figures is free, which the conductor takes; in landscape his large bubble stands below
    // the panel, clear of its button.
    if (isPortrait())
        standConductorOnFloorOf(this);
    else
        keepConductorBubbleBelow(require("mImgPanel"));
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing(); tutorial && tutorial->gameOverlay())
        tutorial->gameOverlay()->showTabBar(false);
    if (const Ref<FXElement> close = searchElementByName(STD_CLOSE_BUTTON_NAME))
        close->setEnable(!TutorialStationRules::detailsCloseLocked(mCurrentStep));
    TutorialScreen::onLoadComplete();
}

void TutorialBuildingDetails::keepPanelOnScreen() {
    const Ref<FXElement> panel = searchElementByName("mImgPanel");
    if (!panel || panel->getAbsoluteScaleY() <= 0)
        return;
    const double overhang = panel->getAbsoluteBounds().bottom() - getAbsoluteBounds().bottom();
    if (overhang > ROUNDING_SLACK)
        panel->setY(panel->y() - overhang / panel->getAbsoluteScaleY() - PANEL_GAP);
}

void TutorialBuildingDetails::update(double delta) {
    if (isPortrait() && screenLoaded())
        keepPanelOnScreen();
    TutorialScreen::update(delta);
}

bool TutorialBuildingDetails::isCloseLocked() const {
    return TutorialStationRules::detailsCloseLocked(currentStep());
}

void TutorialBuildingDetails::onButtonClick(FXButton& button) {
    const bool isClose = button.hasName(STD_CLOSE_BUTTON_NAME);
    if (isClose && isCloseLocked())
        return;
    if (button.hasName("mBtUpgrade"))
        if (const Ref<TutorialStation> station = mStationScreen.lock())
            station->increaseLevel(mID);
    TutorialScreen::onButtonClick(button);
    if (!isClosing() && !isDisposed())
        onClose();
}

void TutorialBuildingDetails::dispose() {
    if (isDisposed())
        return;
    mStationScreen = nullptr;
    // Over the station, which keeps the bar hidden itself.
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    if (const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr; hud && !hud->isClosing())
        hud->showTabBar(!hud->tutorialStation());
    TutorialScreen::dispose();
}
