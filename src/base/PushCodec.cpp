/*
 * Escapes text into plain ASCII and reads it back. Escaping walks code points and splits those
 * beyond 0xFFFF into two surrogate units; unescaping takes one unit at a time and joins such pairs
 * again. What is not a complete escape passes through byte by byte.
 */
#include "base/PushCodec.h"

#include "base/Text.h"

#include <charconv>
#include <fmt/format.h>
#include <optional>

namespace {

constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t SURROGATE_RANGE = 0x400;
constexpr char32_t BASIC_PLANE_END = 0x10000;

/// Reads "%XX" or "%uXXXX" at the start of `rest` and removes it.
std::optional<char32_t> takeEscapedUnit(std::string_view& rest) {
    const bool wide = rest.starts_with("%u");
    const size_t start = wide ? 2 : 1;
    const size_t end = wide ? 6 : 3;
    unsigned unit = 0;
    // The length is checked before the digits are read, and reading must stop exactly at the end:
    // "%4G" yields one digit and is refused.
    if (!rest.starts_with('%') || rest.size() < end ||
        std::from_chars(rest.data() + start, rest.data() + end, unit, 16).ptr != rest.data() + end) {
        return std::nullopt;
    }
    rest.remove_prefix(end);
    return unit;
}

} // namespace

std::string escapePushLine(std::string_view text) {
    std::string line;
    for (size_t offset = 0; offset < text.size();) {
        const auto code = static_cast<unsigned>(nextCodePoint(text, offset));
        if (code >= BASIC_PLANE_END) {
            // 0x1F600 leaves 0xF600 above the basic plane, which splits into 0x3D and 0x200 and is
            // written "%uD83D%uDE00".
            const unsigned above = code - BASIC_PLANE_END;
            line += fmt::format("%u{:04X}%u{:04X}", HIGH_SURROGATE + above / SURROGATE_RANGE,
                                LOW_SURROGATE + above % SURROGATE_RANGE);
        } else if (code > 0xFF) {
            line += fmt::format("%u{:04X}", code);
        } else if (code < 0x80 && (std::isalnum(code) || contains("*+-./_@", std::string(1, code)))) {
            line += static_cast<char>(code);
        } else {
            line += fmt::format("%{:02X}", code);
        }
    }
    return line;
}

std::string unescapePushLine(std::string_view line) {
    std::string text;
    while (!line.empty()) {
        const std::optional<char32_t> unit = takeEscapedUnit(line);
        if (!unit) {
            text += line.front();
            line.remove_prefix(1);
            continue;
        }
        char32_t code = *unit;
        // The subtraction is unsigned and wraps for smaller units, so one comparison tests both
        // ends of the range.
        if (code - HIGH_SURROGATE < SURROGATE_RANGE) {
            // Read from a copy of the view, so a following unit that is no low surrogate stays in
            // the line for the next turn.
            std::string_view rest = line;
            if (const char32_t low = takeEscapedUnit(rest).value_or(0); low - LOW_SURROGATE < SURROGATE_RANGE) {
                code = BASIC_PLANE_END + (code - HIGH_SURROGATE) * SURROGATE_RANGE + (low - LOW_SURROGATE);
                line = rest;
            }
        }
        // Twice the range covers high and low surrogates. One left without its partner has no
        // valid UTF-8 form and becomes U+FFFD; a joined pair is at least 0x10000 and passes.
        appendCodePoint(text, code - HIGH_SURROGATE < 2 * SURROGATE_RANGE ? U'\uFFFD' : code);
    }
    return text;
}
