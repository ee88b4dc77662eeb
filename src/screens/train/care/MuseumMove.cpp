/*
 * Carries a museum move through its steps: start settles the city, confirm asks the player, and
 * send passes the train to the train manager. The direction is read from the train once, in the
 * constructor, and from then on decides both the question and the list the train goes into.
 */
#include "screens/train/care/MuseumMove.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/base/Popup.h"
#include "screens/controls/FilterScreen.h"
#include "screens/vehicles/multi/MuseumSlots.h"

MuseumMove::MuseumMove(const Train& train, Callbacks callbacks)
    : mTrainID(train.getID()), mLeavesMuseum(train.isInMuseum()), mCallbacks(std::move(callbacks)) {}

MuseumMove::~MuseumMove() = default;

void MuseumMove::start(FXElement& host) {
    ValueList cities = MuseumSlots::connectedCityItems();
    // Entering never opens the choice: the first connected city is taken, or the profile's
    // location if there is none. Leaving without a connected city ends below with no question and
    // no callback.
    if (!mLeavesMuseum)
        return confirm(cities.empty() ? core()->profileManager()->getLocationID() : cities.front()["ID"].toString());
    if (cities.empty())
        return;
    if (cities.size() == 1)
        return confirm(cities.front()["ID"].toString());

    mFilterScreen = make<FilterScreen>();
    mFilterScreen->setItems(std::move(cities));
    registerEventListener(mFilterScreen, FilterScreen::ITEM_IS_CHOSEN, {this, &MuseumMove::onCityChosen});
    host.addChild(mFilterScreen);
}

void MuseumMove::onCityChosen(Event& event) {
    confirm(event.getParam()["ID"].toString());
}

void MuseumMove::confirm(const std::string& cityID) {
    // The lambda keeps its own copy of cityID, because the player answers after this call has
    // returned and the reference may no longer be valid.
    Popup::ask(mLeavesMuseum ? "IDS_CONFIRMATION_REACTIVATE" : "IDS_CONFIRMATION_MOVE_TO_MUSEUM",
               {this, [this, cityID] { send(cityID); }});
}

void MuseumMove::send(const std::string& cityID) {
    mFilterScreen = kill(mFilterScreen);
    std::vector<std::string> entering;
    std::vector<std::string> leaving;
    (mLeavesMuseum ? leaving : entering).push_back(mTrainID);
    core()->trainManager()->moveToFromMuseum(cityID, entering, leaving, mCallbacks.onMoved, mCallbacks.onFailed);
    // Runs once the request is handed over, without waiting for its answer; onMoved and onFailed
    // are for the outcome.
    mCallbacks.onSent();
}

void MuseumMove::dispose() {
    mFilterScreen = kill(mFilterScreen);
    RootObject::dispose();
}
