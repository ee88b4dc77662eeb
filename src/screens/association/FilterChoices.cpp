/*
 * Keeps the current search filters and shows them on the owner's buttons. A press on a filter
 * button opens a FilterScreen, whose events come back to onEntry and onChosen, which store the
 * index and ID and update the button's text. Only one list is open at a time, and mOpenFor tells
 * the shared handlers which filter it belongs to. reset() has to run once the owner's elements
 * exist, since it writes to them.
 */
#include "screens/association/FilterChoices.h"

#include "screens/association/Filter.h"
#include "screens/controls/FilterScreen.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/UI/fxUI/FXSwitch.h"

namespace {

constexpr const char* CITY_BUTTON = "mBtCity";
constexpr const char* NATIONALITY_BUTTON = "mBtNationality";

} // namespace

FilterChoices::FilterChoices(const Ref<FXScreen>& owner) : mOwner(owner) {}

// Does nothing once the owner is gone.
void FilterChoices::reset() {
    const Ref<FXScreen> owner = mOwner.lock();
    if (!owner)
        return;
    const Ref<Filter> lists = Filter::getInstance();
    mSwitchFlag = true;
    // Falls back to "All" when there is no town: with one entry min(1, 0) gives 0, with two or
    // more it gives 1.
    mTownIndex = std::min<int>(Filter::HOME_TOWN_INDEX, std::ssize(lists->citiesData()) - 1);
    mCountryIndex = Filter::ALL_INDEX;
    mTownID = lists->citiesData()[mTownIndex]["ID"].toString();
    mCountryID = lists->countriesData()[mCountryIndex]["ID"].toInt();
    owner->require<FXSwitch>("mSwitchSearching")->setSwitchState(true);
    showChoice(CITY_BUTTON, lists->citiesData(), mTownIndex);
    showChoice(NATIONALITY_BUTTON, lists->countriesData(), mCountryIndex);
}

void FilterChoices::showChoice(const char* button, const ValueList& entries, int index) {
    if (const Ref<FXScreen> owner = mOwner.lock())
        owner->require(std::string(button) + ".mText")->setLiteralText(entries[index]["label"].toString());
}

bool FilterChoices::onButtonClick(const FXButton& button, const Ref<FXScreen>& host) {
    const bool isCity = button.hasName(CITY_BUTTON);
    if (!isCity && !button.hasName(NATIONALITY_BUTTON))
        return false;
    // The press still counts as handled, so the caller doesn't treat it as some other button.
    if (mList)
        return true;
    const Ref<Filter> lists = Filter::getInstance();
    mOpenFor = button.name();
    mList = make<FilterScreen>(FilterScreen::TEXT_MODE);
    mList->setItems(isCity ? lists->citiesData() : lists->countriesData());
    // Starts the list at the current choice, which is why the indexes are kept beside the IDs.
    mList->setDefaultItem(isCity ? mTownIndex : mCountryIndex);
    registerEventListener(mList, FilterScreen::ITEM_IS_CHOSEN, {this, &FilterChoices::onChosen});
    // This event takes over the entry but leaves the list open; ITEM_IS_CHOSEN also closes it.
    registerEventListener(mList, FilterScreen::SUBMENU_IS_OPEN, {this, &FilterChoices::onEntry});
    registerEventListener(mList, FilterScreen::DISPOSE_EVENT, {this, [this] { closeList(); }});
    host->addChild(mList);
    return true;
}

bool FilterChoices::onSwitchClick(const FXSwitch& element) {
    if (!element.hasName("mSwitchSearching"))
        return false;
    mSwitchFlag = element.getSwitchState();
    return true;
}

// The entry carries its position as "idx" and its search value as "ID". Town IDs are kept as
// strings, country IDs as integers.
void FilterChoices::onEntry(Event& event) {
    const Value entry = event.getParam();
    const int index = entry["idx"].toInt();
    const Ref<Filter> lists = Filter::getInstance();
    if (mOpenFor == CITY_BUTTON) {
        mTownIndex = index;
        mTownID = entry["ID"].toString();
        showChoice(CITY_BUTTON, lists->citiesData(), index);
    } else {
        mCountryIndex = index;
        mCountryID = entry["ID"].toInt();
        showChoice(NATIONALITY_BUTTON, lists->countriesData(), index);
    }
}

void FilterChoices::onChosen(Event& event) {
    // Must come before closeList(), which clears mOpenFor; with that empty, a chosen town would be
    // stored as a country.
    onEntry(event);
    closeList();
}

void FilterChoices::closeList() {
    // mList is emptied before the list is killed, so a nested call finds nothing left to close.
    if (const Ref<FilterScreen> list = std::exchange(mList, nullptr)) {
        releaseEventListeners(list);
        kill(list);
    }
    mOpenFor.clear();
}

void FilterChoices::dispose() {
    closeList();
    Filter::release();
    RootObject::dispose();
}
