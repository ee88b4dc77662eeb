/*
 * Sends the selected trains to one connected city after the player confirms. The cities are
 * collected once on loading and the first is preset; the picker can replace it. park() puts one
 * item per train into a batcher, sendTrain handles each item and calls next to go on, and onParked
 * clears up and reports the trains that were not sent. The batcher's presence also marks a run in
 * progress, so it has to be cleared when the run ends or the overlay closes.
 */
#include "screens/vehicles/multi/TrainsMultiPark.h"

#include "enums/vestrel/SitterRights.h"
#include "manager/core/Core.h"
#include "manager/train/TrainManager.h"
#include "region/RegionUtils.h"
#include "region/objects/City.h"
#include "region/trains/Train.h"
#include "screens/base/Popup.h"
#include "screens/utils/Batcher.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

TrainsMultiPark::TrainsMultiPark(const Ref<Screen>& screenContainer, bool showMuseum)
    : AbstractTrainsMulti(screenContainer, VehicleListProperties::MULTI_PARK, showMuseum) {
    loadXML(sharedLayout("TrainParkMulti"));
}

TrainsMultiPark::~TrainsMultiPark() = default;

void TrainsMultiPark::onLoadComplete() {
    AbstractTrainsMulti::onLoadComplete();
    for (const Ref<City>& city : RegionUtils::getConnectedCities())
        mCityItems.push_back(Value::record({{"label", Locale::translate(city->getName())}, {"ID", city->getID()}}));
    // With fewer than two cities there is nothing to choose, and openCityList checks the same
    // limit.
    require("mBtCity")->setEnable(mCityItems.size() > 1);
    if (mCityItems.empty())
        require("mTextCity")->setText("IDS_MULTI_NO_CITY");
    else
        showCity(mCityItems.front());
    // Parking replaces the trains' schedules.
    SitterRightsHelper::prepareForSitterMode(confirmButton(), SitterRightsHelperData::ACTION_USER_NOT_ALLOWED,
                                             SitterRights::CHANGE_ROADMAPS);
    // showCity does not touch the confirm button, so it is brought up to date here, once the city
    // is known. Without a city it stays off whatever is selected.
    onSelectionChanged();
}

void TrainsMultiPark::onSelectionChanged() {
    confirmButton()->setEnable(!selectedTrains().empty() && !mCity.isAbsent());
    AbstractTrainsMulti::onSelectionChanged();
}

void TrainsMultiPark::showCity(const Value& item) {
    mCity = item;
    require("mTextCity")->setLiteralText(item["label"].toString());
}

void TrainsMultiPark::onButtonClick(FXButton& button) {
    // The sitter check comes first, so that a click it handles reaches neither the actions here
    // nor the base class.
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    if (button.hasName("mBtCity"))
        openCityList();
    else if (button.hasName("mBtConfirm"))
        askToPark();
    AbstractTrainsMulti::onButtonClick(button);
}

// The city

void TrainsMultiPark::openCityList() {
    if (isCityPickerOpen() || mCityItems.size() < 2)
        return;
    ValueList items;
    for (const Value& city : mCityItems)
        items.push_back(Value::record({{"label", city["label"]}, {"ID", city["ID"]}, {"isName", true}}));
    // The picker gets the position of the current city. The search by ID finds it, because mCity
    // is either the first entry or one picked from this same list.
    const auto chosen = std::ranges::find(mCityItems, mCity["ID"], [](const Value& city) { return city["ID"]; });
    openCityPicker(std::move(items), int(chosen - mCityItems.begin()), "IDS_MULTI_PARK_CITY");
}

void TrainsMultiPark::onCityPicked(const Value& item) {
    // Only the label and the ID are kept, which drops the isName entry added for the picker.
    showCity(Value::record({{"label", item["label"]}, {"ID", item["ID"]}}));
    onSelectionChanged();
}

// Parking

void TrainsMultiPark::askToPark() {
    if (selectedTrains().empty() || mCity.isAbsent())
        return;
    Popup::showPopup(Locale::translate("IDS_CONFIRMATION_PARK_MULTI", {mCity["label"]}),
                     {.okCB = {this, &TrainsMultiPark::park},
                      .screenFile = Popup::CONFIRMATION,
                      .okLabel = Locale::translate("IDS_YES"),
                      .cancelLabel = Locale::translate("IDS_NO")});
}

void TrainsMultiPark::park() {
    // The selection is checked again since this runs later, from the popup. A batcher that still
    // exists means that the trains are already being sent.
    if (selectedTrains().empty() || mBatcher)
        return;
    addPreloader();
    mUnsentTrains = 0;
    mBatcher = make<Batcher>();
    mBatcher->setBatchFunction({this, &TrainsMultiPark::sendTrain});
    // Each item holds the ids of its train and city, so a later change of selection or city does
    // not alter a run in progress.
    for (const Ref<Train>& train : selectedTrains())
        mBatcher->push(Value::record({{"train", train->getID()}, {"city", mCity["ID"]}}));
    registerEventListener(mBatcher, Batcher::FINISH, {this, &TrainsMultiPark::onParked});
    mBatcher->start();
}

// Every path has to end in next, or the batch would stop at this train. A train that no longer
// exists is passed over without being counted as unsent, and updateData gets next for both of its
// callbacks. If the second of three trains is refused, mUnsentTrains becomes 1 and the third is
// still sent.
void TrainsMultiPark::sendTrain(const Value& item, const Callback<>& next) {
    const Ref<Train> train = core()->trainManager()->getTrain(item["train"].toString());
    if (!train)
        return next();
    // One train that cannot be sent holds up none of the others.
    const auto onDone = [this, train, next](bool sent) {
        if (sent)
            return train->updateData(next, next);
        ++mUnsentTrains;
        next();
    };
    train->sendToLocation(item["city"].toString(), {this, onDone});
}

void TrainsMultiPark::onParked() {
    if (const Ref<Batcher> batcher = std::exchange(mBatcher, nullptr)) {
        releaseEventListeners(batcher);
        kill(batcher);
    }
    // A refusal that the server explained has its own notice already.
    if (mUnsentTrains > 0 && !Popup::current())
        Popup::showPopupInfo(Locale::translate("IDS_MULTI_PARK_FAILED", {mUnsentTrains}));
    // No updateAll is needed before this, as each train sent has had its own updateData.
    onUpdateSuccess();
}

void TrainsMultiPark::dispose() {
    // Closing during a run ends the batch, and taking the listener off first keeps onParked from
    // running on a closing overlay.
    if (const Ref<Batcher> batcher = std::exchange(mBatcher, nullptr)) {
        releaseEventListeners(batcher);
        kill(batcher);
    }
    AbstractTrainsMulti::dispose();
}
