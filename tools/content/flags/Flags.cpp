#include "content/flags/Flags.h"

#include "base/Text.h"
#include "content/build/Files.h"
#include "content/imaging/Products.h"
#include "content/imaging/Svg.h"
#include "content/markup/Node.h"

#include <fmt/format.h>

namespace content {

namespace {

constexpr const char* FLAG_LIST = "content/flags.txt";
constexpr const char* FLAG_FILES = "/usr/share/iso-flags-svg/country-4x3";

/// Layouts show flags in a square, so the sprite is one, with the flag and a hairline across its middle.
constexpr int FLAG_SPRITE_SIZE = 48;
constexpr Area FLAG_AREA = {2, 7, 44, 33};
constexpr Pixel FLAG_HAIRLINE = {0x22, 0x30, 0x3A, 0x90};
/// The files are some 640 pixels wide; this leaves enough to average the fine emblems from.
constexpr double FLAG_DRAWING_SCALE = 0.25;

Image drawFlag(const std::string& code) {
    const Image flag = renderSvg(readFile(fmt::format("{}/{}.svg", FLAG_FILES, code)), FLAG_DRAWING_SCALE);
    Image sprite(FLAG_SPRITE_SIZE, FLAG_SPRITE_SIZE);
    sprite.draw(Image(FLAG_AREA.width + 2, FLAG_AREA.height + 2, FLAG_HAIRLINE), FLAG_AREA.x - 1, FLAG_AREA.y - 1);
    sprite.draw(flag.resized(FLAG_AREA.width, FLAG_AREA.height), FLAG_AREA.x, FLAG_AREA.y);
    return sprite;
}

void writeFlags(JobContext& job) {
    int country = 0;
    for (const std::string& code : words(replaceAll(job.read(FLAG_LIST), "\n", " "))) {
        writeSprite(job, "Library", {fmt::format("Flags/{}", ++country), drawFlag(code)});
    }
}

} // namespace

void planFlags(Plan& plan) {
    plan.add({.name = "sprites/Library/flags", .inputs = {FLAG_LIST}, .run = writeFlags});
}

} // namespace content
