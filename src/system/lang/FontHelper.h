#pragma once

#include <string_view>

/// Switches the text templates between the Latin and the Japanese fonts.
class FontHelper {
public:
    FontHelper() = delete;

    /// Acts on the libraries loaded so far, and only on templates that are texts themselves.
    static void helpFonts(std::string_view localeStr);
};
