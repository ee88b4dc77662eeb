#pragma once

#include <array>
#include <string_view>

/// The languages that the game offers.
struct StartFlowConfig {
    static constexpr std::array<std::string_view, 20> LANG = {
        "de-DE", "en-GB", "ru-RU", "uk-UA", "tr-TR", "sv-SE", "ro-RO", "pt-PT", "pl-PL", "no-NO",
        "nl-NL", "ja-JP", "it-IT", "fr-FR", "fi-FI", "es-ES", "en-US", "el-GR", "da-DK", "cs-CZ",
    };
    /// Those of them that the game speaks; the others get its English.
    static constexpr std::array<std::string_view, 3> SPOKEN = {"de-DE", "en-GB", "en-US"};
    /// The design size of the start flow's screens in landscape. They stand alone in the window, so they are shown
    /// larger than the game's side panels, whose design size is larger.
    static constexpr int DESIGN_WIDTH = 1440;
    static constexpr int DESIGN_HEIGHT = 1080;
};
