#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// A colour with straight (not premultiplied) alpha, as PNG stores it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Pixel opaque(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 255};
    }
    bool operator==(const Pixel&) const = default;
};

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Area&) const = default;
};

/// A picture in memory, row by row from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Throws when `bytes` is no PNG file.
    static Image fromPng(std::string_view bytes);
    std::string toPng() const;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Pixel& at(int x, int y) { return mPixels[static_cast<std::size_t>(y) * mWidth + x]; }
    const Pixel& at(int x, int y) const { return mPixels[static_cast<std::size_t>(y) * mWidth + x]; }
    std::span<Pixel> pixels() { return mPixels; }
    std::span<const Pixel> pixels() const { return mPixels; }

    /// Blends `source` over this picture with its top left corner at (x, y); what falls outside is cut off.
    void draw(const Image& source, int x, int y);
    /// Whatever of `area` lies outside the picture is transparent.
    Image cropped(Area area) const;
    /// Averages by covered area and alpha: right for shrinking, and for resolving a supersampled picture.
    Image resized(int width, int height) const;
    /// The smallest area that holds every pixel that is not fully transparent; empty when there is none.
    Area visibleArea() const;

    bool operator==(const Image&) const = default;

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
};

/// A picture and the name that layouts and code know it by.
struct Sprite {
    std::string name;
    Image image;
};

} // namespace content
