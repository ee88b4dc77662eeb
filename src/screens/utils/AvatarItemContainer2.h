#pragma once

#include "system/basic/RootObject.h"

class FXElement;
class Item;
class ItemManager2;

/// Fills one cell of a grid of avatar items, an instance of `TEMPLATE`, and reports taps on it. It owns the cell.
class AvatarItemContainer2 final : public RootObject {
public:
    /// Carries the item.
    static constexpr const char* SELECT = "itemSelect";
    static constexpr const char* TEMPLATE = "tUIAvatarItem";

    AvatarItemContainer2(const Ref<FXElement>& cell, const Ref<ItemManager2>& itemManager, const Ref<Item>& item);

    /// The factor by which an item picture of `width` by `height` is drawn in a room of `roomWidth` by `roomHeight`:
    /// shrunk to fit, never enlarged.
    static double pictureScale(double width, double height, double roomWidth, double roomHeight);

    const Ref<Item>& item() const { return mItem; }
    void dispose() override;

private:
    void showPicture();

    Ref<FXElement> mCell;
    Ref<Item> mItem;
};
