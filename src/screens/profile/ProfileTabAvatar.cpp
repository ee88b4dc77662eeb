/*
 * Lets the player try on avatar items by type and then wear or buy them. A type button fills the
 * list with rows, a selected row dresses the item in the item manager, and the choice between
 * "use" and "buy" follows from whether the item is owned. The preview widget works from the same
 * item manager, which also reports purchases, saves and gender changes back through events. Those
 * events are registered in the constructor and may arrive before the layout has loaded, so
 * handlers that touch elements check screenLoaded() first.
 */
#include "screens/profile/ProfileTabAvatar.h"

#include "manager/analytics/TrackingEvents.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/AvatarWidget2.h"
#include "manager/profile/ItemManager2.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "platform/display/Image.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/utils/AvatarItemContainer2.h"
#include "screens/utils/ListBoxCells.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/lang/Locale.h"

namespace {

/// The head and the body are chosen when the avatar is made, and are not offered here.
constexpr std::pair<const char*, int> TYPE_BUTTONS[] = {
    {"mBtHair", Item::TYPE_HAIR},       {"mBtNeck", Item::TYPE_NECK},       {"mBtBody", Item::TYPE_SHIRTS},
    {"mBtBeards", Item::TYPE_EARRINGS}, {"mBtGlasses", Item::TYPE_GLASSES},
};

// The looks of the buy button: the offer skin when a coupon pays or the item is free, the gold
// skin otherwise.
constexpr const char* OFFER_SKIN = "SpriteUIDefaultOfferButton";
constexpr const char* GOLD_SKIN = "SpriteUIDefaultMTXButton";

// The pressed flag and the look are separate, so the state must be updated after the flag is set.
void markTypeButton(FXButton& button, bool selected) {
    button.setPressed(selected);
    button.updateState();
}

} // namespace

ProfileTabAvatar::ProfileTabAvatar(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker)
    : AbstractTab(screenContainer, std::move(screenFile), std::move(marker)), mItemManager(core()->itemManager()) {
    registerEventListener(mItemManager, ItemManager2::GENDER_CHANGED, {this, &ProfileTabAvatar::onGenderChanged});
    registerEventListener(mItemManager, CoreEvents::USER_ITEM_BOUGHT, {this, &ProfileTabAvatar::onItemBought});
    registerEventListener(mItemManager, ItemManager2::SAVE, {this, &ProfileTabAvatar::onItemsSaved});
    mAvatar = make<AvatarWidget2>(mItemManager);
}

ProfileTabAvatar::~ProfileTabAvatar() = default;

void ProfileTabAvatar::onLoadComplete() {
    AbstractTab::onLoadComplete();
    // The item type is stored in the button itself. This must come before selectType, which reads
    // it back from there, as onItemBought and onGenderChanged do later.
    for (const auto& [name, type] : TYPE_BUTTONS)
        require(name)->setData(type);
    require<FXImage>("mImgBoxPreview.mImgPreview")->setImage(make<Image>(mAvatar->texture()));
    selectType(require<FXButton>("mBtHair"));
    onGenderChanged();
}

void ProfileTabAvatar::onRadioButtonClick(FXRadioButton& button) {
    // Radio buttons with a name outside the table are ignored.
    for (const auto& [name, type] : TYPE_BUTTONS) {
        if (button.hasName(name))
            selectType(require<FXButton>(name));
    }
}

void ProfileTabAvatar::selectType(const Ref<FXButton>& button) {
    fillItems(button->data().toInt());
    // The old button is released only if it is another one; choosing the same type again leaves it
    // pressed.
    if (mSelectedTypeButton && mSelectedTypeButton != button)
        markTypeButton(*mSelectedTypeButton, false);
    markTypeButton(*button, true);
    mSelectedTypeButton = button;
    // The selection belonged to the old list. It is cleared before updateButtons, so that "buy"
    // cannot stay visible for an item that is no longer shown.
    mSelectedItem = nullptr;
    updateButtons();
    // Changing the type drops what was only tried on, so unsaved items of different types do not
    // add up in the preview.
    mItemManager->reset();
}

void ProfileTabAvatar::fillItems(int type) {
    const Ref<FXListBox> list = require<FXListBox>("tUIContainerBox");
    // The rows must let go of their listeners before the list drops the cells that they were built
    // on.
    releaseRows();
    list->clearData();
    // The era limit counts from 1, as the digit in an item's id does.
    const int eraLimit = core()->gameManager()->getEra() + 1;
    ListBoxCells cells(*this, list, "tUIContainerItemRow");
    for (const Ref<Item>& item : mItemManager->getAvailableItemsByType(type, eraLimit)) {
        mRows.push_back(make<AvatarItemContainer2>(cells.next(), mItemManager, item));
        mRows.back()->addEventListener(AvatarItemContainer2::SELECT, {this, &ProfileTabAvatar::onItemSelect});
    }
    require("mTextEmpty")->setVisible(mRows.empty());
    list->invalidate();
}

// Listeners are removed with the same object and method that fillItems registered, and only then
// are the rows killed. Both refilling and closing go through here, so a dropped row cannot report
// a selection to this page.
void ProfileTabAvatar::releaseRows() {
    for (const Ref<AvatarItemContainer2>& row : mRows)
        row->removeEventListener(AvatarItemContainer2::SELECT, {this, &ProfileTabAvatar::onItemSelect});
    killArray(mRows);
}

void ProfileTabAvatar::onItemSelect(Event& event) {
    // Moving the list by dragging can pass over a row, and that must not count as choosing it.
    if (isDragging())
        return;
    const Ref<Item> item = event.getParam().as<Item>();
    mItemManager->dress(item);
    mSelectedItem = item;
    updateButtons();
}

// There are three cases. With nothing selected, "use" is visible but disabled and "buy" is hidden.
// With an owned item, "use" is enabled. With an item not owned, "use" gives way to "buy". It must
// be called after every change of mSelectedItem, since nothing else keeps the two buttons in step
// with it.
void ProfileTabAvatar::updateButtons() {
    if (!screenLoaded())
        return;
    const Ref<FXElement> use = require("mBtUse");
    const Ref<FXElement> buy = require("mBtBuy");
    const bool owned = mSelectedItem && mItemManager->owns(mSelectedItem);
    use->setVisible(!mSelectedItem || owned);
    use->setEnable(owned);
    buy->setVisible(mSelectedItem && !owned);
    if (mSelectedItem && !owned)
        showBuyButton(*mSelectedItem);
}

void ProfileTabAvatar::showBuyButton(const Item& item) {
    const Ref<FXElement> button = require("mBtBuy");
    const int coupons = core()->profileManager()->getCouponItem();
    // Cast to int as in buy(), so the button and the question name the same whole number.
    const int price = static_cast<int>(item.adjustedPrice());
    button->require("mValue")->setText(Locale::number(price));
    const Ref<FXElement> coupon = button->require("mCoupon");
    coupon->setVisible(coupons > 0);
    coupon->require("mIndicatorValue")->setText(Locale::number(coupons));
    // With a price of 50 and 2 coupons the button still reads 50, but carries the coupon mark with
    // 2 and the offer skin. Without coupons it shows 50 in the gold skin, and no mark.
    button->require("mSkin")->setImage(coupons > 0 || price == 0 ? OFFER_SKIN : GOLD_SKIN);

    // An ended world keeps its wardrobe: items are still tried on and worn, but no longer sold.
    const bool onSale = !core()->gameManager()->isGameOver();
    button->setEnable(onSale);
    button->setClickable(onSale);
}

void ProfileTabAvatar::onButtonClick(FXButton& button) {
    if (button.hasName("mBtUse"))
        mItemManager->save();
    else if (button.hasName("mBtBuy"))
        buy();
    AbstractTab::onButtonClick(button);
}

void ProfileTabAvatar::buy() {
    // The state is checked again here, because the world may have ended after the button was last
    // updated.
    if (!mSelectedItem || core()->gameManager()->isGameOver())
        return;
    const bool hasCoupon = core()->profileManager()->getCouponItem() > 0;
    MTXData data;
    data.mtx = static_cast<int>(mSelectedItem->adjustedPrice());
    // A coupon pays at a price of 0, and the question still names the price that the button shows.
    MTXDialog::showMTXPopup(MtxActions::AVATAR_ITEM, {this, &ProfileTabAvatar::onBuyConfirmed}, {}, data, hasCoupon);
}

void ProfileTabAvatar::onBuyConfirmed(int gold) {
    // The answer to the question comes later; by then a change of type or dispose may have cleared
    // the selection, and there is nothing left to buy.
    if (!mSelectedItem)
        return;
    // Only an item that the server has sold is a purchase, also when the profile has closed meanwhile.
    mItemManager->buy(mSelectedItem,
                      {core(), [gold] { core()->trackPurchase(TrackingEvents::GOLD_ACCOUNT_ITEM, gold); }});
}

void ProfileTabAvatar::onItemBought() {
    if (!screenLoaded())
        return;
    if (mSelectedTypeButton) {
        // The same items come back, without the lock of the bought one, and the player keeps the place in the list.
        const Ref<FXListBox> list = require<FXListBox>("tUIContainerBox");
        // Read before fillItems, which empties the list, and set again once the rows are back.
        const double scrolled = list->getScrollY();
        fillItems(mSelectedTypeButton->data().toInt());
        list->setScrollY(scrolled);
    }
    // With no selection, updateButtons below shows a disabled "use" and hides "buy", so the item
    // just bought cannot be bought a second time from here.
    mSelectedItem = nullptr;
    // The item is still dressed, so saving makes the player wear it.
    mItemManager->save();
    core()->smsWidget()->addSMS(SMSData::NOTIFICATION_AVATARITEM_BOUGHT);
    updateButtons();
}

void ProfileTabAvatar::onItemsSaved() {
    core()->smsWidget()->addSMS(SMSData::NOTIFICATION_AVATARITEM_CHANGED);
}

void ProfileTabAvatar::onGenderChanged() {
    if (!screenLoaded())
        return;
    const bool isFemale = mItemManager->gender() == Item::GENDER_FEMALE;
    // One button serves both genders, and its items are of the type TYPE_EARRINGS either way; only
    // the icon tells them apart.
    require("mBtBeards.mIcon")->setImage(isFemale ? "Icons/IcoEar-56x48" : "Icons/IcoBeards-56x48");
    // The items on offer are fetched anew for the type that is open, since the old rows were made
    // for the other gender.
    fillItems(mSelectedTypeButton ? mSelectedTypeButton->data().toInt() : Item::TYPE_BODY);
}

void ProfileTabAvatar::dispose() {
    // The rows and the preview go first, while the item manager that they were made with is still
    // held.
    releaseRows();
    mAvatar = kill(mAvatar);
    mSelectedTypeButton = nullptr;
    mSelectedItem = nullptr;
    // The manager outlives this page, so it must be freed of tried-on items and of this page's
    // listeners before the reference is dropped. The check lets dispose run a second time.
    if (mItemManager) {
        mItemManager->reset();
        releaseEventListeners(mItemManager);
    }
    mItemManager = nullptr;
    AbstractTab::dispose();
}
