/*
 * Converts markup into plain text plus spans, each holding a style and the byte offset where it
 * ends. MarkupReader eats the markup from the front: text is decoded and appended, a tag changes
 * the current style, and a "<" that opens no tag is kept as text, so malformed markup raises no
 * error. A stack of open tags remembers the styles to go back to.
 */
#include "platform/text/RichText.h"

#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

constexpr std::string_view MARKUP_BLANKS = " \t\r\n";
constexpr uint32_t LAST_CODE_POINT = 0x10FFFF;
// Counts the semicolon but not the ampersand, so a name has at most 9 characters; "#x10FFFF" needs
// 8.
constexpr size_t MAX_ENTITY_LENGTH = 10;
constexpr std::pair<std::string_view, char32_t> NAMED_ENTITIES[] = {
    {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'},
};

std::optional<uint32_t> parseUnsigned(std::string_view digits, int base) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    // The digits must be used up to the end, so "12a" fails, as do an empty string and a number
    // too large for 32 bits.
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

std::optional<char32_t> entityCharacter(std::string_view name) {
    if (name.starts_with('#')) {
        const bool isHex = name.starts_with("#x") || name.starts_with("#X");
        const auto number = parseUnsigned(name.substr(isHex ? 2 : 1), isHex ? 16 : 10);
        // An empty optional compares less than any number, so a failed parse passes the test and
        // is returned still empty.
        return number <= LAST_CODE_POINT ? number : std::nullopt;
    }
    for (const auto& [known, character] : NAMED_ENTITIES) {
        if (known == name) {
            return character;
        }
    }
    return std::nullopt;
}

std::string decodeEntities(std::string_view text) {
    std::string result;
    for (size_t start = text.find('&'); start != text.npos; start = text.find('&')) {
        // Decoded characters go straight to the result and are not scanned again: "&amp;lt;"
        // becomes "&lt;", not "<".
        result += text.substr(0, start);
        text.remove_prefix(start + 1);
        const size_t end = text.substr(0, MAX_ENTITY_LENGTH).find(';');
        if (const auto character = end == text.npos ? std::nullopt : entityCharacter(text.substr(0, end))) {
            appendCodePoint(result, *character);
            text.remove_prefix(end + 1);
        } else {
            // Only the ampersand has been consumed, so the text after it is searched for further
            // entities.
            result += '&';
        }
    }
    return result.append(text);
}

std::optional<uint32_t> parseMarkupColor(std::string_view text) {
    // "#FF0000", "0xFF0000" and "FF0000" all give the same number.
    text.remove_prefix(text.starts_with('#') ? 1 : 0);
    text.remove_prefix(text.starts_with("0x") ? 2 : 0);
    return parseUnsigned(text, 16);
}

bool isAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// Takes the characters before the first of `stops` off the front of the text.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // When no stop is found, the position is npos and substr takes the whole rest.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void skipAll(std::string_view& text, std::string_view characters) {
    // The minimum covers a text made up entirely of the skipped characters, where the search gives
    // npos.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

struct MarkupTag {
    std::string name;
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attributes;
};

std::string takeAttributeValue(std::string_view& text) {
    skipAll(text, MARKUP_BLANKS);
    if (!text.starts_with('=')) {
        // An attribute without "=" has an empty value.
        return {};
    }
    text.remove_prefix(1);
    skipAll(text, MARKUP_BLANKS);
    if (!text.starts_with('"') && !text.starts_with('\'')) {
        // A slash does not end an unquoted value, so a path such as a/b stays whole.
        return decodeEntities(takeUntil(text, " \t\r\n>"));
    }
    const std::string_view quote = text.substr(0, 1);
    text.remove_prefix(1);
    const std::string_view value = takeUntil(text, quote);
    // Without a closing quote the value has taken everything, and takeTag then finds no ">" and
    // rejects the tag.
    text.remove_prefix(text.empty() ? 0 : 1);
    return decodeEntities(value);
}

/// Takes the tag off the front of the markup, or nothing when its "<" does not open one.
std::optional<MarkupTag> takeTag(std::string_view& markup) {
    MarkupTag tag;
    tag.closing = markup.starts_with("</");
    // Works on a copy; the caller's markup moves on only when the tag is complete.
    std::string_view rest = markup.substr(tag.closing ? 2 : 1);
    if (rest.empty() || !isAsciiLetter(rest.front())) {
        return std::nullopt;
    }
    tag.name = toLowerAscii(takeUntil(rest, " \t\r\n/<>"));
    // Slashes are skipped like blanks, which lets "<br/>" through. Each round takes at least one
    // character: if the key is empty, the text starts with "=", which takeAttributeValue removes.
    for (skipAll(rest, " \t\r\n/"); !rest.starts_with('>'); skipAll(rest, " \t\r\n/")) {
        if (rest.empty() || rest.starts_with('<')) {
            return std::nullopt;
        }
        // Taken in a statement of its own, because the key must leave the text before the value is
        // read.
        std::string key = toLowerAscii(takeUntil(rest, " \t\r\n/<>="));
        tag.attributes.emplace_back(std::move(key), takeAttributeValue(rest));
    }
    markup = rest.substr(1);
    return tag;
}

class MarkupReader {
public:
    RichText read(std::string_view markup) {
        while (!markup.empty()) {
            if (!markup.starts_with('<')) {
                append(decodeEntities(takeUntil(markup, "<")));
            } else if (const auto tag = takeTag(markup)) {
                apply(*tag);
            } else {
                append("<");
                markup.remove_prefix(1);
            }
        }
        // Moves the result out, so a reader serves for one text.
        return std::move(mResult);
    }

private:
    struct OpenTag {
        std::string name;
        // The style in force before the tag, put back when it closes.
        SpanStyle outside;
    };

    void append(std::string_view text) {
        // Neighbouring pieces of one style share a span: "a<b>b</b>" gives the text "ab" with a
        // plain span ending at 1 and a bold one ending at 2.
        if (mResult.spans.empty() || mResult.spans.back().style != mStyle) {
            mResult.spans.push_back({0, mStyle});
        }
        mResult.text += text;
        mResult.spans.back().end = mResult.text.size();
    }

    void apply(const MarkupTag& tag) {
        // A line break has no content, so it does not go on the stack and needs no closing tag.
        if (tag.name == "br") {
            append("\n");
        } else if (tag.closing) {
            close(tag.name);
        } else {
            open(tag);
        }
    }

    void open(const MarkupTag& tag) {
        // Saved before the style changes. Tags with unknown names are stacked too, but leave the
        // style alone.
        mOpen.push_back({tag.name, mStyle});
        mStyle.bold |= tag.name == "b";
        for (const auto& [key, value] : tag.attributes) {
            if (tag.name == "a" && key == "href") {
                mStyle.link = value;
            } else if (tag.name == "font" && key == "face") {
                mStyle.face = value;
            } else if (tag.name == "font" && key == "color") {
                mStyle.color = parseMarkupColor(value);
            }
        }
    }

    /// Also closes whatever was left open inside the tag.
    void close(const std::string& name) {
        // Searches from the innermost tag outwards; a closing tag that matches nothing is ignored.
        const auto found = std::find_if(mOpen.rbegin(), mOpen.rend(), [&](auto& tag) { return tag.name == name; });
        if (found != mOpen.rend()) {
            mStyle = found->outside;
            // A reverse iterator's base is one element further on. With b and font open, closing b
            // finds index 0 with its base at 1, so prev is needed to erase both.
            mOpen.erase(std::prev(found.base()), mOpen.end());
        }
    }

    RichText mResult;
    SpanStyle mStyle;
    std::vector<OpenTag> mOpen;
};

} // namespace

RichText RichText::fromPlain(std::string_view text) {
    // A single span in the default style covers the whole text, which is not decoded.
    return {std::string(text), {{text.size(), {}}}};
}

RichText RichText::fromMarkup(std::string_view markup) {
    return MarkupReader().read(markup);
}
