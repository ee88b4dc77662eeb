#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// Maps language codes, country codes and locale names to `CountryIds`, which number the flags and country texts.
/// What no table holds is `CountryIds::INTERNATIONAL`.
class LanguageUtils {
public:
    /// The pseudo-locale of public test worlds.
    static constexpr const char* PTR_LANG = "ptr-PTR";
    static constexpr const char* EN_GB = "en-GB";
    static constexpr const char* EN_US = "en-US";
    /// The languages that the game speaks, which the first launch and the options offer alike, in the order of their
    /// names. Each is a column of the text tables; another language is one more.
    static constexpr std::array<std::string_view, 3> SPOKEN = {"de-DE", "en-GB", "en-US"};

    struct Flag {
        int id = 0;
        std::string lang; ///< The code as it was passed in.

        bool operator==(const Flag&) const = default;
    };

    LanguageUtils() = delete;

    /// One flag for each two-letter language or country code, in either case.
    static std::vector<Flag> getFlagID(const std::vector<std::string>& countries);
    /// The locale name for a lower-case code: "fr" gives "fr-FR".
    static std::string getLanguageByCountry(std::string_view country);
    static int getCountryIDByLanguage(std::string_view lang);
    /// The text id that names a language, as "IDS_DE-DE" for "de-DE".
    static std::string nameTextId(std::string_view code);
    /// `name` must be in the current language.
    static int getCountryIDbyCountryName(std::string_view name);
};
