/*
 * Pairs GPU storage with a source rectangle, an offset and a full size. Regions share the storage
 * of the picture they are cut from, and only a picture that owns its storage disposes it.
 */
#include "platform/display/Texture.h"

#include "platform/gpu/Bitmap.h"

Texture::Texture(Ref<GpuTexture> storage)
    : mStorage(std::move(storage)), mSource{0, 0, double(mStorage->width()), double(mStorage->height())},
      mWidth(mSource.width), mHeight(mSource.height), mOwnsStorage(true) {}

Texture::Texture(Ref<GpuTexture> storage, const Rect& source, Point offset, double width, double height)
    : mStorage(std::move(storage)), mSource(source), mOffset(offset), mWidth(width), mHeight(height),
      mOwnsStorage(false) {}

Ref<Texture> Texture::fromBitmap(const Bitmap& bitmap, TextureOptions options) {
    return make<Texture>(make<GpuTexture>(bitmap, options));
}

Ref<Texture> Texture::fromRows(const Bitmap& rows, double top, double height) {
    const Ref<Texture> texture =
        make<Texture>(make<GpuTexture>(rows), Rect{0, 0, double(rows.width()), double(rows.height())}, Point{0, top},
                      double(rows.width()), height);
    // The constructor used above leaves ownership off, but nothing else holds this storage.
    texture->mOwnsStorage = true;
    return texture;
}

Ref<Texture> Texture::fromFileData(std::string_view bytes, TextureOptions options) {
    const std::optional<Bitmap> bitmap = Bitmap::decode(bytes);
    return bitmap ? fromBitmap(*bitmap, options) : nullptr;
}

void Texture::dispose() {
    if (mOwnsStorage)
        mStorage->dispose();
    Object::dispose();
}

Ref<Texture> Texture::region(const Rect& area) const {
    const Rect kept = area.intersection(content());
    // With source x 100, offset 4 and width 20, an area from 0 to 10 keeps 4 to 10: source x 100 +
    // 4 - 4 = 100, width 6, and a new offset of 4.
    const Rect source{mSource.x + kept.x - mOffset.x, mSource.y + kept.y - mOffset.y, kept.width, kept.height};
    return make<Texture>(mStorage, source, Point{kept.x - area.x, kept.y - area.y}, area.width, area.height);
}
