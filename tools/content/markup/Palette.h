#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace content {

inline constexpr const char* PALETTE_FILE = "content/palette.tsv";

/// The named colours that layouts and pictures share. Each also has the tones "name.light", "name.dark" and
/// "name.line" (for outlines).
class Palette {
public:
    /// Reads lines of a name and six hexadecimal digits; "#" begins a comment line.
    explicit Palette(std::string_view table);

    /// 0xRRGGBB. Throws on an unknown name.
    std::uint32_t colour(std::string_view name) const;

private:
    std::map<std::string, std::uint32_t, std::less<>> mColours;
};

} // namespace content
