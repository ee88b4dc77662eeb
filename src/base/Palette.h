#pragma once

#include <cstdint>
#include <string>

/// The interface's colours by the names that layouts and pictures give them in `content/palette.tsv`, for the code
/// that sets a colour itself.
namespace palette {

inline constexpr std::uint32_t PAPER = 0xF6F0E1;
inline constexpr std::uint32_t CARD = 0xFFFCF4;
inline constexpr std::uint32_t SAND = 0xE9DFC6;
inline constexpr std::uint32_t HAIRLINE = 0xD3C6A6;
inline constexpr std::uint32_t INK = 0x22303A;
inline constexpr std::uint32_t MUTED = 0x5B6770;
inline constexpr std::uint32_t FAINT = 0x979C9A;
inline constexpr std::uint32_t PETROL = 0x173A4A;
inline constexpr std::uint32_t NIGHT = 0x0F2833;
inline constexpr std::uint32_t TEAL = 0x2A6378;
inline constexpr std::uint32_t CREAM = 0xFBF3DC;
inline constexpr std::uint32_t BRASS = 0xC8963E;
inline constexpr std::uint32_t GREEN = 0x3F8F4A;
inline constexpr std::uint32_t GOLD = 0xE8B526;
inline constexpr std::uint32_t RED = 0xDC050C;
inline constexpr std::uint32_t BLUE = 0x2B7DE1;
/// The darker tones of green, red and blue, for text on paper.
inline constexpr std::uint32_t GOOD = 0x2A7236;
inline constexpr std::uint32_t BAD = 0xC0141A;
inline constexpr std::uint32_t LINK = 0x1C5FB4;
/// Materials that the interface borrows.
inline constexpr std::uint32_t STEEL = 0xA3B0BD;
inline constexpr std::uint32_t SKY = 0x5FB0EA;

/// The six hex digits that markup writes after "#", and that the chat keeps as a line's colour: "C8963E".
std::string hex(std::uint32_t color);

} // namespace palette
