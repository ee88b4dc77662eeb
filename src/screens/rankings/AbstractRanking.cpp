/*
 * Holds what ranking tabs share: a paged list, jumps to an entry or page, and a filter menu.
 * createList must come first, as it builds the controllers the rest works with. Records then
 * arrive at onRecords and go on to onRows, while showRows puts finished rows into the list box.
 * mFocusID carries the entry to centre from the request for a page to the display of its rows.
 * dispose clears the controllers, and onRecords and the searches test mListCtrl so that late calls
 * do nothing.
 */
#include "screens/rankings/AbstractRanking.h"

#include "manager/core/Core.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/profile/ProfileManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/controls/AutoComplete.h"
#include "screens/controls/FilterScreen.h"
#include "screens/lists/ListCtrl.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/utils/ListNotice.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr const char* CITY_ICON = "Icons/IcoCity-64";

} // namespace

AbstractRanking::AbstractRanking(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker)
    : AbstractTab(screenContainer, std::move(screenFile), std::move(marker)) {}

AbstractRanking::~AbstractRanking() = default;

void AbstractRanking::createList(std::string_view listBoxName, RankingPositionCtrl::State state,
                                 const std::string& preselectedID, bool useLocationButton) {
    mBtFilter = require<FXButton>("mBtFilter");
    mLbRanking = require<FXListBox>(listBoxName);
    mLbRanking->setAllowSelection(true);
    mLbRanking->setAllowSameSelection(true);
    mRankingPositionCtrl =
        make<RankingPositionCtrl>(RankingCtrl::RowCallback{this, &AbstractRanking::onRecords}, state, preselectedID);
    // Made second, as it takes the position controller just built.
    mListCtrl = make<ListCtrl>(mLbRanking, mRankingPositionCtrl, useLocationButton);
    // The first page shown is searched for the preselected entry, just as after a jump.
    mFocusID = preselectedID;
}

void AbstractRanking::applyFilter(RankingPositionCtrl::ServerInterface source, int filter, ValueList parameters) {
    mListCtrl->reset();
    // A page number of the old results means nothing under the new filter, so paging starts again
    // at 0 before the filter is set.
    mRankingPositionCtrl->setCurPage(0);
    mRankingPositionCtrl->setFilter(source, filter, std::move(parameters));
}

void AbstractRanking::onRecords(const ValueList& records) {
    // An answer for a tab that has closed meanwhile.
    if (isClosing() || !mListCtrl)
        return;
    onRows(records);
}

// `rowIDs` runs parallel to `rows`, entry for entry. The notice appears only if a text is given
// and the list is still empty after the page was added.
void AbstractRanking::showRows(const std::vector<Ref<FXElement>>& rows, std::string_view emptyText,
                               const std::vector<std::string>& rowIDs) {
    mListCtrl->showPage(rows);
    focusRow(rows, rowIDs);
    if (emptyText.empty() || mListCtrl->listLength() > 0)
        return;
    const Ref<FXElement> notice = emptyListNotice(*this, emptyText);
    mLbRanking->addRow(notice);
}

void AbstractRanking::focusRow(const std::vector<Ref<FXElement>>& rows, const std::vector<std::string>& rowIDs) {
    // Only the page that a jump loaded holds the entry; any other page ends the wait for it.
    const std::string id = std::exchange(mFocusID, {});
    // The position in rowIDs leads to the row element, and the list box is then asked for that
    // element's own index: with IDs a, b, c and b wanted, rows[1] is looked up. IDs beyond the end
    // of `rows` are ignored.
    const auto found = std::ranges::find(rowIDs, id);
    if (id.empty() || found == rowIDs.end() || found - rowIDs.begin() >= std::ssize(rows))
        return;
    if (const int index = mLbRanking->getRowIndex(rows[size_t(found - rowIDs.begin())]); index >= 0)
        mLbRanking->focusElementY(index, FXListBox::FOCUS_CENTER);
}

void AbstractRanking::searchByResult(const SearchEntry& data) {
    if (!mListCtrl)
        return;
    // Set before the request, so that focusRow knows the entry whenever the answer comes.
    mFocusID = data.id;
    showOverall();
    mListCtrl->reset();
    mRankingPositionCtrl->onSearchById(data.id);
}

void AbstractRanking::searchByPage(int page) {
    if (!mListCtrl)
        return;
    // mFocusID stays untouched here, since a page number names no entry to centre.
    showOverall();
    mListCtrl->reset();
    mRankingPositionCtrl->onSearchByPage(page);
}

// A name, such as a city's, must appear literally, while other labels may be text keys like
// IDS_RESS_007.
void AbstractRanking::setFilterLabel(const std::string& label, bool isName) {
    if (!mBtFilter)
        return;
    const Ref<FXElement> text = mBtFilter->require("mLabel");
    if (isName)
        text->setLiteralText(label);
    else
        text->setText(label);
}

void AbstractRanking::onButtonClick(FXButton& button) {
    if (button.hasName("mBtOwnPosition") && mRankingPositionCtrl)
        mFocusID = mRankingPositionCtrl->ownID();
    if (button.hasName("mBtFilter") || !mListCtrl || !mListCtrl->navigate(button.name()))
        AbstractTab::onButtonClick(button);
}

void AbstractRanking::onListBoxChange(FXListBox& list) {
    if (&list == mLbRanking.get())
        onRowSelected(list.getSelectedRow());
}

void AbstractRanking::openDetails(const Ref<FXScreen>& details) {
    const Ref<Screen> rankings = getScreenContainer();
    // Without a container, or with details that are not a Screen, nothing opens.
    if (const auto screen = details.as<Screen>(); screen && rankings)
        addSubScreen(screen, rankings);
}

void AbstractRanking::openProfile(const std::string& userID) {
    openDetails(FeatureScreens::profile(userID));
}

void AbstractRanking::openFilterMenu(int item, int child) {
    // One menu at a time. Both closeFilterMenu and onMenuDisposed empty mFilterScreen, or this
    // test would block every later opening.
    if (mFilterScreen)
        return;
    mFilterScreen = make<FilterScreen>();
    mFilterScreen->setItems(mFilterItems);
    mFilterScreen->setDefaultItem(item, child);
    registerEventListener(mFilterScreen, FilterScreen::ITEM_IS_CHOSEN, {this, &AbstractRanking::onMenuChoice});
    registerEventListener(mFilterScreen, FXPropertyContainer::DISPOSE_EVENT, {this, &AbstractRanking::onMenuDisposed});
    // Over the whole screen, whose title bar and search it covers.
    if (const Ref<Screen> rankings = getScreenContainer())
        rankings->addChild(mFilterScreen);
    else
        addChild(mFilterScreen);
}

void AbstractRanking::onMenuChoice(Event& event) {
    // The choice is handled first, while the menu that sent it is still in place.
    onFilterChosen(event.getParam());
    closeFilterMenu();
}

void AbstractRanking::closeFilterMenu() {
    // The member is emptied and the listeners are released before the kill, so the menu's dispose
    // event does not come back to onMenuDisposed. A second call finds null and does nothing.
    if (const Ref<FilterScreen> menu = std::exchange(mFilterScreen, nullptr)) {
        releaseEventListeners(menu);
        kill(menu);
    }
}

// For a menu that goes away by itself: it is already being disposed of, so it is only let go, not
// killed.
void AbstractRanking::onMenuDisposed(Event&) {
    if (const Ref<FilterScreen> menu = std::exchange(mFilterScreen, nullptr))
        releaseEventListeners(menu);
}

// For item types 1, 4, 7, type 4 gives 1. An unknown type gives 0, just like the first item.
int AbstractRanking::itemIndexOfType(int type) const {
    for (int index = 0; const Value& item : mFilterItems) {
        if (item["type"].toInt() == type)
            return index;
        ++index;
    }
    return 0;
}

// The home town comes first, marked and without asking isListed; the loop then skips it to avoid a
// duplicate. With cities A, B, C, home B and C not listed, the result is B, A.
ValueList AbstractRanking::cityItems(int type, const std::function<bool(const std::string&)>& isMarked,
                                     const std::function<bool(const std::string&)>& isListed) const {
    const std::string homeTown = core()->profileManager()->getLocationID();
    const auto item = [type](const City& city, bool marked) {
        Value entry =
            Value::record({{"label", city.getName()}, {"isName", true}, {"type", type}, {"ID", city.getID()}});
        if (marked)
            entry.set("extraIcon", CITY_ICON);
        return entry;
    };
    ValueList items;
    const auto& cities = core()->objectManager()->getCitiesSortByType(0);
    if (const auto home = std::ranges::find(cities, homeTown, &City::getID); home != cities.end())
        items.push_back(item(**home, true));
    for (const Ref<City>& city : cities) {
        if (city->getID() != homeTown && isListed(city->getID()))
            items.push_back(item(*city, isMarked(city->getID())));
    }
    return items;
}

ValueList AbstractRanking::goodsItems(int type) {
    ValueList items;
    for (const int good : core()->objectManager()->producedResources()) {
        // The key is padded to three digits: good 7 gives IDS_RESS_007. Unlike a city, the item
        // has no isName, as its label is a key.
        items.push_back(Value::record({{"label", fmt::format("IDS_RESS_{:03}", good)},
                                       {"type", type},
                                       {"ID", good},
                                       {"extraIcon", ResourceUtil::getIconName(good)}}));
    }
    return items;
}

void AbstractRanking::dispose() {
    mRankingPositionCtrl = kill(mRankingPositionCtrl);
    // Also releases the menu's listeners, which point to this tab, before the base class is
    // disposed of.
    closeFilterMenu();
    mListCtrl = kill(mListCtrl);
    mLbRanking = nullptr;
    mBtFilter = nullptr;
    mFilterItems.clear();
    AbstractTab::dispose();
}
