/*
 * Converts pictures between encoded files and premultiplied pixels in memory. Decoding checks the
 * signature, and for a PNG the announced size, before handing the bytes to SDL_image, then brings
 * the surface to RGBA and premultiplies it into a `Bitmap`. Saving undoes the premultiplication on
 * a copy.
 */
#include "platform/gpu/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr uint32_t MAX_PICTURE_SIDE = 8192;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives 25727 / 255 = 100.
uint8_t premultiplied(unsigned channel, unsigned alpha) {
    return uint8_t((channel * alpha + 127) / 255);
}

// The cap catches a channel larger than its alpha: 20 at alpha 10 comes to 510, which would wrap
// to 254 in a byte.
uint8_t unpremultiplied(unsigned channel, unsigned alpha) {
    return alpha == 0 ? 0 : uint8_t(std::min(255u, (channel * 255 + alpha / 2) / alpha));
}

/// Checked before decoding, as a few bytes can announce gigabytes of pixels.
bool hasSanePngSize(std::string_view bytes) {
    // The signature takes 8 bytes and the length and type of the header chunk 8 more; width and
    // height follow, big-endian.
    constexpr size_t SIZE_OFFSET = 16;
    uint32_t sides[2];
    if (bytes.size() < SIZE_OFFSET + sizeof sides)
        return false;
    std::memcpy(sides, bytes.data() + SIZE_OFFSET, sizeof sides);
    return SDL_SwapBE32(sides[0]) <= MAX_PICTURE_SIDE && SDL_SwapBE32(sides[1]) <= MAX_PICTURE_SIDE;
}

Surface loadSurface(std::string_view bytes) {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const bool isPng = bytes.starts_with(PNG_SIGNATURE) && hasSanePngSize(bytes);
    // A PNG that failed the size check ends here too, as it has no JPEG signature either.
    if (!isPng && !bytes.starts_with(JPEG_SIGNATURE))
        return {nullptr, SDL_FreeSurface};
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Surface surface(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    // A failed conversion leaves the surface null, which `decode` reports as no picture.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface;
}

} // namespace

Pixel Pixel::fromArgb(uint32_t argb) {
    const unsigned alpha = argb >> 24;
    return {premultiplied(argb >> 16 & 0xFF, alpha), premultiplied(argb >> 8 & 0xFF, alpha),
            premultiplied(argb & 0xFF, alpha), uint8_t(alpha)};
}

// The sides are clamped first because the pixel count is computed from the members, not from the
// arguments.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)), mPixels(size_t(mWidth) * size_t(mHeight), fill) {}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    const Surface surface = loadSurface(bytes);
    // The size of a JPEG is first checked here, after decoding.
    if (!surface || uint32_t(std::max(surface->w, surface->h)) > MAX_PICTURE_SIDE)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.data(), surface->w * int(sizeof(Pixel)));
    // The call knows only one format, but all it needs of it is that alpha comes last in memory.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
    std::vector<Pixel> straight = mPixels;
    for (Pixel& p : straight) {
        if (p.a != 255)
            p = {unpremultiplied(p.r, p.a), unpremultiplied(p.g, p.a), unpremultiplied(p.b, p.a), p.a};
    }
    // The surface borrows the pixels of `straight`, which is declared earlier and so outlives it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), mWidth, mHeight, 32,
                                                             mWidth * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Pixel Bitmap::pixel(int x, int y) const {
    return contains(x, y) ? mPixels[size_t(y * mWidth + x)] : Pixel{};
}

void Bitmap::setPixel(int x, int y, Pixel value) {
    if (contains(x, y))
        mPixels[size_t(y * mWidth + x)] = value;
}

void Bitmap::fill(Pixel value) {
    std::fill(mPixels.begin(), mPixels.end(), value);
}

Bitmap Bitmap::cropped(int x, int y, int width, int height) const {
    // Negative sides give an empty picture, and the loops then do not run.
    Bitmap part(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            part.setPixel(column, row, pixel(x + column, y + row));
    }
    return part;
}

// True for an empty picture, which has no pixel to fail the test.
bool Bitmap::isOpaque() const {
    for (const Pixel *p = data(), *end = p + mPixels.size(); p != end; ++p) {
        if (p->a != 255)
            return false;
    }
    return true;
}
