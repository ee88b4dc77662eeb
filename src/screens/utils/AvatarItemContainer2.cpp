/*
 * Dresses a ready-made cell with an item's era, level and lock icons, picture and worn mark. The
 * constructor does all of it once; afterwards just the worn mark changes, each time the item
 * manager reports ITEM_CHANGED. A tap on the cell is passed on as SELECT with the item.
 */
#include "screens/utils/AvatarItemContainer2.h"

#include "manager/profile/AvatarWidget2.h"
#include "manager/profile/ItemManager2.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"

#include <algorithm>

namespace {

// Taken off the cell's width in full and off its height by half: a cell of 135 by 97.5 leaves 100
// by 80 for the picture.
constexpr double CELL_PADDING = 35;

} // namespace

AvatarItemContainer2::AvatarItemContainer2(const Ref<FXElement>& cell, const Ref<ItemManager2>& itemManager,
                                           const Ref<Item>& item)
    : mCell(cell), mItem(item) {
    cell->calcTemplate();
    const Ref<FXElement> era = cell->require("tUILabelHintBold");
    era->setText(std::to_string(item->era()));
    era->setVisible(true);
    cell->require("mSkin")->setVisible(true);
    cell->require("mIcoLevel")->setVisible(item->type() != Item::TYPE_BODY);
    cell->require("mIcoLocked")->setVisible(!itemManager->owns(item));
    showPicture();
    registerEventListener(cell, FXButton::BUTTON_UP, {this, [this] { dispatchEvent(SELECT, mItem); }});
    // The item being worn or tried on is marked, and follows every change of what is worn.
    const auto showWorn = [this, manager = itemManager.get()] {
        // The worn items are keyed by type, so the cell compares its item with the one worn in the
        // same place. No entry for the type leaves the button unpressed.
        const auto worn = manager->dressedItems().find(mItem->type());
        const auto button = mCell.as<FXButton>();
        if (!button)
            return;
        button->setPressed(worn != manager->dressedItems().end() && worn->second == mItem);
        button->updateState();
    };
    showWorn();
    registerEventListener(itemManager, ItemManager2::ITEM_CHANGED, {this, showWorn});
}

// One factor serves both sides, so the proportions stay. A picture of 200 by 100 in a room of 100
// by 80 gets the smallest of 1, 0.5 and 0.8 and is drawn at 100 by 50; one of 50 by 50 stays at 1.
// Width and height must be above zero.
double AvatarItemContainer2::pictureScale(double width, double height, double roomWidth, double roomHeight) {
    return std::min({1.0, roomWidth / width, roomHeight / height});
}

void AvatarItemContainer2::showPicture() {
    const Ref<FXImage> icon = mCell->require<FXImage>("mIcon");
    icon->setVisible(true);
    const Ref<Texture> layer = AvatarWidget2::layerOf(*mItem);
    // An item that stands for wearing nothing has an empty layer; its cell keeps the template's symbol.
    if (!layer || layer->content().width <= 1)
        return;

    // The picture is cut to the layer's content area, so empty margins around it do not make it
    // smaller.
    const Rect area = layer->content();
    const double availableWidth = mCell->width() - CELL_PADDING;
    const double availableHeight = mCell->height() - CELL_PADDING / 2;
    const double scale = pictureScale(area.width, area.height, availableWidth, availableHeight);
    icon->setImage(make<Image>(layer->region(area)));
    icon->setColor(0xFFFFFF);
    icon->setWidth(area.width * scale);
    icon->setHeight(area.height * scale);
}

void AvatarItemContainer2::dispose() {
    mCell = kill(mCell);
    RootObject::dispose();
}
