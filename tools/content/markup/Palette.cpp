/*
 * Reads a table of named colours and derives three further tones of each by mixing it with fixed
 * colours. All tones are calculated on construction, so a lookup only searches the map.
 */
#include "content/markup/Palette.h"

#include "base/Text.h"
#include "content/markup/Node.h"

#include <fmt/format.h>

#include <cmath>

namespace content {

namespace {

/// Light is warm and shade is cool, as in the landscape.
constexpr std::uint32_t SUNLIGHT = 0xFFFCE8;
constexpr std::uint32_t SHADE = 0x2A1E38;
constexpr std::uint32_t OUTLINE = 0x1A1420;

// Mixes each channel on its own, as mixing whole numbers would carry between channels. Black with
// 0.4 of SUNLIGHT gives 102, 101 and 93, which is 0x66655D.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16}) {
        const double channel = std::lerp((from >> shift) & 0xFF, (to >> shift) & 0xFF, share);
        result |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
    }
    return result;
}

} // namespace

Palette::Palette(std::string_view table) {
    for (const std::string& line : split(table, "\n")) {
        const auto fields = words(replaceAll(line, "\t", " "));
        // Blank lines and lines with a name alone are skipped silently, while a second field that
        // does not start as a hexadecimal number makes stoul throw.
        if (fields.size() >= 2 && !line.starts_with('#')) {
            const auto colour = static_cast<std::uint32_t>(std::stoul(fields[1], nullptr, 16));
            mColours[fields[0]] = colour;
            mColours[fields[0] + ".light"] = mix(colour, SUNLIGHT, 0.4);
            mColours[fields[0] + ".dark"] = mix(colour, SHADE, 0.22);
            mColours[fields[0] + ".line"] = mix(colour, OUTLINE, 0.66);
        }
    }
}

std::uint32_t Palette::colour(std::string_view name) const {
    const auto found = mColours.find(name);
    if (found == mColours.end()) {
        throw std::runtime_error(fmt::format("{} has no colour \"{}\"", PALETTE_FILE, name));
    }
    return found->second;
}

} // namespace content
