#pragma once

#include <array>
#include <string_view>

/// The start flow's languages and sizes.
struct StartFlowConfig {
    /// The languages that a device may ask for and whose files the game has. The player chooses among those that it
    /// speaks (`LanguageUtils::SPOKEN`).
    static constexpr std::array<std::string_view, 20> LANG = {
        "de-DE", "en-GB", "ru-RU", "uk-UA", "tr-TR", "sv-SE", "ro-RO", "pt-PT", "pl-PL", "no-NO",
        "nl-NL", "ja-JP", "it-IT", "fr-FR", "fi-FI", "es-ES", "en-US", "el-GR", "da-DK", "cs-CZ",
    };
    /// The design size of the start flow's screens in landscape. They stand alone in the window, so they are shown
    /// larger than the game's side panels, whose design size is larger.
    static constexpr int DESIGN_WIDTH = 1440;
    static constexpr int DESIGN_HEIGHT = 1080;
};
