/*
 * Converts bytes to Base64 and back, and collects encoded pieces into wrapped text. The class
 * passes its input through base64Encode and adds the line breaks itself, carrying the position in
 * the line from one call to the next.
 */
#include "base/Base64Encoder.h"

#include "base/Text.h"

#include <cstdint>
#include <utility>

namespace {

constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char BASE64_PAD = '=';
constexpr size_t BASE64_LINE_LENGTH = 76;

} // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        uint32_t bits = 0;
        for (size_t i = 0; i < group.size(); ++i) {
            // The group's bytes fill 24 bits from the top. "Ma" gives 0x4d6100, whose digits are
            // 19, 22 and 4, so "TWE", and a pad takes the fourth place. A group of n bytes needs n
            // + 1 digits.
            bits |= uint32_t{static_cast<uint8_t>(group[i])} << (16 - 8 * i);
        }
        for (size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? BASE64_ALPHABET[bits >> (18 - 6 * i) & 0x3f] : BASE64_PAD;
    }
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        if (character == BASE64_PAD) {
            // Padding drops the leftover bits, so the next character starts a new group. This lets
            // pieces that were padded separately be decoded as one text.
            bitCount = 0;
        } else if (const size_t digit = BASE64_ALPHABET.find(character); digit != std::string_view::npos) {
            bits = bits << 6 | static_cast<uint32_t>(digit);
            bitCount += 6;
        } else if (character != '\n' && character != '\r') {
            return std::nullopt;
        }
        if (bitCount >= 8) {
            bitCount -= 8;
            // Bits already used stay above bitCount; the cast to char cuts them off, and later
            // shifts push them out of the 32 bits.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

void Base64Encoder::encode(std::string_view data, size_t offset, size_t length) {
    std::string lowBytes;
    for (size_t position = 0; position < data.size();) {
        const char32_t codePoint = nextCodePoint(data, position);
        // U+1F600 is the pair d83d de00, so its low bytes are 3d and 00. The second equals the low
        // byte of the code point itself, so the line below serves both cases.
        if (codePoint > 0xffff)
            lowBytes += static_cast<char>((codePoint - 0x10000) >> 10); // the first unit of a surrogate pair
        lowBytes += static_cast<char>(codePoint);
    }
    encodeBytes(lowBytes, offset, length);
}

void Base64Encoder::encodeBytes(std::string_view bytes, size_t offset, size_t length) {
    // Without this check, substr would throw for an offset beyond the end. A length that reaches
    // too far is simply cut.
    if (offset >= bytes.size())
        return;
    for (const char character : base64Encode(bytes.substr(offset, length == 0 ? std::string_view::npos : length))) {
        mOutput += character;
        // The break follows the 76th character at once, even if no more text comes. The count also
        // goes on while insertNewLines is off, so switching it on in a long line breaks after the
        // next character.
        if (++mLineLength >= BASE64_LINE_LENGTH && insertNewLines) {
            mOutput += newLine;
            mLineLength = 0;
        }
    }
}

std::string Base64Encoder::drain() {
    return std::exchange(mOutput, {});
}

std::string Base64Encoder::flush() {
    std::string text = drain();
    reset();
    return text;
}

void Base64Encoder::reset() {
    mOutput.clear();
    mLineLength = 0;
}
