#pragma once

#include <string>
#include <string_view>

/// The GUID that stands for "none".
inline constexpr const char* NIL_GUID = "00000000-0000-0000-0000-000000000000";

/// GUID texts: 8, 4, 4, 4 and 12 hexadecimal digits joined by hyphens.
class GUIDUtil {
public:
    /// A new upper-case GUID from the clock, the game thread's random source and a counter. Not for secrets.
    static std::string create();
    /// The first 16 bytes as a lower-case GUID, in the order given.
    static std::string fromBytes(std::string_view bytes);
    /// In either letter case.
    static bool isGUID(std::string_view text);
};
