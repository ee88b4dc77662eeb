/*
 * Holds the avatar shop, the player's own items, the outfit saved on the server and the one being
 * tried on. Loading is a chain: `load` asks for the shop, its answer asks for the saved outfit,
 * and that answer dresses the avatar and sends `READY`. Dressing changes only the local outfit
 * until `save` sends the differences, one item after another. Lists handed out by type are limited
 * to the current gender.
 */
#include "manager/profile/ItemManager2.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/IDialogs.h"
#include "manager/quest/QuestSteps.h"
#include "system/network/DataObject.h"

#include <algorithm>

namespace {

bool holdsItem(const ItemList& items, const Ref<Item>& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

void ItemManager2::load() {
    mReady = false;
    mShopItems.clear();
    mOwnItems.clear();
    serverCall("Character", "getShop", {}, {this, &ItemManager2::onShop});
}

void ItemManager2::onShop(const DataObject& answer) {
    for (const Value& data : answer.value["releasedItems"].items())
        mShopItems.push_back(Item::fromServerItemData(data));
    for (const Value& data : answer.value["ownItems"].items()) {
        // An owned item that is also in the shop uses the shop's object. `holdsItem` compares
        // references, so a second object with the same id would count as not owned and appear
        // twice in `getAvailableItemsByType`.
        const Ref<Item> released = getItemByID(data["ID"].toString());
        mOwnItems.push_back(released ? released : Item::fromServerItemData(data));
    }
    // A player without any item is given those that cost nothing, in reverse shop order.
    if (mOwnItems.empty()) {
        std::copy_if(mShopItems.rbegin(), mShopItems.rend(), std::back_inserter(mOwnItems),
                     [](const Ref<Item>& item) { return item->price() == 0; });
    }
    loadUserItems();
}

void ItemManager2::loadUserItems() {
    serverCall("Character", "get", {mUserID}, {this, &ItemManager2::onUserItems});
}

void ItemManager2::onUserItems(const DataObject& answer) {
    for (const Value& entry : answer.value.items()) {
        // An id found in neither list is skipped. This is why the shop has to be loaded before the
        // outfit.
        if (const Ref<Item> item = getItemByID(entry["item_id"].toString())) {
            mUserItems[item->type()] = item;
            mGender = item->gender();
        }
    }
    // Dresses the saved outfit before `READY`, so listeners of that event find it complete. Each
    // item dressed here already sends its own `ITEM_CHANGED`.
    reset();
    mReady = true;
    dispatchEvent(READY);
}

ItemList ItemManager2::availableShopItems() const {
    ItemList items = mShopItems;
    std::erase_if(items, [](const Ref<Item>& item) { return !item->isAvailable(); });
    return items;
}

bool ItemManager2::owns(const Ref<Item>& item) const {
    return holdsItem(mOwnItems, item);
}

Ref<Item> ItemManager2::getItemByID(std::string_view id) const {
    for (const ItemList* items : {&mShopItems, &mOwnItems}) {
        for (const Ref<Item>& item : *items) {
            if (item->rawID() == id)
                return item;
        }
    }
    return nullptr;
}

ItemList ItemManager2::filter(ItemList items, int type, int era) const {
    std::erase_if(items, [&](const Ref<Item>& item) {
        // The era is an upper limit, not a match: era 3 keeps items of eras 1 to 3. `ANY` switches
        // off the test for type or era, but the gender is checked in every case.
        return item->gender() != mGender || (type != ANY && item->type() != type) || (era != ANY && item->era() > era);
    });
    return items;
}

ItemList ItemManager2::getShopItemsByType(int type, int era, bool availableOnly) const {
    return filter(availableOnly ? availableShopItems() : mShopItems, type, era);
}

ItemList ItemManager2::getOwnItemsByType(int type, int era) const {
    return filter(mOwnItems, type, era);
}

ItemList ItemManager2::getAvailableItemsByType(int type, int era) const {
    ItemList items = availableShopItems();
    for (const Ref<Item>& own : mOwnItems) {
        if (!holdsItem(items, own))
            items.push_back(own);
    }
    return filter(std::move(items), type, era);
}

void ItemManager2::setGender(int gender) {
    // Stops here for the same gender, since going on would undress the avatar.
    if (gender == mGender)
        return;
    // Set before the event, so that listeners who fetch lists get those of the new gender. The
    // outfit is cleared only after it, as its items belong to the old one.
    mGender = gender;
    dispatchEvent(GENDER_CHANGED, gender);
    clearAll();
}

void ItemManager2::dress(const Ref<Item>& item) {
    mDressedItems[item->type()] = item;
    dispatchEvent(ITEM_CHANGED);
}

void ItemManager2::clear(int type) {
    mDressedItems.erase(type);
    dispatchEvent(ITEM_CHANGED);
}

void ItemManager2::clearAll() {
    mDressedItems.clear();
    dispatchEvent(ITEM_CHANGED);
}

void ItemManager2::reset() {
    // Loops over a copy, because `dress` sends an event on each pass and a listener that changed
    // `mUserItems` would otherwise upset the loop.
    for (const auto& [type, item] : Outfit(mUserItems))
        dress(item);
}

void ItemManager2::save() {
    mItemsToSave.clear();
    for (const auto& [type, item] : mDressedItems) {
        const auto saved = mUserItems.find(type);
        // Compared by id, so an item that is already saved for its type costs no call.
        if (saved == mUserItems.end() || saved->second->rawID() != item->rawID())
            mItemsToSave.push_back(item);
    }
    saveNext();
}

// Sends one item and calls itself from the answer until the list is empty; only then does `SAVE`
// go out, which is at once when nothing differs. Items leave from the back: with types 3 and 6
// changed, 6 is sent first.
void ItemManager2::saveNext() {
    if (mItemsToSave.empty()) {
        dispatchEvent(SAVE);
        return;
    }
    const Ref<Item> item = mItemsToSave.back();
    mItemsToSave.pop_back();
    const auto onSaved = [this, item] {
        // Recorded only after the server's answer, so `mUserItems` stays what `reset` can return
        // to.
        mUserItems[item->type()] = item;
        saveNext();
    };
    serverCall("Character", "useItem", {item->type(), item->rawID()}, {this, onSaved});
}

void ItemManager2::buy(const Ref<Item>& item, const Callback<>& onSold) {
    const auto onBought = [this, item, onSold](const DataObject& answer) {
        // An answer that is no yes leaves the item unbought: the server would refuse to dress it.
        if (!answer.saysYes()) {
            // Puts the saved items back on, since the avatar may be wearing the one that was not
            // sold.
            reset();
            dialogs().showPopupInfo(Core::getErrorMessage(0));
            return;
        }
        // Added before the callback and the event, so that `owns` is already true for whoever
        // reacts to them.
        mOwnItems.push_back(item);
        onSold();
        dispatchEvent(CoreEvents::USER_ITEM_BOUGHT, item);
        QuestSteps::report(QuestSteps::ITEM_BOUGHT);
    };
    serverCall("Character", "buyItem", {item->rawID()}, {this, onBought}, {this, &ItemManager2::reset});
}

void ItemManager2::dispose() {
    mShopItems.clear();
    mOwnItems.clear();
    mUserItems.clear();
    mDressedItems.clear();
    mItemsToSave.clear();
    RootObject::dispose();
}
