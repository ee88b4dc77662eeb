/*
 * Fills itself from two events that may come in either order: the layout finishing its load and
 * the map controller reporting its cities. Whichever comes second proposes the city with the
 * fewest depots. A choice from the landscape list, the portrait picker, the map or the player
 * search goes through select(), which sets mSelected and decides whether Continue is enabled.
 * Continue registers a depot in mSelected, and success leads on to the avatar screen. Portrait
 * also keeps mPicked, the city on the picker's button, which can differ from mSelected.
 */
#include "screens/startflow/StartFlowCitySelection.h"

#include "platform/text/Unicode.h"
#include "region/RegionStartFlow.h"
#include "region/objects/CityStartFlow.h"
#include "screens/base/Popup.h"
#include "screens/controls/FilterScreen.h"
#include "screens/controls/SearchPopup.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowCreateAvatar.h"
#include "screens/startflow/StartFlowRegionCtrl.h"
#include "screens/startflow/container/StartFlowCityContainer.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXTextInput.h"

#include <algorithm>

namespace {

constexpr const char* CITY_LIST = "mLbResults";
constexpr double CROWDED_ROW_ALPHA = 0.2;
/// In map pixels: in landscape the camera looks a little to the right of the city.
constexpr Point CITY_CAMERA_OFFSET = {450, 0};

} // namespace

StartFlowCitySelection::StartFlowCitySelection() {
    // Listens before the layout is requested, so cities that arrive during the load wait in
    // mCities until onLoadComplete() can show them.
    registerEventListener(StartFlowRegionCtrl::getInstance(), RegionStartFlow::CITIES_READY,
                          {this, &StartFlowCitySelection::onCitiesReady});
    loadXML(isPortrait() ? "startflow/StartFlowCitySelectionMOB.xml" : "startflow/StartFlowCitySelection.xml");
}

void StartFlowCitySelection::onLoadComplete() {
    Screen::onLoadComplete();
    // Taps count from here on, since handling them needs elements of the loaded layout.
    registerEventListener(StartFlowRegionCtrl::getInstance(), RegionStartFlow::CITY_SELECTED,
                          {this, &StartFlowCitySelection::onCityTapped});
    require("mBtContinue")->setText("IDS_PLEASE_SELECT");
    require("mBtContinue")->setEnable(false);
    fillWhenReady();
}

void StartFlowCitySelection::onCitiesReady(Event& event) {
    std::int64_t depots = 0;
    for (const Value& entry : event.getParam().items()) {
        mCities.push_back(entry.as<CityStartFlow>());
        depots += mCities.back()->depots();
    }
    if (mCities.empty())
        return;
    // Sorting precedes the search for the minimum: min_element returns the first of equals, so
    // among cities with equally few depots the first by name is recommended.
    std::ranges::stable_sort(mCities, {}, [](const City& city) { return city->getName(); });
    // Whole-number division drops the fraction: 10, 21 and 30 depots give 61 / 3 = 20. The empty
    // case has returned above, so the divisor is at least 1.
    mAverageDepots = static_cast<int>(depots / std::ssize(mCities));
    mRecommended = *std::ranges::min_element(mCities, {}, [](const City& city) { return city->depots(); });
    fillWhenReady();
}

void StartFlowCitySelection::fillWhenReady() {
    // mRecommended doubles as the sign that cities have arrived. With no cities it stays null and
    // nothing is filled in.
    if (!screenLoaded() || !mRecommended)
        return;
    if (isPortrait())
        pick(mRecommended, labelOf(mRecommended));
    else
        fillList();
}

// The choice

bool StartFlowCitySelection::isCrowded(int depots, int average) {
    // Both margins must be exceeded. With an average of 20 the limits are 30 and 25, so 31 depots
    // are crowded and 30 are not. With an average of 100 they are 110 and 125, so 111 is not
    // crowded but 126 is. Below an average of 40 the fixed margin decides, above it the factor.
    constexpr int SPARE_DEPOTS = 10;
    constexpr double SPARE_FACTOR = 1.25;
    return depots > average + SPARE_DEPOTS && depots > average * SPARE_FACTOR;
}

bool StartFlowCitySelection::isCrowded(const City& city) const {
    return isCrowded(city->depots(), mAverageDepots);
}

std::string StartFlowCitySelection::labelOf(const City& city) const {
    // Having the fewest depots, the recommended city cannot lie above the average, so it needs no
    // test for crowding.
    if (city == mRecommended)
        return city->getName() + " (" + translate("IDS_RECOMMENDED") + ")";
    return isCrowded(city) ? city->getName() + " " + translate("IDS_REGISTER_SELECT_CITY_CROWDED") : city->getName();
}

void StartFlowCitySelection::select(const City& city) {
    mSelected = city;
    // A null city ends the test before rowOf() or isCrowded() would use it. The city must also be
    // visible as the choice: on the picker's button in portrait, as a row of the current list in
    // landscape.
    const bool isShown = city && (isPortrait() ? city == mPicked : rowOf(city) >= 0);
    require("mBtContinue")->setEnable(isShown && !isCrowded(city));
    markSelectedRow();
}

void StartFlowCitySelection::choose(const City& city) {
    // Needs a real city from here on, unlike select(), which takes null to clear the choice.
    select(city);
    centreOn(city);
    require("mBtContinue")->setText(translate("IDS_CONTINUE_WITH_CITY", {city->getName()}));
}

void StartFlowCitySelection::centreOn(const City& city) {
    // The previous highlight is stopped before mHighlighted is overwritten, because that member is
    // the reference needed to stop it.
    if (mHighlighted)
        mHighlighted->stopHighlight(true);
    const Ref<RegionStartFlow> map = StartFlowRegionCtrl::getInstance()->region2D();
    map->setZoom(0);
    if (isPortrait())
        map->centerOnObject(city);
    else
        map->setPos(city->getPosition() + CITY_CAMERA_OFFSET);
    mHighlighted = city;
    city->startHighlight(true, true);
}

void StartFlowCitySelection::onCityTapped(Event& event) {
    const City city = event.getParam().as<CityStartFlow>();
    if (!mRecommended)
        return;
    if (isPortrait())
        return pick(city, city->getName());
    if (!StartFlow::typedText(*this, "mInputSearch").empty())
        require("mInputSearch")->setText("");
    // Rebuilds the full list so that a city left out by a search has a row again. This chooses the
    // recommended city on the way; chooseRowOf() then replaces that choice.
    fillList();
    chooseRowOf(city);
}

// The list, in landscape

void StartFlowCitySelection::fillList() {
    require<FXListBox>(CITY_LIST)->clearData();
    addRow(mRecommended, labelOf(mRecommended));
    for (const City& city : mCities) {
        if (city != mRecommended)
            addRow(city, labelOf(city))->setAlpha(isCrowded(city) ? CROWDED_ROW_ALPHA : 1);
    }
    // Must follow the adding of rows, because select() enables Continue only for a city that
    // rowOf() finds.
    choose(mRecommended);
}

void StartFlowCitySelection::onTextInputChange(FXTextInput& input) {
    if (!mRecommended)
        return;
    if (input.text().empty())
        fillList();
    else
        searchList(unicode::toLowerCase(input.text()));
}

void StartFlowCitySelection::searchList(const std::string& text) {
    const Ref<FXListBox> list = require<FXListBox>(CITY_LIST);
    list->clearData();
    for (const City& city : mCities) {
        // Matches the start of the name, not its middle: "ber" finds Berlin but not Nuremberg. The
        // caller has already put the text in lower case.
        if (unicode::toLowerCase(city->getName()).starts_with(text))
            addRow(city, city->getName());
    }
    if (const auto first = list->getRow(0).as<StartFlowCityContainer>())
        choose(first->city());
}

Ref<StartFlowCityContainer> StartFlowCitySelection::addRow(const City& city, const std::string& label) {
    const auto row = make<StartFlowCityContainer>(createElement<FXRadioButton>("tUIComboboxRowBottom"), city, label);
    require<FXListBox>(CITY_LIST)->addRow(row);
    return row;
}

int StartFlowCitySelection::rowOf(const City& city) const {
    const Ref<FXListBox> list = require<FXListBox>(CITY_LIST);
    for (int index = 0; index < list->getNumRows(); ++index) {
        if (list->getRow(index).as<StartFlowCityContainer>()->city() == city)
            return index;
    }
    return -1;
}

void StartFlowCitySelection::markSelectedRow() {
    if (isPortrait())
        return;
    for (const Ref<FXElement>& element : require<FXListBox>(CITY_LIST)->getRows()) {
        const auto row = element.as<StartFlowCityContainer>();
        row->select(row->city() == mSelected);
    }
}

void StartFlowCitySelection::chooseRowOf(const City& city) {
    const int row = rowOf(city);
    // A city without a row, for instance one left out by the search text, becomes mSelected with
    // Continue disabled, and the map does not move.
    if (row < 0)
        return select(city);
    choose(city);
    require<FXListBox>(CITY_LIST)->focusElementY(row, FXListBox::FOCUS_FRONT);
}

void StartFlowCitySelection::onElementClick(FXElement& element) {
    Screen::onElementClick(element);
    // A row marks itself also when a drag ends on it, which chooses nothing.
    if (!isClosing())
        markSelectedRow();
}

void StartFlowCitySelection::onRadioButtonClick(FXRadioButton& button) {
    choose(button.data().as<CityStartFlow>());
}

// The picker, in portrait

void StartFlowCitySelection::pick(const City& city, const std::string& label) {
    // A crowded city is merely shown on the map; mPicked and mSelected stay as they were.
    if (isCrowded(city))
        return centreOn(city);
    // Set before choose(), since in portrait select() enables Continue only for the city equal to
    // mPicked.
    mPicked = city;
    require("mTextCity")->setText(label);
    choose(city);
}

void StartFlowCitySelection::openPicker() {
    if (!mPicked || (mPicker && !mPicker->isClosing()))
        return;
    const auto itemOf = [](const City& city, const std::string& label, bool disabled) {
        return Value::record({{"label", label}, {"id", city->getID()}, {"disableItem", disabled}});
    };
    // The current pick goes first so that default item 0 is that city, and the loop then leaves it
    // out. Crowded cities are listed but marked as disabled.
    ValueList items = {itemOf(mPicked, mPicked->getName(), false)};
    for (const City& city : mCities) {
        if (city != mPicked)
            items.push_back(itemOf(city, isCrowded(city) ? labelOf(city) : city->getName(), isCrowded(city)));
    }
    const auto picker = make<FilterScreen>();
    picker->setItems(std::move(items));
    picker->setDefaultItem(0);
    picker->addEventListener(FilterScreen::ITEM_IS_CHOSEN, {this, &StartFlowCitySelection::onPicked});
    picker->addEventListener(SCREEN_LOADED, {this, [this] { mPicker->require("mTextTitle")->setText("IDS_SORT"); }});
    // Stored before the picker is added, as the load listener above reaches it through mPicker.
    mPicker = picker;
    addChild(picker);
}

void StartFlowCitySelection::onPicked(Event& event) {
    const City city = cityWithId(event.getParam()["id"].toString());
    pick(city, city->getName());
    mPicker = kill(mPicker);
}

StartFlowCitySelection::City StartFlowCitySelection::cityWithId(const std::string& id) const {
    return StartFlowRegionCtrl::getInstance()->region2D()->getMapObject(id).as<CityStartFlow>();
}

// Starting beside another player

void StartFlowCitySelection::searchPlayer() {
    kill(mPlayerSearch);
    mPlayerSearch = make<SearchPopup>(
        SearchOptions{.serverInterface = "Account", .successCB = {this, &StartFlowCitySelection::onPlayerFound}});
    addChild(mPlayerSearch);
}

void StartFlowCitySelection::onPlayerFound(const SearchEntry& player) {
    // The lambda copies the player, because the reference may be gone by the time the server
    // answers.
    const auto onCard = [this, player](const DataObject& answer) {
        startBeside(player, answer.value[player.id]["homeTown"].toString());
    };
    serverCall("Profile", "getVCard", {Value::list({player.id})}, {this, onCard});
}

void StartFlowCitySelection::startBeside(const SearchEntry& player, const std::string& homeTown) {
    const Ref<FXElement> label = require("mSearchPlayer.mLabel");
    const City city = cityWithId(homeTown);
    // Also takes null, so a player without a known home town clears the choice and disables
    // Continue. In portrait a crowded home town leaves it disabled too, because pick() then
    // returns before choosing.
    select(city);
    if (!city) {
        Popup::showPopup("IDS_WARNING_PLAYER_HAS_NO_HOME_CITY", {.showRedButton = true});
        return label->setText("IDS_SEARCH_PLAYER2");
    }
    if (isPortrait())
        pick(city, city->getName());
    else
        chooseRowOf(city);
    label->setLiteralText(player.label);
}

// Leaving

void StartFlowCitySelection::onButtonClick(FXButton& button) {
    // The Continue branch reads mSelected without a check and relies on select(), which enables
    // that button only for a non-null city.
    if (button.hasName("mBtCity"))
        openPicker();
    else if (button.hasName("mBtSearchPlayer"))
        searchPlayer();
    else if (button.hasName("mBtContinue"))
        serverCall("Depot", "register", {mSelected->getID()}, {this, &StartFlowCitySelection::onDepotRegistered});
    else
        Screen::onButtonClick(button);
}

void StartFlowCitySelection::onDepotRegistered() {
    // Reached through the success callback of the register call, so the step moves on only after
    // the server has accepted the depot.
    StartFlow::setStep(StartFlowState::STATE_AVATAR_CREATION);
    StartFlow::ctrl()->createStartFlowBG();
    StartFlow::show(make<StartFlowCreateAvatar>());
    StartFlowRegionCtrl::close();
}

void StartFlowCitySelection::onClose() {
    StartFlowRegionCtrl::close();
    StartFlow::ctrl()->createStartFlowBG();
    StartFlow::ctrl()->createStartFlowWorldSelection();
}

void StartFlowCitySelection::dispose() {
    mPicker = kill(mPicker);
    mPlayerSearch = kill(mPlayerSearch);
    mCities.clear();
    mRecommended = mSelected = mHighlighted = mPicked = nullptr;
    Screen::dispose();
}
