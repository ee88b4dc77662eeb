/*
 * Loads the player's items first and the layout second, then dresses a random avatar that the
 * player can change by gender, category and item. ItemManager2 holds the gender and the outfit;
 * the preview, the tiles and the final registration all work from it. OK starts a chain of server
 * calls in which each success triggers the next step. A completion callback ends that chain after
 * the first call.
 */
#include "screens/startflow/StartFlowCreateAvatar.h"

#include "base/Random.h"
#include "manager/profile/AvatarWidget2.h"
#include "manager/profile/ItemManager2.h"
#include "platform/display/Image.h"
#include "screens/startflow/StartFlow.h"
#include "screens/utils/AvatarItemContainer2.h"
#include "screens/utils/ListBoxCells.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXRadioButton.h"

namespace {

/// In the order in which a random avatar is dressed.
constexpr std::pair<const char*, int> AVATAR_CATEGORIES[] = {
    {"mBtHead", Item::TYPE_BODY}, {"mBtBeards", Item::TYPE_EARRINGS}, {"mBtGlasses", Item::TYPE_GLASSES},
    {"mBtHair", Item::TYPE_HAIR}, {"mBtNeck", Item::TYPE_NECK},       {"mBtBody", Item::TYPE_SHIRTS},
};

void markButton(FXButton& button, bool selected) {
    button.setPressed(selected);
    button.updateState();
}

} // namespace

StartFlowCreateAvatar::StartFlowCreateAvatar(const Callback<>& onComplete)
    : mOnComplete(onComplete), mItemManager(make<ItemManager2>(StartFlow::ctrl()->userID())) {
    // Both listeners are in place before load(), so an early READY is not missed.
    registerEventListener(mItemManager, ItemManager2::READY, {this, &StartFlowCreateAvatar::onItemsReady});
    registerEventListener(mItemManager, ItemManager2::GENDER_CHANGED, {this, &StartFlowCreateAvatar::onGenderChanged});
    mItemManager->load();
    mAvatar = make<AvatarWidget2>(mItemManager);
}

void StartFlowCreateAvatar::onItemsReady() {
    // The layout is requested only now, so onLoadComplete() can count on the items being there.
    releaseEventListener(mItemManager, ItemManager2::READY, {this, &StartFlowCreateAvatar::onItemsReady});
    loadXML("startflow/StartFlowAvatarCreation.xml");
}

void StartFlowCreateAvatar::onLoadComplete() {
    Screen::onLoadComplete();
    // The type stored here is what onRadioButtonClick() later reads to tell which category was
    // clicked.
    for (const auto& [button, type] : AVATAR_CATEGORIES)
        require(button)->setData(type);
    require<FXImage>("mImgBoxPreview.mImgPreview")->setImage(make<Image>(mAvatar->texture()));
    if (isPortrait())
        require("mGroupContent")->setRelativeHeight(100);
    randomise(Random::shared().between(Item::GENDER_FEMALE, Item::GENDER_MALE));
    // Called directly as well, so the gender buttons and the icon are right even if setGender()
    // raised no event.
    onGenderChanged();
    showCategory(Item::TYPE_BODY);
}

void StartFlowCreateAvatar::randomise(int gender) {
    // The gender is set before the items are fetched, so the pick is made from what the manager
    // offers for it. A category without items is skipped, since there is nothing to pick from.
    mItemManager->setGender(gender);
    for (const auto& [button, type] : AVATAR_CATEGORIES) {
        if (const ItemList items = mItemManager->getOwnItemsByType(type); !items.empty())
            mItemManager->dress(Random::shared().pick(items));
    }
}

void StartFlowCreateAvatar::onGenderChanged() {
    // The listener exists before the layout does, so an early event has no buttons to mark;
    // onLoadComplete() catches up.
    if (!screenLoaded())
        return;
    const bool isFemale = mItemManager->gender() == Item::GENDER_FEMALE;
    markButton(*require<FXButton>("mBtFemale"), isFemale);
    markButton(*require<FXButton>("mBtMale"), mItemManager->gender() == Item::GENDER_MALE);
    // One category serves both genders under the same button, so only its icon changes: an ear for
    // female, a beard otherwise.
    require("mBtBeards.mIcon")->setImage(isFemale ? "Icons/IcoEar-56x48" : "Icons/IcoBeards-56x48");
    fillItems();
}

void StartFlowCreateAvatar::onRadioButtonClick(FXRadioButton& button) {
    if (button.hasName("mBtFemale"))
        randomise(Item::GENDER_FEMALE);
    else if (button.hasName("mBtMale"))
        randomise(Item::GENDER_MALE);
    else
        showCategory(button.data().toInt());
}

void StartFlowCreateAvatar::showCategory(int type) {
    mItemType = type;
    for (const auto& [button, buttonType] : AVATAR_CATEGORIES)
        markButton(*require<FXButton>(button), buttonType == type);
    fillItems();
}

void StartFlowCreateAvatar::fillItems() {
    const Ref<FXListBox> list = require<FXListBox>("mLbClothes");
    // The old tiles are killed before the list drops its rows and new cells are made for the
    // current category and gender.
    killArray(mTiles);
    list->clearData();
    ListBoxCells cells(*this, list, "tUIContainerItemRow");
    for (const Ref<Item>& item : mItemManager->getOwnItemsByType(mItemType)) {
        mTiles.push_back(make<AvatarItemContainer2>(cells.next(), mItemManager, item));
        mTiles.back()->addEventListener(AvatarItemContainer2::SELECT, {this, &StartFlowCreateAvatar::onItemSelect});
    }
    invalidate();
}

void StartFlowCreateAvatar::onItemSelect(Event& event) {
    // A drag that scrolls the list may end on a tile; that must not change the outfit.
    if (!isDragging())
        mItemManager->dress(event.getParam().as<Item>());
}

void StartFlowCreateAvatar::onButtonClick(FXButton& button) {
    if (button.hasName("mBtRandom"))
        randomise(mItemManager->gender());
    else if (button.hasName("mBtOk"))
        registerAvatar();
}

void StartFlowCreateAvatar::registerAvatar() {
    Value outfit = Value::record();
    for (const auto& [type, item] : mItemManager->dressedItems())
        outfit.set(type, item->rawID());
    // Disabled so that a second click cannot register twice. request() enables it again on
    // failure; after success it stays off while the next calls run.
    require("mBtOk")->setEnable(false);
    request("Character", "register", {outfit}, &StartFlowCreateAvatar::onRegistered);
}

void StartFlowCreateAvatar::request(std::string_view interfaceName, std::string_view functionName,
                                    const ValueList& parameters, void (StartFlowCreateAvatar::*next)()) {
    const auto onFailed = [this](const DataObject& answer) {
        onStdFailed(answer);
        require("mBtOk")->setEnable(true);
    };
    // Failure has two ways in: the server's answer, handled by onFailed, or a call that was not
    // started, reported here by the return value. Both must give the button back.
    if (!serverCall(interfaceName, functionName, parameters, {this, next}, {this, onFailed}))
        require("mBtOk")->setEnable(true);
}

void StartFlowCreateAvatar::onRegistered() {
    // Without a callback the player is new: the tutorial is cancelled, then the late start bonus
    // is requested, and onFinished() closes the start flow. With one, the caller is told and the
    // screen goes.
    if (!mOnComplete)
        return request("Tutorial", "cancelTutorial", {}, &StartFlowCreateAvatar::onTutorialCancelled);
    mOnComplete();
    dispose();
}

void StartFlowCreateAvatar::onTutorialCancelled() {
    request("Research", "giveLateStartBonus", {}, &StartFlowCreateAvatar::onFinished);
}

void StartFlowCreateAvatar::onFinished() {
    StartFlow::setStep(StartFlowState::STATE_FINISHED);
    StartFlow::ctrl()->onCreateAvatarSucces();
    dispose();
}

void StartFlowCreateAvatar::dispose() {
    // The tiles and the avatar were made with the item manager, so they go before it.
    killArray(mTiles);
    mAvatar = kill(mAvatar);
    mItemManager = kill(mItemManager);
    Screen::dispose();
}
