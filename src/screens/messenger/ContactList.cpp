/*
 * Rebuilds the contact list from the connected cities, the association and the friend manager's
 * records. updateList() empties the list, makes the rows of each group and passes them to
 * addGroup(), which puts a heading before them and, where asked, a "+" button after them. The
 * order of the addGroup() calls is the order on screen. users() later reads the player groups back
 * from the stored content.
 */
#include "screens/messenger/ContactList.h"

#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/FriendManager.h"
#include "manager/core/Core.h"
#include "region/RegionUtils.h"
#include "region/objects/City.h"
#include "screens/messenger/ContactContainers.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"

#include <algorithm>

namespace {

constexpr const char* PLAYER_GROUPS[] = {"mBtFriends", "mBtWatchlist", "mBtIgnorelist"};

/// Lowest prestige first, as the cards know it when the list is built.
std::vector<Ref<FriendData>> byPrestige(const FriendManager::Records& records) {
    std::vector<Ref<FriendData>> sorted;
    for (const auto& [id, record] : records) {
        // A record under the nil id stands for no player and gets no row.
        if (id != NIL_GUID)
            sorted.push_back(record);
    }
    // The sort is stable, so equal prestige keeps the order of the records: 50, 10, 50 becomes 10
    // and then the two 50s as they came.
    std::ranges::stable_sort(sorted, std::less(), [](const Ref<FriendData>& record) { return record->Prestige(); });
    return sorted;
}

} // namespace

ContactList::ContactList(const Ref<FXListBox>& list, const FXScreen& screen, bool tabMode)
    : AbstractContacts(list, screen), mTabMode(tabMode) {}

void ContactList::onCreate() {
    AbstractContacts::onCreate();
    mLb->setAllowSameSelection(true);
    updateList();
}

void ContactList::updateList() {
    clear();
    std::vector<Ref<FXElement>> cities;
    for (const Ref<City>& city : RegionUtils::getConnectedCities())
        cities.push_back(make<ContactCityContainer>(screen(), *city));
    addGroup("mBtForums", "IDS_CONNECTED_CITIES", std::move(cities), true, nullptr);

    const auto association = core()->corporationManager();
    if (association->hasCorporation())
        addGroup("mBtAssociation", "IDS_CORPORATION",
                 {make<ContactAssociationContainer>(screen(), association->getID())}, true, nullptr);

    const auto friends = core()->friendManager();
    const auto playerRows = [this](const FriendManager::Records& records) {
        std::vector<Ref<FXElement>> rows;
        for (const Ref<FriendData>& record : byPrestige(records))
            rows.push_back(make<ContactFriendContainer>(screen(), record));
        return rows;
    };
    std::vector<Ref<FXElement>> rows = playerRows(friends->getFriends());
    // The rows are passed as a copy on purpose: the same call also tests whether they are empty,
    // and C++ does not fix the order in which arguments are evaluated, so moving them could empty
    // the vector before the test.
    addGroup("mBtFriends", "IDS_FRIENDLIST", rows, mTabMode || !rows.empty(), mTabMode ? "mBtAddFriend" : nullptr);
    rows = playerRows(friends->getObserved());
    addGroup("mBtWatchlist", "IDS_OBSERVATION_LIST", rows, mTabMode || !rows.empty(),
             mTabMode ? "mBtAddWatch" : nullptr);
    if (mTabMode)
        addGroup("mBtIgnorelist", "IDS_IGNORE_LIST", playerRows(friends->getIgnoredUsers()), true, "mBtIgnoreWatch");
    // Measured once, after the last group has been added.
    mLb->updateSize();
}

void ContactList::addGroup(const std::string& name, const std::string& label, std::vector<Ref<FXElement>> rows,
                           bool shown, const char* addButton) {
    if (!shown) {
        // Rows of a group left out never reach the list, so they are disposed of here.
        for (const Ref<FXElement>& row : rows)
            row->dispose();
        return;
    }
    // Taken before the heading is added, and the 1 accounts for the heading itself: with 4 rows in
    // the list, the group's entries start at index 5.
    const int firstRow = mLb->getNumRows() + 1;
    addHeading(createListBtn(label, name, Value::record({{"expand", true}, {"idx", firstRow}})));
    for (const Ref<FXElement>& row : rows)
        addToGroup(name, row);
    // Added last and to the same group, so the button opens and closes with the rows and also
    // turns up in users().
    if (addButton) {
        addToGroup(name, createAddBtn("", addButton));
    }
}

std::vector<Ref<FXElement>> ContactList::users() const {
    std::vector<Ref<FXElement>> rows;
    for (const char* group : PLAYER_GROUPS) {
        // A group that was left out has no entry and is skipped.
        if (const auto found = mContent.find(group); found != mContent.end())
            rows.insert(rows.end(), found->second.begin(), found->second.end());
    }
    return rows;
}
