#pragma once

#include "manager/profile/Item.h"
#include "system/basic/RootObject.h"

/// The model behind a player's avatar: the shop's items, those owned, the saved outfit and the one being tried on.
/// There is one `Item` object for each id. Its events, `CoreEvents::USER_ITEM_BOUGHT` too, are dispatched on itself.
class ItemManager2 final : public RootObject {
public:
    static constexpr const char* READY = "itemManagerReady";
    /// Carries the new gender.
    static constexpr const char* GENDER_CHANGED = "genderChanged";
    static constexpr const char* ITEM_CHANGED = "itemChanged";
    static constexpr const char* SAVE = "itemsSaved";
    /// For the type or era of a look-up.
    static constexpr int ANY = -1;

    explicit ItemManager2(std::string userID) : mUserID(std::move(userID)) {}

    /// Its arguments are ignored: the manager announces itself with `READY`.
    void init(const Value& /*data*/ = {}, const Callback<>& /*onReady*/ = {}) { load(); }
    /// Loads the items and then the saved outfit.
    void load();
    void loadUserItems();
    bool ready() const { return mReady; }

    ItemList availableShopItems() const;
    const ItemList& allShopItems() const { return mShopItems; }
    const ItemList& ownItems() const { return mOwnItems; }
    bool owns(const Ref<Item>& item) const;
    Ref<Item> getItemByID(std::string_view id) const;
    // These give the items of the current gender, up to and including `era`.
    ItemList getShopItemsByType(int type = ANY, int era = ANY, bool availableOnly = true) const;
    ItemList getOwnItemsByType(int type = ANY, int era = ANY) const;
    ItemList getAvailableItemsByType(int type = ANY, int era = ANY) const;

    /// 0 until it is known.
    int gender() const { return mGender; }
    /// A change undresses the avatar.
    void setGender(int gender);

    const Outfit& dressedItems() const { return mDressedItems; }
    /// The outfit that is saved on the server.
    const Outfit& getUserItems() const { return mUserItems; }
    void dress(const Ref<Item>& item);
    void clear(int type);
    void clearAll();
    /// Dresses the saved items again.
    void reset();
    /// Saves the changed items one by one and ends in `SAVE`, unless a call fails.
    void save();
    /// `onBought` runs once the server has sold it.
    void buy(const Ref<Item>& item, const Callback<>& onBought = {});

    void dispose() override;

private:
    void onShop(const DataObject& answer);
    void onUserItems(const DataObject& answer);
    void saveNext();
    ItemList filter(ItemList items, int type, int era) const;

    std::string mUserID;
    bool mReady = false;
    int mGender = 0;
    ItemList mShopItems;
    ItemList mOwnItems;
    Outfit mUserItems;
    Outfit mDressedItems;
    ItemList mItemsToSave;
};
