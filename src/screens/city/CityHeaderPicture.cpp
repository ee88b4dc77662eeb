/*
 * Fits an object's map texture into a header frame as a centred image; the caller holds on to what
 * show() returns and later passes it to remove().
 */
#include "screens/city/CityHeaderPicture.h"

#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "region/objects/MapObject.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/basic/RootObject.h"

#include <algorithm>

Ref<FXElement> CityHeaderPicture::show(FXElement& frame, const MapObject& town) {
    const Ref<Texture>& texture = town.getTexture();
    // A texture without a size would make the divisions below divide by zero.
    if (!texture || texture->width() <= 0 || texture->height() <= 0)
        return nullptr;
    // The smaller ratio fits both sides and keeps the proportions: a 100 by 100 texture in an 800
    // by 300 frame gets min(8, 3) = 3 and becomes 300 by 300.
    const double scale = std::min(frame.width() / texture->width(), frame.height() / texture->height());
    const auto picture = make<FXImage>();
    picture->setImage(make<Image>(texture));
    picture->setWidth(texture->width() * scale);
    picture->setHeight(texture->height() * scale);
    picture->setHalign("center");
    picture->setValign("center");
    frame.addChild(picture);
    return picture;
}

Ref<FXElement> CityHeaderPicture::remove(const Ref<FXElement>& picture) {
    if (picture && picture->parent())
        picture->removeFromParent();
    return RootObject::kill(picture);
}
