#pragma once

#include "manager/profile/Item.h"
#include "platform/loop/Event.h"

class Image;
class ItemManager2;
class RenderTexture;
class Texture;

/// Composes an avatar from its layers into one texture, once for each change. The texture is made, and the avatar
/// first drawn into it, when it is first asked for: a page that is never shown costs nothing.
class AvatarWidget2 final : public Object {
public:
    static constexpr const char* FEMALE_LIBRARY = "shared/LibraryAvatarFemale.xml";
    static constexpr const char* MALE_LIBRARY = "shared/LibraryAvatarMale.xml";
    static constexpr int SIZE = 350;

    /// With a manager, it follows the items that are dressed there.
    explicit AvatarWidget2(const Ref<ItemManager2>& itemManager = {}, int width = SIZE, int height = SIZE);

    /// For `FXImage::setImage`. Further images can be made of the `texture`.
    const Ref<Image>& image();
    Ref<Texture> texture();
    /// An item without a picture is left out.
    void setItems(const Outfit& items);

    /// The layer of that item, as large as the whole avatar; null when no loaded library has it.
    static Ref<Texture> layerOf(const Item& item);

    void dispose() override;

private:
    void onItemsChanged();
    void makeTarget();
    void draw(const Outfit& items);

    Ref<ItemManager2> mItemManager;
    int mWidth;
    int mHeight;
    /// What the texture is to show once it is made.
    Outfit mItems;
    Ref<RenderTexture> mTarget;
    Ref<Image> mImage;
};
