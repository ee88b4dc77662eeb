#pragma once

#include "screens/base/AbstractTab.h"

class AvatarItemContainer2;
class AvatarWidget2;
class FXButton;
class Item;
class ItemManager2;

/// The page of the own profile where the player dresses the avatar: items of one type are tried on in a preview, and
/// then worn if owned or bought with gold or an item coupon. What is only tried on is taken off when the page closes.
class ProfileTabAvatar final : public AbstractTab {
public:
    explicit ProfileTabAvatar(const Ref<Screen>& screenContainer,
                              std::string screenFile = orientedLayout("ProfileTabAvatar"),
                              std::string marker = DEFAULT_MARKER);
    ~ProfileTabAvatar() override;

    void onRadioButtonClick(FXRadioButton& button) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void selectType(const Ref<FXButton>& button);
    void fillItems(int type);
    void releaseRows();
    void onItemSelect(Event& event);
    void updateButtons();
    void showBuyButton(const Item& item);
    void buy();
    void onBuyConfirmed(int gold);

    void onItemBought();
    void onItemsSaved();
    void onGenderChanged();

    Ref<ItemManager2> mItemManager;
    Ref<AvatarWidget2> mAvatar;
    std::vector<Ref<AvatarItemContainer2>> mRows;
    Ref<FXButton> mSelectedTypeButton;
    Ref<Item> mSelectedItem;
};
