#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One pixel with premultiplied alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// Premultiplies a straight 0xAARRGGBB colour.
    static Pixel fromArgb(uint32_t argb);
    uint32_t rgb() const { return uint32_t(r) << 16 | uint32_t(g) << 8 | b; }
    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory: premultiplied RGBA, top row first. A plain value, usable on any thread.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Decodes a PNG or JPEG, told by its signature. Damaged or absurdly large data gives nothing.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// Writes a PNG file; false when that fails.
    bool savePng(const std::string& path) const;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const Pixel* data() const { return mPixels.data(); }
    Pixel* data() { return mPixels.data(); }

    /// Transparent outside the picture.
    Pixel pixel(int x, int y) const;
    /// Ignored outside the picture.
    void setPixel(int x, int y, Pixel value);
    void fill(Pixel value);
    /// A copy of a rectangle; what lies outside this picture is transparent.
    Bitmap cropped(int x, int y, int width, int height) const;
    bool isOpaque() const;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
};
