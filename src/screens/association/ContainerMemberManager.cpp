/*
 * Puts the rows of a title's group into descending prestige order inside the shared list box.
 * setContainers registers a group, setVCard collects prestige for the users in it, and the card
 * that makes both counts equal starts sortGroup. The list box and the groups have to be set before
 * the cards arrive, because a card for an unknown title is dropped.
 */
#include "screens/association/ContainerMemberManager.h"

#include "base/Teardown.h"
#include "enums/vestrel/CorporationTitles.h"
#include "manager/vcard/VCard.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>

Ref<ContainerMemberManager> ContainerMemberManager::getInstance() {
    return Singleton<ContainerMemberManager>::instance();
}

void ContainerMemberManager::reset() {
    mContainersDict.clear();
    mVCardsDict.clear();
    mSorted.clear();
}

// Replaces only the row list. Cards already collected and the sorted mark stay, so a refill needs
// reset() first.
void ContainerMemberManager::setContainers(int title, const std::shared_ptr<std::vector<Ref<FXElement>>>& rows) {
    mContainersDict[title] = rows;
}

void ContainerMemberManager::setVCard(int title, const VCard& card) {
    setVCard(title, card.getID(), card.getPrestige());
}

void ContainerMemberManager::setVCard(int title, const std::string& userID, double prestige) {
    const auto group = mContainersDict.find(title);
    if (group == mContainersDict.end())
        return;
    // Rows of other lists report here too; only the members tab's own rows count.
    const auto isRow = [&](const Ref<FXElement>& row) { return row->data()["userID"].toString() == userID; };
    if (std::ranges::none_of(*group->second, isRow))
        return;
    std::vector<Card>& cards = mVCardsDict[title];
    cards.push_back({userID, prestige});
    // Sorted once, when the group is complete; a card that comes later sorts nothing.
    if (cards.size() == group->second->size() && title != CorporationTitles::LEADER && mSorted.insert(title).second)
        sortGroup(*group->second, cards);
}

void ContainerMemberManager::sortGroup(const std::vector<Ref<FXElement>>& rows, const std::vector<Card>& cards) {
    // The title is already marked as sorted here, so without a list box the group keeps its order
    // until the next reset.
    if (!mParentLB || rows.empty())
        return;
    std::vector<Card> ordered = cards;
    // Highest prestige first; equal values stay in the order in which their cards came.
    std::ranges::stable_sort(ordered, std::greater(), &Card::prestige);
    // Finds the group's topmost row, starting from a value that no index reaches.
    int first = mParentLB->getNumRows();
    for (const Ref<FXElement>& row : rows) {
        if (const int index = mParentLB->getRowIndex(row); index >= 0)
            first = std::min(first, index);
    }
    // Fills the slots from the top, so a row still to be placed lies below its slot and removing
    // it doesn't shift that slot. With A 10, B 30, C 20 from index 4, B moves from 5 to 4, then C
    // from 6 to 5, and A is already at 6.
    for (int k = 0; k < std::ssize(ordered); ++k) {
        const auto row = std::ranges::find_if(
            rows, [&](const Ref<FXElement>& each) { return each->data()["userID"].toString() == ordered[k].userID; });
        if (row == rows.end())
            continue;
        const int index = mParentLB->getRowIndex(*row);
        if (index < 0 || index == first + k)
            continue;
        const Ref<FXElement> moved = *row;
        mParentLB->removeRow(index);
        mParentLB->addRowAt(moved, first + k);
    }
}

void ContainerMemberManager::dispose() {
    mParentLB = nullptr;
    reset();
    RootObject::dispose();
}
