#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Base64 (RFC 4648) of some bytes, on one line.
std::string base64Encode(std::string_view bytes);
/// Nothing when the text is not Base64. Line breaks are skipped.
std::optional<std::string> base64Decode(std::string_view text);

/// Collects Base64 text piece by piece, by default in lines of 76 characters. Every piece is padded on its own.
class Base64Encoder {
public:
    static inline char newLine = '\n';
    bool insertNewLines = true;

    /// Encodes the low byte of each UTF-16 unit of the text. A length of 0 means "to the end".
    void encode(std::string_view data, size_t offset = 0, size_t length = 0);
    void encodeUTFBytes(std::string_view data) { encodeBytes(data); }
    void encodeBytes(std::string_view bytes, size_t offset = 0, size_t length = 0);

    /// Takes the text so far; the current line goes on.
    std::string drain();
    /// Takes the text so far and starts afresh.
    std::string flush();
    std::string toString() { return flush(); }
    void reset();

private:
    std::string mOutput;
    size_t mLineLength = 0;
};
