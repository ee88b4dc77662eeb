/*
 * Keeps pictures as straight-alpha pixels and converts them to and from PNG with libpng's
 * simplified API. Blending and resizing share one path: pixels are premultiplied into floats,
 * added up by share, then turned back to straight bytes, so the colour hidden in a clear pixel
 * does not bleed into its neighbours. Cropping is a draw onto a clear picture at a negative
 * offset. Resizing works out the source shares once for each axis and multiplies them for every
 * target pixel.
 */
#include "content/imaging/Image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace content {

namespace {

/// Premultiplied red, green and blue, and alpha, each from 0 to 255.
using WeightedPixel = std::array<float, 4>;

WeightedPixel weighted(Pixel pixel) {
    const float alpha = pixel.a / 255.0F;
    return {pixel.r * alpha, pixel.g * alpha, pixel.b * alpha, static_cast<float>(pixel.a)};
}

Pixel straight(const WeightedPixel& pixel) {
    // An alpha that would round to 0 gives a fully clear pixel, which also keeps the division
    // below away from zero.
    if (pixel[3] < 0.5F) {
        return {};
    }
    // Adding a half before the cast rounds to the nearest byte. The cap matters when float error
    // lifts a channel just above 255, which a byte cannot hold.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5F, 255.0F)); };
    const float scale = 255.0F / pixel[3];
    return {byte(pixel[0] * scale), byte(pixel[1] * scale), byte(pixel[2] * scale), byte(pixel[3])};
}

void accumulate(WeightedPixel& sum, const WeightedPixel& pixel, float share) {
    for (std::size_t channel = 0; channel < sum.size(); ++channel) {
        sum[channel] += pixel[channel] * share;
    }
}

/// The source pixels under one target pixel along an axis, and the share of each.
struct Coverage {
    int first = 0;
    std::vector<float> shares;
};

// Each target pixel spans sourceSize / targetSize source pixels, and its shares add up to 1.
// Shrinking 3 pixels to 2 gives a step of 1.5: the first target takes 2/3 of pixel 0 and 1/3 of
// pixel 1, the second 1/3 of pixel 1 and 2/3 of pixel 2.
std::vector<Coverage> coverages(int sourceSize, int targetSize) {
    std::vector<Coverage> result(targetSize);
    const double step = static_cast<double>(sourceSize) / targetSize;
    for (int i = 0; i < targetSize; ++i) {
        const double from = i * step;
        const double to = from + step;
        result[i].first = static_cast<int>(from);
        // The second test stops a rounding error in `to` from reaching past the last source pixel.
        for (int source = result[i].first; source < to && source < sourceSize; ++source) {
            const double covered = std::min(to, source + 1.0) - std::max(from, static_cast<double>(source));
            result[i].shares.push_back(static_cast<float>(covered / step));
        }
    }
    return result;
}

png_image rgbaDescription() {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.format = PNG_FORMAT_RGBA;
    return png;
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height, fill) {}

Image Image::fromPng(std::string_view bytes) {
    png_image png = rgbaDescription();
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        // Reading the header replaced the format with the file's own, so it is set again to have
        // libpng convert every picture to four bytes a pixel.
        png.format = PNG_FORMAT_RGBA;
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        // A row stride of 0 means rows without padding, which matches mPixels as long as Pixel is
        // exactly four bytes.
        if (png_image_finish_read(&png, nullptr, image.mPixels.data(), 0, nullptr)) {
            return image;
        }
    }
    throw std::runtime_error(std::string("cannot read a picture: ") + png.message);
}

std::string Image::toPng() const {
    png_image png = rgbaDescription();
    png.width = static_cast<png_uint_32>(mWidth);
    png.height = static_cast<png_uint_32>(mHeight);
    png.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound. The write puts the true length into `size`, and the string is cut to
    // it afterwards.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, mPixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot write a picture: ") + png.message);
    }
    bytes.resize(size);
    return bytes;
}

void Image::draw(const Image& source, int x, int y) {
    // The bounds clip to both pictures, so at() needs no check. A source 10 wide drawn at x = -3
    // on a picture 5 wide uses columns 3 to 7, which land on 0 to 4.
    for (int row = std::max(0, -y); row < std::min(source.mHeight, mHeight - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.mWidth, mWidth - x); ++column) {
            const Pixel top = source.at(column, row);
            Pixel& below = at(x + column, y + row);
            if (top.a == 0) {
                continue;
            }
            // These cases need no blending, and a plain copy keeps the bytes exact.
            if (top.a == 255 || below.a == 0) {
                below = top;
            } else {
                // With premultiplied values the lower pixel only fills what the upper one lets
                // through: alpha 128 over 255 gives 128 + 255 * (127 / 255) = 255.
                WeightedPixel sum = weighted(top);
                accumulate(sum, weighted(below), 1 - top.a / 255.0F);
                below = straight(sum);
            }
        }
    }
}

Image Image::cropped(Area area) const {
    Image result(area.width, area.height);
    result.draw(*this, -area.x, -area.y);
    return result;
}

Image Image::resized(int width, int height) const {
    const auto columns = coverages(mWidth, width);
    const auto rows = coverages(mHeight, height);
    Image result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            WeightedPixel sum{};
            int sourceY = rows[y].first;
            for (const float rowShare : rows[y].shares) {
                int sourceX = columns[x].first;
                for (const float columnShare : columns[x].shares) {
                    // The shares of both axes multiply to the covered area. Halving a 2 by 2 block
                    // weighs each pixel by 1/4, so one opaque red and three clear pixels give pure
                    // red with alpha 64.
                    accumulate(sum, weighted(at(sourceX++, sourceY)), rowShare * columnShare);
                }
                ++sourceY;
            }
            result.at(x, y) = straight(sum);
        }
    }
    return result;
}

Area Image::visibleArea() const {
    // The edges start inside out so that the first visible pixel sets them all. Right and bottom
    // are exclusive: a lone pixel at (2, 3) ends with 2, 3, 3, 4 and so an area of 1 by 1.
    int left = mWidth;
    int top = mHeight;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            if (at(x, y).a != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

} // namespace content
