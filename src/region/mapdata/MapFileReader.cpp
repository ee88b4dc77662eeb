/*
 * Reads numbers and GUIDs from the front of a block of bytes. Each read goes through `take`, which
 * checks the length and moves on, so no other method has to guard against the end.
 */
#include "region/mapdata/MapFileReader.h"

#include <fmt/core.h>

#include <cstdint>

int MapFileReader::readInt() {
    const char* bytes = take(sizeof(std::int32_t)).data();
    std::uint32_t bits = 0;
    // The lowest byte comes first in the file: 01 02 00 00 gives 513. The cast to unsigned keeps a
    // byte above 127 from spreading its sign over the other bits.
    for (int index = sizeof(std::int32_t) - 1; index >= 0; --index)
        bits = bits << 8 | static_cast<unsigned char>(bytes[index]);
    return static_cast<std::int32_t>(bits);
}

int MapFileReader::readIndex(int bound, std::string_view what) {
    const int value = readInt();
    if (value < 0 || value >= bound)
        throw MapFileError(fmt::format("{} {} is not between 0 and {}", what, value, bound - 1));
    return value;
}

std::string MapFileReader::readGuid() {
    const std::string_view bytes = take(GUID_BYTE_ORDER.size());
    std::string text;
    for (std::size_t index = 0; index < GUID_BYTE_ORDER.size(); ++index) {
        // The dashes make groups of 8, 4, 4, 4 and 12 digits.
        const bool beginsGroup = index == 4 || index == 6 || index == 8 || index == 10;
        text +=
            fmt::format("{}{:02x}", beginsGroup ? "-" : "", static_cast<std::uint8_t>(bytes[GUID_BYTE_ORDER[index]]));
    }
    return text;
}

void MapFileReader::skip(std::size_t count) {
    take(count);
}

std::string_view MapFileReader::take(std::size_t count) {
    // A failed read takes nothing off.
    if (count > mRest.size())
        throw MapFileError("it ends too early");
    // The view points into the caller's bytes and is valid only as long as they are.
    const std::string_view bytes = mRest.substr(0, count);
    mRest.remove_prefix(count);
    return bytes;
}
