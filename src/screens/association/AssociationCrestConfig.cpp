/*
 * Makes random crests and converts crests between picture and server numbering. A random crest
 * draws a picture for each of the three layers and a colour for each from the shared table. The
 * conversions work on a copy and shift its three picture numbers by one, leaving the colours
 * alone. The path helpers turn a layer's path into a picture name or a colour slot.
 */
#include "screens/association/AssociationCrestConfig.h"

#include "base/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

const std::vector<std::uint32_t> AssociationCrestConfig::COLORS = {
    0xFFFFFF, 0xAEAEAE, 0x7F7F81, 0xCCC3A6, 0xFCED88, 0xFFDA67, 0xFF9A28, 0xDB5755, 0xDD0000, 0x640000, 0xFBD8F9,
    0xFF8BD1, 0xFF66CC, 0xFF0099, 0xA080C1, 0x996699, 0x9801FF, 0xBFDEFD, 0x99FFFF, 0x0099FF, 0x5C88C9, 0x0000CC,
    0x330099, 0xB1E368, 0x6DC861, 0x33FF99, 0x339966, 0x336666, 0x996633, 0x663300, 0x444444, 0x111111,
};

EmblemData AssociationCrestConfig::getRandomEmblemData(int shapes, int patterns, int symbols) {
    return getRandomEmblemData(shapes, patterns, symbols, Random::shared());
}

EmblemData AssociationCrestConfig::getRandomEmblemData(int shapes, int patterns, int symbols, Random& random) {
    // Held off picture 0, which leaves the first real picture twice as likely as the others.
    const auto draw = [&](int count) {
        // With a count of 14 the result runs from 1 to 13: a random 0.03 gives 0.42, raised to 1,
        // and 0.99 gives 13.86, lowered to 13. The count must be at least 2, since std::clamp
        // needs a lower bound no greater than the upper.
        return static_cast<int>(std::clamp(random.next() * count, 1.0, static_cast<double>(count - 1)));
    };
    const auto color = [&] {
        return static_cast<int>(COLORS[static_cast<size_t>(random.next() * static_cast<double>(COLORS.size()))]);
    };
    EmblemData crest;
    crest.setBackground(draw(shapes));
    crest.setPattern(draw(patterns));
    crest.setIcon(draw(symbols));
    crest.setColor(color(), EmblemData::COLOR_BACKGROUND);
    crest.setColor(color(), EmblemData::COLOR_PATTERN);
    crest.setColor(color(), EmblemData::COLOR_ICON);
    return crest;
}

std::string AssociationCrestConfig::pictureName(const char* path, int id) {
    // Numbers are padded to two digits, so 3 on the symbol path gives 128/Symbol_03.
    return id < 0 ? std::string() : fmt::format("{}{:02}", path, id);
}

EmblemData::ColorIndex AssociationCrestConfig::colorSlot(const char* path) {
    const std::string_view layer = path;
    if (layer == PATTERN_PATH)
        return EmblemData::COLOR_PATTERN;
    if (layer == SYMBOL_PATH)
        return EmblemData::COLOR_ICON;
    return EmblemData::COLOR_BACKGROUND;
}

EmblemData AssociationCrestConfig::toPictureNumbering(const EmblemData& server) {
    EmblemData crest = server;
    crest.setBackground(server.getBackground() - 1);
    crest.setPattern(server.getPattern() - 1);
    crest.setIcon(server.getIcon() - 1);
    return crest;
}

EmblemData AssociationCrestConfig::toServerNumbering(const EmblemData& pictures) {
    EmblemData crest = pictures;
    crest.setBackground(pictures.getBackground() + 1);
    crest.setPattern(pictures.getPattern() + 1);
    crest.setIcon(pictures.getIcon() + 1);
    return crest;
}
