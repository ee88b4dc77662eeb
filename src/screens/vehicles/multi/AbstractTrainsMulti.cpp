/*
 * Runs what screens with an action on several trains share: the list with its check boxes, the
 * select and filter buttons, the hint, the preloader and a picker of towns. Loading resolves the
 * elements and then builds the `VehicleList`, which holds the selection that the other methods
 * read. Taps on a box and taps on its row meet in onTap. A request ends in onUpdateSuccess, which
 * closes the screen, or in onFail, which leaves it open.
 */
#include "screens/vehicles/multi/AbstractTrainsMulti.h"

#include "base/Clock.h"
#include "enums/vestrel/ResourceTypes.h"
#include "manager/core/Core.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "region/trains/Train.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/vehicles/VehicleList.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXCheckBox.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <utility>

namespace {

/// Where a check box keeps the time of its last tap.
constexpr const char* LAST_TAP = "lastTap";

} // namespace

AbstractTrainsMulti::AbstractTrainsMulti(const Ref<Screen>& screenContainer, VehicleListProperties::Mode mode,
                                         bool showMuseum)
    : mMode(mode), mScreenContainer(screenContainer), mShowMuseum(showMuseum) {}

AbstractTrainsMulti::~AbstractTrainsMulti() = default;

void AbstractTrainsMulti::onLoadComplete() {
    mLbTrains = require<FXListBox>("mLbTrains");
    mHint = require("mHint");
    mHintText = mHint->require("mLabel");
    mBtConfirm = require<FXButton>("mBtConfirm");
    // Looked up without require, so a layout may lack this button; updateAutomaticButton checks
    // for it.
    mBtAuto = searchElementByName("mBtAuto").as<FXButton>();
    // Uses mLbTrains and mBtAuto, so the elements have to be resolved first.
    updateVehicleList();
    Screen::onLoadComplete();
}

// Counts slots, not trains: three trains with 1, 2 and 2 slots give 5.
int AbstractTrainsMulti::getCurrentSelectedSlotsCount() const {
    int slots = 0;
    for (const Ref<Train>& train : selectedTrains())
        slots += train->getSlots();
    return slots;
}

void AbstractTrainsMulti::updateVehicleList() {
    setVehicleList(make<VehicleList>(this, mLbTrains, VehicleListOptions{.mode = mMode, .showMuseum = mShowMuseum}));
}

// Takes over the new list and kills the one before it. The buttons are set last, since their state
// depends on the trains of the new list.
void AbstractTrainsMulti::setVehicleList(const Ref<VehicleList>& list) {
    if (const Ref<VehicleList> old = std::exchange(mVehicleList, list)) {
        releaseEventListeners(old);
        kill(old);
    }
    registerEventListener(mVehicleList, VehicleListProperties::SELECTION_CHANGED,
                          {this, &AbstractTrainsMulti::onSelectionChanged});
    enableSortButtons();
    updateAutomaticButton();
}

void AbstractTrainsMulti::enableSortButtons() {
    const bool hasTrains = !listedTrains().empty();
    for (const char* name : {"mBtSelectAll", "mBtDeselectAll", "mBtFilter"}) {
        if (const auto button = searchElementByName(name))
            button->setEnable(hasTrains);
    }
}

// An empty textId changes only the visibility and keeps the last text.
void AbstractTrainsMulti::updateHintBox(bool show, std::string_view textId, const ValueList& parameters) {
    mHint->setVisible(show);
    if (!textId.empty())
        mHintText->setText(translate(textId, parameters));
}

// Enabled while some listed train is not selected: 3 of 5 enables the button and 5 of 5 disables
// it, as does an empty list with 0 of 0.
void AbstractTrainsMulti::updateAutomaticButton() {
    if (mBtAuto)
        mBtAuto->setEnable(selectedTrains().size() != listedTrains().size());
}

void AbstractTrainsMulti::onSelectionChanged() {
    updateAutomaticButton();
}

// Only disables, so it has to run after code that enables the confirm button.
void AbstractTrainsMulti::checkEndgameOver() {
    if (core()->gameManager()->isGameOver())
        mBtConfirm->setEnable(false);
}

// Taps

void AbstractTrainsMulti::onCheckboxClick(FXCheckBox& box) {
    onTap(box, false);
    Screen::onCheckboxClick(box);
}

void AbstractTrainsMulti::onListBoxChange(FXListBox& list) {
    const Ref<FXElement> row = list.getSelectedRow();
    // The row is held in a reference of its own, so the selection can be cleared before the row is
    // used.
    list.clearSelection();
    if (const auto box = row ? row->searchElementByName("mChkTrain").as<FXCheckBox>() : nullptr)
        onTap(*box, true);
    Screen::onListBoxChange(list);
}

// A second tap on the same box in less than DOUBLE_TAP_MS goes to toggleSameTypeBoxes instead of
// toggleBox. Were the limit 300, taps at 1000 and 1200 would make a double tap, and taps at 1000
// and 1300 would not. The first tap has gone to toggleBox by then. A quick third tap counts as
// double again, because each tap renews the time.
void AbstractTrainsMulti::onTap(FXCheckBox& box, bool isRowTap) {
    if (!mVehicleList)
        return;
    const std::int64_t now = nowMs();
    const Value lastTap = box.data()[LAST_TAP];
    if (!lastTap.isAbsent() && now - lastTap.toNumber() < DOUBLE_TAP_MS)
        mVehicleList->toggleSameTypeBoxes(box, isRowTap);
    else
        mVehicleList->toggleBox(box, isRowTap);
    // Starts from the data already there, so that other entries of the box are kept.
    Value data = box.data();
    data.set(LAST_TAP, double(now));
    box.setData(data);
}

void AbstractTrainsMulti::onButtonClick(FXButton& button) {
    if (button.hasName("mBtSelectAll")) {
        mVehicleList->selectAll();
        updateAutomaticButton();
    } else if (button.hasName("mBtDeselectAll")) {
        mVehicleList->deSelectAll();
        updateAutomaticButton();
    } else if (button.hasName("mBtFilter") && !isCityPickerOpen()) {
        mVehicleList->openFilterScreen(*this);
    } else if (button.hasName("mBtClose")) {
        // Returns at once, for dispose has dropped the list and the elements.
        return dispose();
    }
    Screen::onButtonClick(button);
}

// The selection

const std::vector<Ref<Train>>& AbstractTrainsMulti::listedTrains() const {
    // The method returns a reference, which needs a target even before loading and after dispose,
    // when there is no list.
    static const std::vector<Ref<Train>> none;
    return mVehicleList ? mVehicleList->trains() : none;
}

const std::vector<Ref<Train>>& AbstractTrainsMulti::selectedTrains() const {
    static const std::vector<Ref<Train>> none;
    return mVehicleList ? mVehicleList->selectedTrains() : none;
}

void AbstractTrainsMulti::selectTrains(const std::vector<Ref<Train>>& trains) {
    mVehicleList->selectTrains(trains);
    updateAutomaticButton();
}

Value AbstractTrainsMulti::selectedTrainIds() const {
    Value ids = Value::list();
    for (const Ref<Train>& train : selectedTrains())
        ids.push(train->getID());
    return ids;
}

// A model without an entry for money falls back to the profile's amount.
int AbstractTrainsMulti::moneyOf(const GameModel& model) {
    return model.object["resources"][ResourceTypes::MONEY].toInt(core()->profileManager()->getMoney());
}

// The request

void AbstractTrainsMulti::addPreloader() {
    core()->gameOverlay()->addPreloaderToUI();
}

void AbstractTrainsMulti::removePreloader() {
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
        hud->removePreloaderFromActiveScreen();
}

void AbstractTrainsMulti::onUpdateSuccess() {
    removePreloader();
    dispose();
}

// The screen and its selection stay, so the player can try again.
void AbstractTrainsMulti::onFail() {
    removePreloader();
}

// The pick-one list of towns

void AbstractTrainsMulti::openCityPicker(ValueList items, std::optional<int> marked, std::string title) {
    // One picker at a time: an open one is closed first.
    closeCityPicker();
    mCityPicker = make<FilterScreen>();
    mCityPicker->setItems(std::move(items));
    if (marked)
        mCityPicker->setDefaultItem(*marked);
    registerEventListener(mCityPicker, FilterScreen::ITEM_IS_CHOSEN, {this, [this](Event& event) {
                                                                          // The item is read before the picker is killed.
                                                                          // Closing comes before onCityPicked, so that a
                                                                          // picker opened from there is not closed by this
                                                                          // handler.
                                                                          const Value item = event.getParam();
                                                                          closeCityPicker();
                                                                          onCityPicked(item);
                                                                      }});
    registerEventListener(mCityPicker, SCREEN_DISPOSED, {this, &AbstractTrainsMulti::closeCityPicker});
    // The title waits for SCREEN_LOADED, when the picker's elements can be looked up.
    if (!title.empty())
        registerEventListener(mCityPicker, SCREEN_LOADED,
                              {this, [this, title] { mCityPicker->require("mTextTitle")->setText(title); }});
    addChild(mCityPicker);
}

// The member is emptied before the kill, so a further call, such as the one from SCREEN_DISPOSED,
// finds nothing to do.
void AbstractTrainsMulti::closeCityPicker() {
    if (const Ref<FilterScreen> picker = std::exchange(mCityPicker, nullptr)) {
        releaseEventListeners(picker);
        kill(picker);
    }
}

// Once the list is gone, listedTrains and selectedTrains yield empty vectors and onTap does
// nothing.
void AbstractTrainsMulti::dispose() {
    closeCityPicker();
    if (const Ref<VehicleList> list = std::exchange(mVehicleList, nullptr)) {
        releaseEventListeners(list);
        kill(list);
    }
    mLbTrains = nullptr;
    mHint = nullptr;
    mHintText = nullptr;
    mBtConfirm = nullptr;
    mBtAuto = nullptr;
    Screen::dispose();
}
