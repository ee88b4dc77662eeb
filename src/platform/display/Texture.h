#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "platform/gpu/GpuTexture.h"

#include <string_view>

class Bitmap;

/// A picture for the display list: a whole `GpuTexture` or a rectangle of one.
///
/// A picture from an atlas may have had its transparent margin trimmed; it still has its full size, and `content`
/// says where in it the texels lie. Disposing a whole texture frees the GPU memory; disposing a region does nothing.
class Texture : public Object {
public:
    explicit Texture(Ref<GpuTexture> storage);
    /// The texels `source` of the storage, shown at `offset` in a picture of the given size.
    Texture(Ref<GpuTexture> storage, const Rect& source, Point offset, double width, double height);

    static Ref<Texture> fromBitmap(const Bitmap& bitmap, TextureOptions options = {});
    /// A picture of the bitmap's width and `height` with only the rows from `top` on that the bitmap holds; the rest is
    /// transparent. It owns its storage, as a whole texture does.
    static Ref<Texture> fromRows(const Bitmap& rows, double top, double height);
    /// From the bytes of a picture file; null when they cannot be decoded (the caller logs, it knows the name).
    static Ref<Texture> fromFileData(std::string_view bytes, TextureOptions options = {});

    void dispose() override;

    /// A part of this picture, in its own pixels.
    Ref<Texture> region(const Rect& area) const;

    double width() const { return mWidth; }
    double height() const { return mHeight; }
    GpuTexture& storage() const { return *mStorage; }
    /// The texels, in pixels of the storage.
    const Rect& source() const { return mSource; }
    /// Where the texels lie in the picture.
    Rect content() const { return {mOffset.x, mOffset.y, mSource.width, mSource.height}; }

private:
    Ref<GpuTexture> mStorage;
    Rect mSource;
    Point mOffset;
    double mWidth;
    double mHeight;
    bool mOwnsStorage;
};
