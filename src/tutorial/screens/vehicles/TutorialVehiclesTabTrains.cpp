#include "tutorial/screens/vehicles/TutorialVehiclesTabTrains.h"

#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/screens/train/TutorialTrainDetails.h"
#include "tutorial/screens/vehicles/TutorialBuyTrain.h"
#include "tutorial/screens/vehicles/TutorialTrainListContainer.h"
#include "tutorial/screens/vehicles/TutorialVehiclesList.h"

namespace {

constexpr const char* BUY_ENGINE = "BtBuyEngine";

} // namespace

TutorialVehiclesTabTrains::TutorialVehiclesTabTrains(const Ref<Screen>& vehicles)
    : TutorialTab(vehicles, sharedLayout("VehiclesTabTrains")) {}

void TutorialVehiclesTabTrains::onLoadComplete() {
    mLb = require<FXListBox>("mLbTrains");
    mVehicleList = make<TutorialVehiclesList>(Ref<FXScreen>(this), mLb);
    // The tutorial services a train from its details, and has neither sorting nor the actions on a selection.
    for (const char* name : {"mBtServiceAllTrains", "mTextTipp", "mBtFilter", "mToolBar"})
        TutorialScreen::removeUnused(searchElementByName(name));
    updateBuyButton();
    TutorialTab::onLoadComplete();
    TutorialScreen::pointAtAwaitedControl(*this);
}

void TutorialVehiclesTabTrains::updateBuyButton() {
    const Ref<TutorialAccount> account = TutorialCore::getInstance()->tutorialAccount();
    require("BtBuyEngine")->setEnable(account && account->numTrains() < account->trainslots());
}

void TutorialVehiclesTabTrains::updateVehicleList() {
    updateBuyButton();
    mVehicleList->fillListBox();
}

void TutorialVehiclesTabTrains::onButtonClick(FXButton& button) {
    // Only the purchase is a lesson's; the page's other buttons are not told.
    if (button.hasName(BUY_ENGINE)) {
        openBuyTrain();
        TutorialScreen::reportToTutorial(button);
    }
    AbstractTab::onButtonClick(button);
}

void TutorialVehiclesTabTrains::openBuyTrain() {
    const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay();
    if (!hud)
        return;
    if (mBuyTrain)
        releaseEventListeners(mBuyTrain);
    mBuyTrain = make<TutorialBuyTrain>(true);
    // The engine comes with the step that the purchase resolves, so the list shows it once the showroom closes.
    registerEventListener(mBuyTrain, SCREEN_DISPOSED, {this, &TutorialVehiclesTabTrains::onBuyTrainClosed});
    hud->addChild(mBuyTrain);
}

void TutorialVehiclesTabTrains::onBuyTrainClosed() {
    releaseEventListeners(std::exchange(mBuyTrain, nullptr));
    if (!isClosing() && mVehicleList)
        updateVehicleList();
}

void TutorialVehiclesTabTrains::onListBoxChange(FXListBox& list) {
    const Ref<FXElement> row = list.getSelectedRow();
    if (!row)
        return;
    list.clearSelection();
    if (row->hasName(TutorialVehiclesList::FREE_SLOT_ROW)) {
        openBuyTrain();
        TutorialScreen::reportToTutorial(*make<FXButton>(nullptr, BUY_ENGINE));
    } else if (const auto trainRow = row.as<TutorialTrainListContainer>()) {
        const Ref<TutorialTrain> train = trainRow->getTrain();
        updateCurrentStep();
        // A lesson about one train moves on only when that one is opened.
        const char* asked = TutorialTrainDetails::lessonTrain(mCurrentStep);
        if (!asked || (train && train->getID() == asked))
            TutorialScreen::reportToTutorial(*make<FXButton>(nullptr, TutorialTrainListContainer::ROW_NAME));
        // The details take the vehicles' place.
        if (const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay(); hud && train)
            hud->addScreen(make<TutorialTrainDetails>(TutorialTrainDetails::STATE_TRAIN_DETAILS, train->getID(),
                                                      getScreenContainer()));
    }
}

void TutorialVehiclesTabTrains::dispose() {
    mVehicleList = kill(mVehicleList);
    // The showroom lives on beside the HUD.
    if (mBuyTrain)
        releaseEventListeners(std::exchange(mBuyTrain, nullptr));
    mLb = nullptr;
    TutorialTab::dispose();
}
