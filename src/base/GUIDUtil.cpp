/*
 * Makes GUID texts by laying 16 bytes of a hashed seed out along a shape string, and checks texts
 * against the same shape.
 */
#include "base/GUIDUtil.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Text.h"
#include "base/sha1.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view GUID_SHAPE = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
constexpr std::string_view RUNTIME_CAPABILITIES = "OS=Linux&V=AND";

} // namespace

std::string GUIDUtil::create() {
    static std::uint64_t counter = 0;
    const double random = Random::shared().next() * std::numeric_limits<double>::max();
    const std::string seed =
        fmt::format("{}{}{}{}", wallNowMs(), RUNTIME_CAPABILITIES, numberToText(random), counter++);
    return toUpperAscii(fromBytes(sha1(seed)));
}

std::string GUIDUtil::fromBytes(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes.substr(0, 16)) {
        // The length of the text so far is the position in the shape: after four bytes it is 8,
        // where a hyphen stands. Fewer than 16 bytes give a shorter text.
        if (GUID_SHAPE[text.size()] == '-')
            text += '-';
        text += fmt::format("{:02x}", byte);
    }
    return text;
}

bool GUIDUtil::isGUID(std::string_view text) {
    // The lengths must match too, so a GUID with anything before or after it fails.
    return std::ranges::equal(GUID_SHAPE, text, [](char place, unsigned char character) {
        return place == '-' ? character == '-' : std::isxdigit(character) != 0;
    });
}
