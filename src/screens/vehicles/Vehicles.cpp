/*
 * Loads the frame of the fleet screen, builds its pages once the layout is there, and passes
 * updates and button clicks on to them. The tab group holds the pages and knows which one shows;
 * mTabState only keeps the index to select. Updates that come before the group exists are dropped.
 */
#include "screens/vehicles/Vehicles.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "screens/base/TabGroup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/vehicles/VehiclesTabMuseum.h"
#include "screens/vehicles/VehiclesTabTrains.h"
#include "screens/vehicles/VehiclesTabWaggons.h"
#include "system/UI/fxUI/FXButton.h"

Vehicles::Vehicles(int tabState) : mTabState(tabState) {
    loadXML(sharedLayout("Vehicles"));
}

Vehicles::~Vehicles() = default;

void Vehicles::onLoadComplete() {
    Screen::onLoadComplete();
    const bool isWatching = core()->gameOverlay()->isWoPMode();
    const char* layout = isWatching ? "VehiclesTabTrainsWoP" : "VehiclesTabTrains";
    // Pages must be added in the order of State, because mTabState and getTabByID use its values
    // as indexes.
    mTabGroup = make<TabGroup>();
    mTabGroup->addTab(make<VehiclesTabTrains>(this, orientedLayout(layout)), require<FXButton>("mBtTrains"));
    const auto waggonsButton = require<FXButton>("mBtWaggons");
    const auto museumButton = require<FXButton>("mBtMuseum");
    if (!isWatching) {
        mTabGroup->addTab(make<VehiclesTabWaggons>(this, sharedLayout("VehiclesTabWaggons")), waggonsButton);
        mTabGroup->addTab(make<VehiclesTabMuseum>(this, orientedLayout("VehiclesTabMuseum")), museumButton);
    }
    // A requested waggon or museum page does not exist while watching, so the trains are selected
    // instead.
    mTabGroup->selectTab(isWatching ? STATE_TRAINS : mTabState);
    waggonsButton->setEnable(!isWatching);
    museumButton->setEnable(!isWatching);
}

Ref<AbstractTab> Vehicles::getCurrentTab() const {
    return mTabGroup ? mTabGroup->getCurrentTab() : nullptr;
}

void Vehicles::updateUI(const GameModel& model) {
    const Ref<AbstractTab> tab = getCurrentTab();
    if (!tab)
        return;
    const bool concernsWaggons =
        model.type == CoreEvents::EVENT_WAGGON_BOUGHT || model.type == CoreEvents::EVENT_WAGGON_SOLD;
    const bool concernsTrains =
        model.type == GameModel::UPDATE_PROFILE_DATA || model.type == CoreEvents::GLOBAL_TRAIN_UPDATE ||
        model.type == CoreEvents::EVENT_ACCOUNT_BOUGHT || model.type == CoreEvents::EVENT_ACCOUNT_EXPIRED;
    const bool isWaggonTab = tab == mTabGroup->getTabByID(STATE_WAGGONS);
    // Waggon events reach only the waggon page, and the listed train, profile and account events
    // only the other two. A waggon sold while the museum shows is dropped, as is a type in neither
    // group.
    if (concernsWaggons ? isWaggonTab : concernsTrains && !isWaggonTab)
        tab->updateScreen(model);
}

void Vehicles::onButtonClick(FXButton& button) {
    // A negative index means that the button is not a tab; the base class gets the click in both
    // cases.
    if (const int state = mTabGroup ? mTabGroup->indexOf(button) : -1; state >= 0) {
        mTabState = state;
        mTabGroup->selectTab(state);
    }
    Screen::onButtonClick(button);
}

void Vehicles::dispose() {
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay(); hud && !hud->isClosing())
        hud->showTabBar();
    // The member is null before the group is torn down, so getCurrentTab then returns null.
    kill(std::exchange(mTabGroup, nullptr));
    Screen::dispose();
}
