/*
 * Ranks the player's trains by a sort key, turns those that suit the list's mode into rows, and
 * keeps the chosen trains in step with the rows' check boxes. Sorting ends in sortTrainList, which
 * empties the selection and hands the ordered trains to fill. The pairs of box and train made
 * there are what the selection methods work on, and they tell the host of changes with
 * SELECTION_CHANGED. The shared sort choice lives in the profile manager, so it must be stored
 * there before a refill reads it.
 */
#include "screens/vehicles/VehicleList.h"

#include "enums/vestrel/BuildingTypes.h"
#include "enums/vestrel/EffectTypes.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/ItemIDUtil.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/vehicles/TrainListContainer.h"
#include "system/UI/fxUI/FXCheckBox.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>
#include <array>

namespace {

/// Names compare as texts and everything else as numbers; the half that a key does not use stays empty.
struct TrainRank {
    std::array<std::string, 3> texts = {};
    std::array<int, 3> numbers = {};

    // Compares the texts from left to right, then the numbers, so a later entry decides only
    // between trains that tie on the earlier ones. By FILTER_TRAIN_WAGGONS, two trains that both
    // have the resources 3 and 0 are ordered by their revenue.
    auto operator<=>(const TrainRank&) const = default;
};

TrainRank rankOf(const TrainProperties& train, std::string_view key) {
    if (key == VehicleListProperties::FILTER_TRAIN_NAME)
        return {.texts = {train.nameNoPosition(), std::to_string(train.position()), train.trainID()}};
    if (key == VehicleListProperties::FILTER_TRAIN_ID)
        return {.numbers = {train.techID(), train.resourceID(), train.secondResourceID()}};
    if (key == VehicleListProperties::FILTER_TRAIN_WAGGONS)
        return {.numbers = {train.resourceID(), train.secondResourceID(), train.revenueLastHour()}};
    if (key == VehicleListProperties::FILTER_TRAIN_REALIABILITY)
        return {.numbers = {train.reliability()}};
    if (key == VehicleListProperties::FILTER_TRAIN_PROFIT)
        return {.numbers = {train.revenueLastHour()}};
    // FILTER_TRAIN_AGE has no test of its own: it ends here, as does a key that is not known.
    return {.numbers = {train.age()}};
}

} // namespace

// The first fill happens here, before a listener can be registered, so a host must itself set up
// what depends on the list afterwards.
VehicleList::VehicleList(const Ref<FXScreen>& host, const Ref<FXListBox>& listbox, VehicleListOptions options)
    : mHost(host), mLb(listbox), mOptions(std::move(options)),
      mDescendingTrain(core()->profileManager()->trainListFilter().order),
      mSelectedFilter(core()->profileManager()->trainListFilter().selectedIdx) {
    mLb->setAllowSelection(mOptions.allowSelection);
    mLb->setAllowSameSelection(true);
    fillSortedListbox();
}

VehicleList::~VehicleList() = default;

// Sorting

void VehicleList::fillSortedListbox() {
    sortTrainList(core()->profileManager()->trainListFilter().filter);
}

// The direction stays the one last chosen, even when the caller passes its own key.
void VehicleList::sortTrainList(std::string_view category) {
    // Each rank is built once, so that the many comparisons of the sort do not build the name
    // texts again.
    std::vector<std::pair<TrainRank, Ref<Train>>> ranked;
    for (const Ref<Train>& train : core()->trainManager()->getTrains())
        ranked.emplace_back(rankOf(*train->trainProperties(), category), train);
    // Descending order swaps the operands instead of reversing the result, so trains of equal rank
    // keep the manager's order in both directions.
    std::ranges::stable_sort(ranked, [this](const auto& a, const auto& b) {
        return mDescendingTrain ? b.first < a.first : a.first < b.first;
    });
    Trains sorted;
    for (const auto& [rank, train] : ranked)
        sorted.push_back(train);
    // Must come before fill, which drops the old boxes. Listeners are thus called while trains()
    // still returns the previous rows.
    deSelectAll();
    fill(sorted);
}

void VehicleList::openFilterScreen(FXScreen& parent) {
    onDisposeFilterScreen();
    mFilterScreen = make<FilterScreen>();
    mFilterScreen->setItems(VehicleListProperties::filterItems());
    mFilterScreen->setDefaultItem(mSelectedFilter);
    registerEventListener(mFilterScreen, FilterScreen::ITEM_IS_CHOSEN, {this, &VehicleList::onItemChoosen});
    // The title element can be looked up only once the popup has loaded its layout.
    registerEventListener(mFilterScreen, FXScreen::SCREEN_LOADED,
                          {this, [this] { mFilterScreen->require("mTextTitle")->setText("IDS_SORT"); }});
    parent.addChild(mFilterScreen);
}

void VehicleList::chooseFilter(int index) {
    // The items carry their position as "ID", but sortChoiceOf reads "idx", so the record is built
    // anew with it.
    const Value item = VehicleListProperties::filterItems().at(index);
    choose(Value::record(
        {{"idx", index}, {"order", item["order"]}, {"type", item["type"]}, {"extraIcon", item["extraIcon"]}}));
}

void VehicleList::onItemChoosen(Event& event) {
    choose(event.getParam());
}

// Direction and filter are set before the refill because sortTrainList reads the one and
// fillSortedListbox the other. With chooseFilter there may be no popup to close, which
// onDisposeFilterScreen accepts.
void VehicleList::choose(const Value& item) {
    const TrainListFilter choice = VehicleListProperties::sortChoiceOf(item);
    mSelectedFilter = choice.selectedIdx;
    mDescendingTrain = choice.order;
    core()->profileManager()->setTrainListFilter(choice);
    fillSortedListbox();
    onDisposeFilterScreen();
}

void VehicleList::onDisposeFilterScreen() {
    // The member is emptied first, so a repeated call finds nothing left to close.
    if (const Ref<FilterScreen> popup = std::exchange(mFilterScreen, nullptr)) {
        releaseEventListeners(popup);
        kill(popup);
    }
}

// Filling

void VehicleList::fill(const Trains& sorted) {
    mLb->clearData();
    mCheckBoxes.clear();
    mTrains.clear();
    for (const Ref<Train>& train : sorted) {
        if (!isListed(*train))
            continue;
        const auto row = make<TrainListContainer>(*mHost.lock(), train, mOptions.mode);
        // A row without this box is still listed, but its train can never be selected.
        if (const auto box = row->searchElementByName("mChkTrain").as<FXCheckBox>()) {
            box->setData(Value::record({{"trainID", train->getID()}}));
            mCheckBoxes.push_back({box, train});
        }
        mLb->addRow(row);
        mTrains.push_back(train);
    }
    // Added after the trains and not entered in mTrains, so the trains' rows and mTrains keep the
    // same order and positions.
    addFreeSlotRow();
    mLb->updateSize();
}

// The bonus rule comes first and holds in every mode. MULTI_PASSENGER_ADOPT then ignores
// showMuseum, while a train that passes the schedule test must still match it.
bool VehicleList::isListed(const Train& train) const {
    if (train.isBonusTrain() && (mOptions.hideBonus || mOptions.mode == VehicleListProperties::MULTI_SELL))
        return false;
    if (mOptions.mode == VehicleListProperties::MULTI_PASSENGER_ADOPT)
        return train.isPassengerTrain() && !train.isInMuseum();
    if (mOptions.mode == VehicleListProperties::MULTI_SCHEDULE && mOptions.adoptFromTrain && !canAdoptSchedule(train))
        return false;
    return train.isInMuseum() == mOptions.showMuseum;
}

bool VehicleList::canAdoptSchedule(const Train& train) const {
    const Train& source = *mOptions.adoptFromTrain;
    if (&train == &source || train.isPassengerTrain() != source.isPassengerTrain())
        return false;
    // A train of the source's era or a later one qualifies. One era behind needs the coupling of
    // the train's own era: with a source of era 4, a train of era 3 needs the coupling for era 3,
    // and one of era 2 is refused.
    const int erasBehind = source.getEra() - train.getEra();
    return erasBehind <= 0 || (erasBehind == 1 && ItemIDUtil::isCouplingForEraResearched(train.getEra()));
}

void VehicleList::addFreeSlotRow() {
    // Only the plain list and the museum list show free slots, and neither does while another
    // player is watched.
    const bool isMuseum = mOptions.mode == VehicleListProperties::MUSEUM_LIST;
    if (core()->gameOverlay()->isWoPMode() || (!isMuseum && mOptions.mode != VehicleListProperties::DEFAULT))
        return;
    const Ref<ProfileManager> profile = core()->profileManager();
    const int freeSlots = isMuseum ? core()->trainManager()->freeMuseumSlots() : profile->getTrains();
    const Ref<BuildingData> engineHouse = core()->effectManager()->getSingleBuildingData(BuildingTypes::ENGINE_HOUSE);
    if (freeSlots <= 0 || !engineHouse)
        return;

    const int slots =
        engineHouse->getEffectCurrentLevel(isMuseum ? EffectTypes::MAX_TRAINS_MUSEUM : EffectTypes::MAX_TRAINS);
    const Ref<FXElement> row = mHost->createElement(FREE_SLOT_ROW);
    row->setName(FREE_SLOT_ROW);
    row->require("mTextStatus")
        ->setText(isMuseum
                      ? translate("IDS_BUILDING_EFFECT_00_FREE_MUSEUM_USE", {slots, slots - profile->getTotalTrains()})
                      : translate("IDS_BUILDING_EFFECT_00_FREE", {slots, freeSlots}));
    mLb->addRow(row);
}

// The selection

const VehicleList::Choice* VehicleList::choiceOf(const FXCheckBox& box) const {
    // Boxes are matched by identity. The result points into mCheckBoxes, so it must not be kept
    // across a refill.
    const auto found = std::ranges::find_if(mCheckBoxes, [&](const Choice& choice) { return &*choice.box == &box; });
    return found == mCheckBoxes.end() ? nullptr : &*found;
}

// For maintenance, a train at 100 is left out and one at 99 can be chosen. A disabled box is
// refused in every mode.
bool VehicleList::isSelectable(const Choice& choice) const {
    const bool isAsNew = choice.train->trainProperties()->reliability() >= VehicleListProperties::FULL_CONDITION;
    return choice.box->enabled() && !(mOptions.mode == VehicleListProperties::MULTI_MAINTENANCE && isAsNew);
}

// The box is the source of truth: its state after the optional flip decides whether the train is
// added or removed. The count check keeps a train from being entered twice. The event goes out
// even if the selection stayed the same.
void VehicleList::toggleBox(FXCheckBox& box, bool forceToggle) {
    if (forceToggle)
        box.mouseUp();
    if (const Choice* choice = choiceOf(box); choice && isSelectable(*choice)) {
        if (!box.isPressed())
            std::erase(mSelectedTrains, choice->train);
        else if (std::ranges::count(mSelectedTrains, choice->train) == 0)
            mSelectedTrains.push_back(choice->train);
    }
    dispatchEvent(VehicleListProperties::SELECTION_CHANGED);
}

void VehicleList::toggleTrain(const Ref<Train>& train, bool forceToggle) {
    if (const auto choice = std::ranges::find(mCheckBoxes, train, &Choice::train); choice != mCheckBoxes.end())
        toggleBox(*choice->box, forceToggle);
}

void VehicleList::toggleSameTypeBoxes(FXCheckBox& box, bool forceMouseUp) {
    const Choice* tapped = choiceOf(box);
    if (!tapped)
        return;
    const int engine = tapped->train->getMainType();
    // Works out the state after the first tap. If that tap ticked the box, a second tap on the box
    // has cleared it again (false == false), and one on the row has left it ticked (true == true);
    // both give true.
    const bool isChecked = box.isPressed() == forceMouseUp;
    // Loops over a copy, because toggleBox dispatches an event for each box and a listener that
    // refills the list would change mCheckBoxes.
    for (const Choice& choice : std::vector(mCheckBoxes)) {
        if (choice.train->getMainType() == engine && isSelectable(choice) && choice.box->isPressed() != isChecked) {
            // The state has to be set first, since toggleBox reads it to add or remove the train.
            choice.box->setButtonState(isChecked);
            toggleBox(*choice.box);
        }
    }
}

// The selection takes the order of the rows, and the host gets one event for the whole change.
void VehicleList::selectAll() {
    mSelectedTrains.clear();
    for (const Choice& choice : mCheckBoxes) {
        if (isSelectable(choice)) {
            choice.box->setButtonState(true);
            mSelectedTrains.push_back(choice.train);
        }
    }
    dispatchEvent(VehicleListProperties::SELECTION_CHANGED);
}

void VehicleList::deSelectAll() {
    for (const Choice& choice : mCheckBoxes)
        choice.box->setButtonState(false);
    mSelectedTrains.clear();
    dispatchEvent(VehicleListProperties::SELECTION_CHANGED);
}

void VehicleList::selectTrains(const Trains& trains) {
    for (const Choice& choice : mCheckBoxes)
        choice.box->setButtonState(false);
    mSelectedTrains.clear();
    // Trains that have no row, cannot be selected or were already named are passed over, so the
    // result can be shorter than the request.
    for (const Ref<Train>& train : trains) {
        const auto choice = std::ranges::find(mCheckBoxes, train, &Choice::train);
        if (choice != mCheckBoxes.end() && isSelectable(*choice) && std::ranges::count(mSelectedTrains, train) == 0) {
            choice->box->setButtonState(true);
            mSelectedTrains.push_back(train);
        }
    }
    dispatchEvent(VehicleListProperties::SELECTION_CHANGED);
}

// Empties the selection without an event. Resetting the options also lets go of the train in
// adoptFromTrain.
void VehicleList::dispose() {
    onDisposeFilterScreen();
    mTrains.clear();
    mSelectedTrains.clear();
    mCheckBoxes.clear();
    mOptions = {};
    // The list box belongs to the host's layout and may already be gone, so it is cleared only
    // while valid.
    if (const Ref<FXListBox> list = std::exchange(mLb, nullptr); list && list->isValid())
        list->clearData();
    RootObject::dispose();
}
