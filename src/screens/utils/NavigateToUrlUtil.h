#pragma once

#include <string_view>

/// Asks the player before a link opens in the browser.
class NavigateToUrlUtil final {
public:
    NavigateToUrlUtil() = delete;

    /// Ignores any address but http and https.
    static void navigate(std::string_view url);
};
