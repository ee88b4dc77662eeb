/*
 * Decodes and encodes UTF-8 by hand and builds the string helpers on top. Measuring and cutting by
 * UTF-16 units go through nextCodePoint, which moves the caller's offset forward by at least one
 * byte per call, so their loops end even on malformed text. The other helpers work on bytes, which
 * leaves multi-byte characters whole because their bytes never equal an ASCII one. No state is
 * kept between calls.
 */
#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

bool isEncodable(char32_t codePoint) {
    return codePoint <= LAST_CODE_POINT && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

int utf8Units(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

int utf16Units(char32_t codePoint) {
    return codePoint < 0x10000 ? 1 : 2;
}

// Only the 26 ASCII letters from `from` on are moved; bytes of multi-byte characters fall outside
// that range and stay.
std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& character : result) {
        if (character >= from && character <= from + ('z' - 'a'))
            character = static_cast<char>(character - from + to);
    }
    return result;
}

} // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the sequence length: 0 for ASCII, 2 to 4 for a lead byte, and 1
    // for a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || offset + length - 1 > text.size())
        return REPLACEMENT_CHARACTER;
    // Masks off the length marker. For E2 82 AC the length is 3, the lead leaves 2, and the two
    // following bytes bring it to 0x20AC.
    char32_t codePoint = lead & (0x7F >> length);
    for (const char byte : text.substr(offset, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return REPLACEMENT_CHARACTER;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // Refuses surrogates, values past the last code point and overlong forms: C0 80 decodes to 0,
    // which needs one byte, not two.
    if (!isEncodable(codePoint) || utf8Units(codePoint) != length)
        return REPLACEMENT_CHARACTER;
    // The offset passes the continuation bytes only on success. After a failure it stands just
    // behind the lead, so the next call reads the following byte afresh.
    offset += length - 1;
    return codePoint;
}

void appendCodePoint(std::string& text, char32_t codePoint) {
    if (!isEncodable(codePoint))
        codePoint = REPLACEMENT_CHARACTER;
    const int length = utf8Units(codePoint);
    // Only the low byte survives the cast: for length 3 the shift gives 0x1FE0, hence the marker
    // E0.
    const char32_t leadMarker = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadMarker | codePoint >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
}

int utf16Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        // The servers' answers are counted whole, and are nearly all ASCII: one byte, one unit.
        if (static_cast<unsigned char>(text[offset]) < 0x80) {
            ++offset;
            ++length;
        } else {
            length += utf16Units(nextCodePoint(text, offset));
        }
    }
    return length;
}

std::string utf16Substring(std::string_view text, int start, int count) {
    start = std::max(start, 0);
    // Summed in 64 bits, since the default count plus any positive start would overflow an int.
    const std::int64_t end = std::int64_t{start} + count;
    std::string result;
    int position = 0;
    for (std::size_t offset = 0; offset < text.size() && position < end;) {
        const char32_t codePoint = nextCodePoint(text, offset);
        // A surrogate pair counts as two units and is kept only if both lie in the range. With
        // start 1, a pair at position 0 is dropped, yet position still moves on to 2.
        if (position >= start && position + utf16Units(codePoint) <= end)
            appendCodePoint(result, codePoint);
        position += utf16Units(codePoint);
    }
    return result;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match forever without consuming text, so it skips the loop and
    // yields the whole text as one piece.
    while (!separator.empty()) {
        const std::size_t found = text.find(separator);
        if (found == std::string_view::npos)
            break;
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses to spot the first piece, so empty pieces still get their separators.
        if (&piece != pieces.data())
            joined += separator;
        joined += piece;
    }
    return joined;
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    if (const std::size_t found = result.find(from); found != std::string::npos)
        result.replace(found, from.size(), to);
    return result;
}

// An empty `from` leaves the text unchanged, because split then returns it whole; replaceFirst
// would instead insert `to` at the front.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string toLowerAscii(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpperAscii(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string escapeMarkup(std::string_view text) {
    constexpr std::string_view SPECIAL = "&<>\"'";
    constexpr const char* ENTITIES[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    std::string escaped;
    for (const char character : text) {
        // The position in SPECIAL selects the entity, so both tables must keep the same order.
        if (const std::size_t special = SPECIAL.find(character); special != std::string_view::npos)
            escaped += ENTITIES[special];
        else
            escaped += character;
    }
    return escaped;
}

std::string urlEncode(std::string_view text) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string encoded;
    // Read as unsigned, so that the shift yields a digit from 0 to 15 and isalnum gets a valid
    // argument: byte E9 becomes %E9.
    for (const unsigned char byte : text) {
        if ((byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            encoded += static_cast<char>(byte);
        } else {
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 0xF];
        }
    }
    return encoded;
}
