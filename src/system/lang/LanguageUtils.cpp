/*
 * Translates between codes, locale names, country numbers and text ids by means of constant
 * tables. Short codes go through one table to a country and through another to a locale name,
 * while full locale names have a table of their own. Lookups are exact, so the case of a key
 * matters, and only `getFlagID` lowers it first. Country names are the exception: they are found
 * by searching the translated texts.
 */
#include "system/lang/LanguageUtils.h"

#include "base/Text.h"
#include "enums/browsergame/CountryIds.h"
#include "system/lang/Locale.h"

#include <map>

namespace {

using CountryTable = std::map<std::string_view, int>;

// Language and country codes share this table, so a country may appear under both, as Sweden does
// with "sv" and "se". "uk" is the language of "uk-UA" here, not the United Kingdom.
const CountryTable COUNTRY_BY_CODE = {
    {"de", CountryIds::GERMANY},        {"en", CountryIds::ENGLAND},        {"us", CountryIds::UNITED_STATES},
    {"es", CountryIds::SPAIN},          {"fr", CountryIds::FRANCE},         {"it", CountryIds::ITALY},
    {"nl", CountryIds::NETHERLANDS},    {"no", CountryIds::NORWAY},         {"pt", CountryIds::PORTUGAL},
    {"sv", CountryIds::SWEDEN},         {"se", CountryIds::SWEDEN},         {"pl", CountryIds::POLAND},
    {"dk", CountryIds::DENMARK},        {"da", CountryIds::DENMARK},        {"ru", CountryIds::RUSSIA},
    {"tr", CountryIds::TURKEY},         {"gr", CountryIds::GREECE},         {"ge", CountryIds::GREECE},
    {"el", CountryIds::GREECE},         {"br", CountryIds::BRAZIL},         {"ar", CountryIds::ARGENTINA},
    {"fi", CountryIds::FINLAND},        {"ua", CountryIds::UKRAINE},        {"uk", CountryIds::UKRAINE},
    {"ro", CountryIds::ROMANIA},        {"ja", CountryIds::JAPAN},          {"jp", CountryIds::JAPAN},
    {"cs", CountryIds::CZECH_REPUBLIC}, {"cz", CountryIds::CZECH_REPUBLIC},
};

/// The languages that the game offers, and the international pseudo-locale.
const CountryTable COUNTRY_BY_LOCALE = {
    {"en-GB", CountryIds::ENGLAND}, {"en-US", CountryIds::UNITED_STATES},  {"sv-SE", CountryIds::SWEDEN},
    {"da-DK", CountryIds::DENMARK}, {"el-GR", CountryIds::GREECE},         {"ja-JP", CountryIds::JAPAN},
    {"uk-UA", CountryIds::UKRAINE}, {"cs-CZ", CountryIds::CZECH_REPUBLIC}, {"ii-II", CountryIds::INTERNATIONAL},
    {"ru-RU", CountryIds::RUSSIA},  {"it-IT", CountryIds::ITALY},          {"pl-PL", CountryIds::POLAND},
    {"de-DE", CountryIds::GERMANY}, {"fr-FR", CountryIds::FRANCE},         {"ro-RO", CountryIds::ROMANIA},
    {"es-ES", CountryIds::SPAIN},   {"pt-PT", CountryIds::PORTUGAL},       {"nl-NL", CountryIds::NETHERLANDS},
    {"tr-TR", CountryIds::TURKEY},  {"no-NO", CountryIds::NORWAY},         {"fi-FI", CountryIds::FINLAND},
};

/// The codes whose locale name is not the code twice.
const std::map<std::string_view, std::string_view> IRREGULAR_LOCALES = {
    {"en", "en-GB"}, {"gb", "en-GB"}, {"com", "en-GB"}, {"us", "en-US"}, {"se", "sv-SE"}, {"sv", "sv-SE"},
    {"dk", "da-DK"}, {"da", "da-DK"}, {"gr", "el-GR"},  {"ge", "el-GR"}, {"el", "el-GR"}, {"jp", "ja-JP"},
    {"ja", "ja-JP"}, {"uk", "uk-UA"}, {"ua", "uk-UA"},  {"cs", "cs-CZ"}, {"cz", "cs-CZ"},
};

// A caller cannot tell a missing key from one that is listed as international, such as "ii-II".
int countryIn(const CountryTable& table, std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? CountryIds::INTERNATIONAL : found->second;
}

} // namespace

std::vector<LanguageUtils::Flag> LanguageUtils::getFlagID(const std::vector<std::string>& countries) {
    std::vector<Flag> flags;
    // Only the key is lowered: "DE" finds Germany, and the flag still carries "DE". Order and
    // duplicates of the input are kept.
    for (const std::string& code : countries)
        flags.push_back({countryIn(COUNTRY_BY_CODE, toLowerAscii(code)), code});
    return flags;
}

std::string LanguageUtils::getLanguageByCountry(std::string_view country) {
    // The irregular codes must be tried first, as doubling would turn "da" into "da-DA". Any other
    // code is doubled unchecked, so "fr" gives "fr-FR".
    if (const auto found = IRREGULAR_LOCALES.find(country); found != IRREGULAR_LOCALES.end())
        return std::string(found->second);
    return std::string(country) + "-" + toUpperAscii(country);
}

int LanguageUtils::getCountryIDByLanguage(std::string_view lang) {
    return countryIn(COUNTRY_BY_LOCALE, lang);
}

std::string LanguageUtils::nameTextId(std::string_view code) {
    return "IDS_" + toUpperAscii(code);
}

int LanguageUtils::getCountryIDbyCountryName(std::string_view name) {
    for (int country = 0; country < CountryIds::NUM_COUNTRIES; ++country) {
        const std::string textId = "IDS_COUNTRY_" + std::to_string(country);
        // A missing text translates to its own id, so without the `exists` check a name equal to
        // such an id would match. The comparison is exact, and if two countries share a name the
        // lower number wins.
        if (Locale::exists(textId) && Locale::translate(textId) == name)
            return country;
    }
    return CountryIds::INTERNATIONAL;
}
