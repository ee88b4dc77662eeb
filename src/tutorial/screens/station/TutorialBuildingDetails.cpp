#include "tutorial/screens/station/TutorialBuildingDetails.h"

#include "screens/station/BuildingUpgradeView.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/screens/station/TutorialStation.h"
#include "tutorial/station/TutorialStationRules.h"

#include <algorithm>

namespace {

/// Over the station rather than as a screen of its own, which keeps the status bar free.
constexpr int TOP_MARGIN = 104;
/// Upright, between the panel and the foot of the screen.
constexpr double PANEL_GAP = 8;
/// Layout rounds to whole stage pixels.
constexpr double ROUNDING_SLACK = 1;
/// Upright, between the figures and the next level above them, and between the button and the panel's foot.
constexpr double FIGURES_GAP = 4;
constexpr double BUTTON_FOOT = 12;

/// What of the panel holds that element: the panel's child that is it or holds it.
Ref<FXElement> partOfPanel(const Ref<FXElement>& panel, Ref<FXElement> element) {
    while (element && element->parent() != panel)
        element = element->parent();
    return element;
}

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
    if (isPortrait()) {
        makeRoomForConductorsWords();
        standConductorOnFloorOf(this);
    } else
        keepConductorBubbleBelow(require("mImgPanel"));
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing(); tutorial && tutorial->gameOverlay())
        tutorial->gameOverlay()->showTabBar(false);
    if (const Ref<FXElement> close = searchElementByName(STD_CLOSE_BUTTON_NAME))
        close->setEnable(!TutorialStationRules::detailsCloseLocked(mCurrentStep));
    TutorialScreen::onLoadComplete();
}

void TutorialBuildingDetails::makeRoomForConductorsWords() {
    // The figures close up under the next level, where the note for a Plus account stands in the game, and the button
    // goes down to the panel's foot: his words, beside him in the corner, fit between them.
    const Ref<FXElement> panel = require("mImgPanel");
    const Ref<FXElement> next = partOfPanel(panel, require("mTextNextLevel"));
    const Ref<FXElement> figures = partOfPanel(panel, require("mTextCosts"));
    const Ref<FXElement> note = require("mTextPlusAccount");
    if (next && figures && !note->visible())
        figures->setY(std::min(figures->y(), next->y() + next->height() + FIGURES_GAP));
    const Ref<FXElement> upgrade = require("mBtUpgrade");
    upgrade->setY(std::max(upgrade->y(), panel->height() - upgrade->height() - BUTTON_FOOT));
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
