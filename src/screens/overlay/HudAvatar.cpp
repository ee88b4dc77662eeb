#include "screens/overlay/HudAvatar.h"

#include "manager/vcard/VCard.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "system/UI/fxUI/FXImage.h"

void showCardAvatar(const Ref<FXImage>& image, const Ref<VCard>& card) {
    const Ref<Texture> avatar = card ? card->getLayer2DAvatar() : nullptr;
    // A ready picture stays until the name changes, so the two cases have different names.
    image->setImage(avatar ? "Shapes/Empty" : "Icons/IcoPlayer-64");
    image->calc();
    if (avatar)
        image->setImage(Ref<DisplayObject>(make<Image>(avatar)));
}
