#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

/// A map file is cut off or holds an impossible value.
class MapFileError : public std::runtime_error {
public:
    explicit MapFileError(const std::string& problem) : std::runtime_error("Bad map file: " + problem) {}
};

/// Reads the fields of a map file one after another, and throws `MapFileError` at the end of the data.
class MapFileReader {
public:
    /// The stored byte behind each pair of digits in a GUID's text: the first three groups are little-endian.
    static constexpr std::array<int, 16> GUID_BYTE_ORDER{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

    explicit MapFileReader(std::string_view bytes) : mRest(bytes) {}

    int readInt();
    /// Throws unless the value is at least 0 and less than `bound`.
    int readIndex(int bound, std::string_view what);
    std::string readGuid();
    void skip(std::size_t count);
    std::size_t remaining() const { return mRest.size(); }

private:
    std::string_view take(std::size_t count);

    std::string_view mRest;
};
