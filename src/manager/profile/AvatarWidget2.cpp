/*
 * Draws an avatar by stacking one picture per worn item and rendering the stack into a single
 * texture. Until someone asks for the image or texture, `setItems` only remembers the outfit; the
 * first request creates the target and draws what was remembered, and from then on each change is
 * drawn at once. With an item manager, its events feed the dressed items into the same path.
 */
#include "manager/profile/AvatarWidget2.h"

#include "base/Log.h"
#include "manager/core/Core.h"
#include "manager/profile/ItemManager2.h"
#include "manager/quest/QuestSteps.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/UI/fxUI/LibraryManager.h"

#include <algorithm>

namespace {

/// From the bottom up.
constexpr int AVATAR_LAYERS[] = {Item::TYPE_BODY, Item::TYPE_HAIR,     Item::TYPE_SHIRTS,
                                 Item::TYPE_NECK, Item::TYPE_EARRINGS, Item::TYPE_GLASSES};

/// The neck and shoulders that match a head's complexion.
std::string_view bodyAssetOf(const Item& head) {
    static const std::map<std::string_view, std::string_view> BODIES = {
        {"2100007", "body_arab"}, {"2100008", "body_arab"}, {"1100007", "body_arab"}, {"1100008", "body_arab"},
        {"2100002", "body_dark"}, {"2100006", "body_dark"}, {"1100002", "body_dark"}, {"1100005", "body_dark"},
        {"2100001", "body_asia"}, {"1100001", "body_asia"},
    };
    // Keyed by the full id of the head item, such as "2100007" for "body_arab". A head that is not
    // listed gets "body_euro", so a new head with another complexion needs an entry here.
    const auto found = BODIES.find(head.rawID());
    return found == BODIES.end() ? "body_euro" : found->second;
}

Ref<Texture> findAvatarAsset(const Item& item, std::string_view name) {
    const Ref<LibraryManager> libraries = LibraryManager::getInstance();
    const Ref<FXLibrary> library = libraries->getLibrary(
        item.gender() == Item::GENDER_FEMALE ? AvatarWidget2::FEMALE_LIBRARY : AvatarWidget2::MALE_LIBRARY);
    // The search through all libraries happens only when the one for this gender is not loaded. If
    // it is loaded but lacks the picture, the result is null.
    const Ref<Texture> asset = library ? library->findAsset(name) : libraries->getAsset(name);
    if (!asset)
        logDebug("Texture {} not found", name);
    return asset;
}

} // namespace

AvatarWidget2::AvatarWidget2(const Ref<ItemManager2>& itemManager, int width, int height)
    : mItemManager(itemManager), mWidth(width), mHeight(height) {
    if (!mItemManager)
        return;
    mItemManager->addEventListener(ItemManager2::ITEM_CHANGED, {this, &AvatarWidget2::onItemsChanged});
    mItemManager->addEventListener(ItemManager2::READY, {this, &AvatarWidget2::onItemsChanged});
    // A manager that finished loading earlier has already sent its `READY`, so the current outfit
    // is fetched here; otherwise the avatar would stay empty until the next change.
    if (mItemManager->ready())
        onItemsChanged();
}

const Ref<Image>& AvatarWidget2::image() {
    makeTarget();
    return mImage;
}

Ref<Texture> AvatarWidget2::texture() {
    makeTarget();
    return mTarget;
}

Ref<Texture> AvatarWidget2::layerOf(const Item& item) {
    return findAvatarAsset(item, "avatar_" + item.rawID());
}

void AvatarWidget2::onItemsChanged() {
    setItems(mItemManager->dressedItems());
    QuestSteps::report(QuestSteps::AVATAR_CHANGED);
}

void AvatarWidget2::makeTarget() {
    // The check for disposal keeps a late request from creating a texture that nobody would
    // release.
    if (mTarget || isDisposed())
        return;
    // Lists show an avatar at a fifth of its size.
    mTarget = make<RenderTexture>(mWidth, mHeight, TextureOptions{.mipmaps = true});
    mImage = make<Image>(mTarget);
    // The target must exist by now, since `draw` renders into it. The remembered outfit is handed
    // over and emptied, as later changes no longer pass through `mItems`.
    draw(std::exchange(mItems, {}));
}

void AvatarWidget2::setItems(const Outfit& items) {
    if (mTarget)
        draw(items);
    else
        mItems = items;
}

void AvatarWidget2::draw(const Outfit& items) {
    const auto layers = make<DisplayContainer>();
    const auto addLayer = [&](const Ref<Texture>& texture) {
        if (!texture)
            return;
        const auto layer = make<Image>(texture);
        // Fits each layer to the width of the target: a picture 175 wide on a target of 350 is
        // scaled by 2.
        layer->setScale(mTarget->width() / texture->width());
        layers->addChild(layer);
    };
    // The outfit is sorted by type number, which is not the stacking order: the neck is type 11
    // but lies beneath the glasses, type 9. So the loop follows the layer table, and a type
    // missing from it is not drawn.
    for (const int type : AVATAR_LAYERS) {
        const auto worn = items.find(type);
        if (worn == items.end())
            continue;
        const Item& item = *worn->second;
        // A head needs two layers, and the matching shoulders go first so that the head lies on
        // top.
        if (type == Item::TYPE_BODY)
            addLayer(findAvatarAsset(item, bodyAssetOf(item)));
        addLayer(layerOf(item));
    }
    // Without this, parts of the previous outfit would show around the new one.
    mTarget->clear();
    mTarget->draw(*layers);
    layers->dispose();
}

void AvatarWidget2::dispose() {
    if (mItemManager)
        mItemManager->removeEventListenersOf(this);
    mItemManager = nullptr;
    mItems.clear();
    // The image goes first, because it shows the target.
    mImage = RootObject::kill(mImage);
    mTarget = RootObject::kill(mTarget);
    Object::dispose();
}
