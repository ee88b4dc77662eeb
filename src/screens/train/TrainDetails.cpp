/*
 * Frames the four pages about one train and keeps them on the same train. A page announces a
 * change by an event on this screen, which passes it to all pages, takes over the train's id and
 * brings indicators and buttons up to date. The train itself is looked up by id each time, so it
 * can vanish between two calls, and the updates then leave the display as it is. Tabs exist once
 * the layout has loaded; the public update methods can be called before that and do nothing to the
 * buttons.
 */
#include "screens/train/TrainDetails.h"
#include "screens/mtx/MTX.h"

#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/train/TechManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/base/Popup.h"
#include "screens/base/TabGroup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/train/tabs/TabTrainCalculator.h"
#include "screens/train/tabs/TabTrainDetails.h"
#include "screens/train/tabs/TabTrainSchedule.h"
#include "screens/train/tabs/TabTrainUpgrades.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"

#include <array>

namespace {

/// By `TrainDetails::State`.
constexpr std::array TRAIN_TAB_BUTTONS = {"mBtDetails", "mBtSchedule", "mBtCalculator", "mBtUpgrades"};

} // namespace

TrainDetails::TrainDetails(int initialState, std::string trainID, const Ref<Screen>& vehicles, bool museumOnly,
                           int scheduleDeepLink)
    : mTabState(initialState), mTrainID(std::move(trainID)), mVehicles(vehicles), mMuseumOnly(museumOnly),
      mScheduleDeepLink(scheduleDeepLink) {
    mAllowPullToRefresh = true;
    loadXML(sharedLayout("TrainDetails"));
}

TrainDetails::~TrainDetails() = default;

void TrainDetails::announceTrain(Screen& container, const Ref<Train>& train) {
    container.dispatchEvent(TRAIN_CHANGE,
                            Value::record({{"name", train->trainProperties()->nameWithPosition()}, {"train", train}}));
}

void TrainDetails::offerPlusAccount() {
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    // The overlay is asked for again when the player confirms, and the shop is added to the one in
    // place at that time.
    const auto openShop = [] { core()->gameOverlay()->addScreen(make<MTX>(MTX::STATE_MTX_OFFER)); };
    Popup::showPopup("", {.okCB = {hud, openShop}, .screenFile = "WarningPlusAccount.xml"});
}

void TrainDetails::onLoadComplete() {
    // The train may have been sold, or dropped by a reload of the fleet, while the layout loaded.
    if (!core()->trainManager()->getTrain(mTrainID)) {
        dispose();
        return;
    }
    // Registered before the tabs are made, so an announcement during their creation finds a
    // listener.
    registerEventListener(this, TRAIN_CHANGE, {this, &TrainDetails::onTrainChange});
    registerEventListener(this, TRAIN_UPGRADE, {this, &TrainDetails::onTrainUpgrade});
    require("mBtCalculator.mIcoLocked")->setVisible(false);
    SitterRightsHelper::prepareForSitterMode(require("mBtCalculator"));
    Screen::onLoadComplete();

    mTabGroup = make<TabGroup>();
    // The loop index is the State value. Tab group, buttons and states share this numbering, so
    // the button names must keep the order of the enum.
    for (int state = 0; state < int(TRAIN_TAB_BUTTONS.size()); ++state) {
        mTabButtons.push_back(require<FXButton>(TRAIN_TAB_BUTTONS[state]));
        mTabGroup->addTab(createTab(state), mTabButtons.back());
    }
    pressTabButton();
    updateScheduleIndicator();
    updateUpgradesIndicator();
}

Ref<AbstractTab> TrainDetails::createTab(int state) {
    switch (state) {
    case STATE_TRAIN_SCHEDULE:
        // The link is handed over once. A schedule page built later by refresh gets NO_DEEP_LINK
        // and does not jump there again.
        return make<TabTrainSchedule>(this, mTrainID, std::exchange(mScheduleDeepLink, TabTrainSchedule::NO_DEEP_LINK));
    case STATE_TRAIN_CALCULATOR:
        return make<TabTrainCalculator>(this, mTrainID);
    case STATE_TRAIN_UPGRADES:
        return make<TabTrainUpgrades>(this, mTrainID);
    default:
        return make<TabTrainDetails>(this, mTrainID, mMuseumOnly);
    }
}

Ref<TabTrainSchedule> TrainDetails::getScheduleTab() const {
    // Null as well after dispose has taken the tab group away.
    return mTabGroup ? mTabGroup->getTabByID(STATE_TRAIN_SCHEDULE).as<TabTrainSchedule>() : nullptr;
}

Ref<Train> TrainDetails::train() const {
    return core()->trainManager()->getTrain(mTrainID);
}

/// As if the player had, so that sitter and plus account are checked.
void TrainDetails::pressTabButton() {
    onButtonClick(*mTabButtons.at(mTabState));
}

void TrainDetails::onButtonClick(FXButton& button) {
    // A click that the sitter helper has handled goes no further, neither to the tabs nor to the
    // base class.
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    if (button.hasName("mBtPrevious"))
        dispatchEvent(BTN_PREVIOUS_TRAIN);
    else if (button.hasName("mBtNext"))
        dispatchEvent(BTN_NEXT_TRAIN);
    else if (const int state = mTabGroup ? mTabGroup->indexOf(button) : -1; state >= 0)
        selectTab(state);
    Screen::onButtonClick(button);
}

void TrainDetails::selectTab(int state) {
    // The offer replaces the change of page: mTabState keeps its value, so a refresh still
    // rebuilds the earlier page.
    if (state == STATE_TRAIN_CALCULATOR && !core()->accountManager()->hasMtxAccount(MtxActions::PLUS_ACCOUNT))
        return offerPlusAccount();
    mTabState = state;
    mTabGroup->selectTab(state);
}

void TrainDetails::refresh() {
    Screen::refresh();
    // Builds a fresh page for the current state; the press below then selects it by the same path
    // as a click.
    renewPage(*mTabGroup, mTabState, [this] { return createTab(mTabState); });
    pressTabButton();
}

void TrainDetails::onTrainChange(Event& event) {
    const Value announcement = event.getParam();
    require("mNavigationBar.mLabel")->setLiteralText(announcement["name"].toString());
    for (const Ref<AbstractTab>& tab : mTabGroup->getTabs())
        tab->updateByEvent(announcement);
    followTrain(announcement);
}

void TrainDetails::onTrainUpgrade(Event& event) {
    followTrain(event.getParam());
}

void TrainDetails::followTrain(const Value& announcement) {
    // The id has to change first, since the three updates below look the train up by it. An
    // announcement without a train keeps the current one and still updates.
    if (const Ref<Train> announced = announcement["train"].as<Train>())
        mTrainID = announced->getID();
    updateScheduleIndicator();
    updateUpgradesIndicator();
    updateButtons();
}

void TrainDetails::updateScheduleIndicator() {
    if (const Ref<Train> shown = train())
        showIndicator(STATE_TRAIN_SCHEDULE, shown->isSleeping() && !shown->isInMuseum() ? 1 : 0);
}

void TrainDetails::updateUpgradesIndicator() {
    // With the train gone, the last count stays.
    if (train())
        showIndicator(STATE_TRAIN_UPGRADES, int(core()->techManager()->getTrainUpgrades(mTrainID).size()));
}

void TrainDetails::showIndicator(int state, int count) {
    if (!mTabGroup)
        return;
    const Ref<FXElement> indicator = mTabButtons.at(state)->require("mIndicator");
    indicator->setVisible(count > 0);
    indicator->require("mLabel")->setText(std::to_string(count));
}

void TrainDetails::updateButtons() {
    const Ref<Train> shown = train();
    if (!shown || !mTabGroup)
        return;
    // Set in both directions, so that stepping from a museum train to a running one opens the
    // pages again.
    for (const int state : {STATE_TRAIN_SCHEDULE, STATE_TRAIN_CALCULATOR})
        mTabButtons.at(state)->setEnable(!shown->isInMuseum());
}

void TrainDetails::updateUI(const GameModel& model) {
    // Other pages and other kinds of update are passed over; a hidden upgrades page gets nothing
    // here.
    if (mTabGroup && model.type == GameModel::UPDATE_PROFILE_DATA && mTabState == STATE_TRAIN_UPGRADES)
        mTabGroup->getTabByID(STATE_TRAIN_UPGRADES)->updateScreen(model);
}

void TrainDetails::dispose() {
    releaseEventListener(this, TRAIN_CHANGE, {this, &TrainDetails::onTrainChange});
    releaseEventListener(this, TRAIN_UPGRADE, {this, &TrainDetails::onTrainUpgrade});
    // The member is null before the group is torn down, so a call that comes back in during that
    // time sees no tabs. It is also null here when onLoadComplete gave up early.
    kill(std::exchange(mTabGroup, nullptr));
    mTabButtons.clear();
    Screen::dispose();
}
