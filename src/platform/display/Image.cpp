/*
 * Draws a texture over an area that stays the same when the texture changes.
 */
#include "platform/display/Image.h"

#include "platform/display/Texture.h"

Image::Image(Ref<Texture> texture) : Quad(0, 0), mTexture(std::move(texture)) {
    readjustSize();
}

void Image::dispose() {
    mTexture = nullptr;
    Quad::dispose();
}

void Image::setTexture(Ref<Texture> texture) {
    change(mTexture, texture);
    // Only an image without a size yet, as after a null texture, takes the new one's.
    if (mArea.isEmpty())
        readjustSize();
}

void Image::readjustSize() {
    if (mTexture)
        change(mArea, Rect{0, 0, mTexture->width(), mTexture->height()});
}

void Image::render(Painter& painter) {
    if (mTexture)
        painter.drawTexture(*mTexture, mArea, mStyle);
}
