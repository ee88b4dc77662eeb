#pragma once

#include "base/Value.h"

/// Chooses the GPU feature profile by the device.
class ContextProfileUtil {
public:
    static constexpr const char* IPHONE4 = "IPHONE4";

    ContextProfileUtil() = delete;

    /// A record with the one member "profile".
    static Value contextProfile();
    static std::string profileAsString();
    /// `IPHONE4` on that phone, else the empty text.
    static std::string device();

    static std::string profileFor(bool isIOS, std::string_view systemDescription);
    /// The operating system's name and release.
    static std::string systemDescription();
};
