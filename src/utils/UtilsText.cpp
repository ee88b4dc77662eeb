/*
 * Pads, trims, counts, escapes and checks texts, and writes roman numerals and class names. The
 * mail check cuts the address at its first "@" and gives each half to its own helper. The decoding
 * of "%u" escapes walks the input with one position, which the two reading helpers move forward
 * only past what they have decoded, so the caller can copy the rest unchanged. Nothing is kept
 * between calls.
 */
#include "utils/Utils.h"

#include "base/GUIDUtil.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/Xml.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <optional>

#include <cxxabi.h>

namespace {

// Plain ranges do not depend on the C locale and also take negative `char` values, which
// `std::isalpha` must not be given.
bool isAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool isAsciiDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isAsciiLetterOrDigit(char character) {
    return isAsciiLetter(character) || isAsciiDigit(character);
}

bool isMailboxName(std::string_view name) {
    // The size is tested first because `front` and `back` need a character. A name of one
    // character is refused.
    return name.size() >= 2 && isAsciiLetterOrDigit(name.front()) && isAsciiLetterOrDigit(name.back()) &&
           std::ranges::all_of(name, [](char c) {
               return isAsciiLetterOrDigit(c) || contains("-._+", {&c, 1});
           });
}

bool isMailDomain(std::string_view domain) {
    const size_t lastDot = domain.rfind('.');
    if (lastDot == std::string_view::npos)
        return false;
    const std::string_view ending = domain.substr(lastDot + 1);
    const auto isRun = [](const std::string& run) {
        return !run.empty() && std::ranges::all_of(run, isAsciiLetterOrDigit);
    };
    // Hyphens become dots, so one split checks both separators: "a-b" before the ending gives the
    // runs "a" and "b", while "a--b" leaves an empty run and fails.
    return ending.size() >= 2 && ending.size() <= 6 && std::ranges::all_of(ending, isAsciiLetter) &&
           std::ranges::all_of(split(replaceAll(domain.substr(0, lastDot), "-", "."), "."), isRun);
}

/// Reads the "%u" escape at `position` and moves past it: four hexadecimal digits, or fewer where the input ends.
/// Anything else is no escape, and leaves `position` where it was, so that no typed character is lost.
std::optional<char32_t> readEscapedUnit(std::string_view input, size_t& position) {
    // The caller must have found "%u" at `position`; near the end of the input the view is shorter
    // than four.
    const std::string_view digits = input.substr(position + 2, 4);
    unsigned unit = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
    // `from_chars` stops without an error at the first character that is no digit, so "12G4" is
    // caught only by comparing `end`.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        logDebug("a %u escape lacks a hexadecimal digit");
        return std::nullopt;
    }
    position += 2 + digits.size();
    return unit;
}

/// Reads one escape, or the two of a surrogate pair. UTF-8 cannot hold half a pair, so that becomes U+FFFD.
std::optional<char32_t> readEscapedCharacter(std::string_view input, size_t& position) {
    const std::optional<char32_t> unit = readEscapedUnit(input, position);
    // Outside the range of the surrogates a unit is a whole character.
    if (!unit || *unit < 0xD800 || *unit > 0xDFFF)
        return unit;
    // The second escape is read with a position of its own. If it is no low half, `position` stays
    // before it and the next round decodes it by itself.
    size_t afterPair = position;
    const char32_t low = input.substr(position).starts_with("%u") ? readEscapedUnit(input, afterPair).value_or(0) : 0;
    if (*unit > 0xDBFF || low < 0xDC00 || low > 0xDFFF)
        return 0xFFFD;
    position = afterPair;
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((*unit - 0xD800) << 10) + (low - 0xDC00);
}

} // namespace

std::string Utils::ndigits(std::int64_t number, int digits) {
    // A negative width would make the formatter throw, hence the lower bound of 0. Longer numbers
    // are not cut, and -5 with four digits gives "00-5".
    return fmt::format("{:0>{}}", std::to_string(number), std::max(digits, 0));
}

std::string Utils::stringToCharacter(std::string_view str) {
    // `end` becomes the length of the first code point, so a character of several bytes stays
    // whole.
    size_t end = 0;
    if (!str.empty())
        nextCodePoint(str, end);
    return std::string(str.substr(0, end));
}

std::string Utils::trimFront(std::string_view str, std::string_view character) {
    const std::string unwanted = stringToCharacter(character);
    // Every text starts with the empty one, so without the first test an empty `character` would
    // loop for ever.
    while (!unwanted.empty() && str.starts_with(unwanted))
        str.remove_prefix(unwanted.size());
    return std::string(str);
}

std::string Utils::trimBack(std::string_view str, std::string_view character) {
    const std::string unwanted = stringToCharacter(character);
    while (!unwanted.empty() && str.ends_with(unwanted))
        str.remove_suffix(unwanted.size());
    return std::string(str);
}

std::string Utils::trim(std::string_view str, std::string_view character) {
    return trimBack(trimFront(str, character), character);
}

int Utils::getCharCountOfOccurence(std::string_view str, std::string_view chars) {
    // `chars` is sought as one text, and n occurrences split `str` into n + 1 pieces.
    return chars.empty() ? 0 : static_cast<int>(split(str, chars).size()) - 1;
}

int Utils::currencyToInt(std::string_view text) {
    // Unsigned, so that too many digits wrap around instead of overflowing a signed number. Signs
    // and separators are skipped: "1,234.50" gives 123450.
    std::uint32_t number = 0;
    for (const char character : text) {
        if (isAsciiDigit(character))
            number = number * 10 + (character - '0');
    }
    return static_cast<int>(number);
}

std::string Utils::exchangeSubString(std::string_view subString, std::string_view exchangeString,
                                     std::string_view sourceString) {
    // Once the text is known to occur, the split gives at least two pieces. With "-" replaced by
    // "+", "a-b-c" becomes "a+b".
    if (subString.empty() || !contains(sourceString, subString))
        return std::string(sourceString);
    const std::vector<std::string> pieces = split(sourceString, subString);
    return join({pieces[0], pieces[1]}, exchangeString);
}

std::string Utils::escape(std::string_view source, std::string_view esc, std::string_view replace) {
    return replaceAll(source, esc, replace);
}

std::string Utils::htmlEscape(std::string_view str) {
    return xmlEscape(str);
}

std::string Utils::replaceUnicodeChars(std::string_view input) {
    std::string output;
    // Each round moves `position`, either past a decoded escape or by one copied byte. Of a
    // refused escape only the "%" is copied at first; the rest follows as ordinary text.
    for (size_t position = 0; position < input.size();) {
        const std::optional<char32_t> escaped =
            input.substr(position).starts_with("%u") ? readEscapedCharacter(input, position) : std::nullopt;
        if (escaped)
            appendCodePoint(output, *escaped);
        else
            output += input[position++];
    }
    return output;
}

bool Utils::isEmailValid(std::string_view email) {
    const size_t at = email.find('@');
    // A second "@" falls into the domain, which refuses it.
    return at != std::string_view::npos && isMailboxName(email.substr(0, at)) && isMailDomain(email.substr(at + 1));
}

bool Utils::isGUID(std::string_view text) {
    return GUIDUtil::isGUID(text);
}

std::string Utils::romanize(int num) {
    constexpr std::pair<int, const char*> NUMERALS[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                        {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                        {5, "V"},    {4, "IV"},   {1, "I"}};
    std::string roman;
    for (const auto& [worth, letters] : NUMERALS) {
        // The values fall, with pairs such as 900 and 4 in their places, so taking the largest
        // that fits is enough: 1994 gives M, CM, XC, IV. Zero and negative numbers give an empty
        // text.
        for (; num >= worth; num -= worth)
            roman += letters;
    }
    return roman;
}

std::string Utils::getClassNameWithoutPackage(const Object& classInstance) {
    const char* mangled = typeid(classInstance).name();
    // The demangled name is allocated with `malloc`, so `free` must release it. On failure it is
    // null, and the mangled name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return split(name ? name.get() : mangled, "::").back();
}
