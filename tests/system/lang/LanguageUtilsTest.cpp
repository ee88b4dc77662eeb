/*
 * Checks the lookups between country codes, locales, country names and the numbers used for them.
 */
#include "system/lang/LanguageUtils.h"

#include "support/system/TestTexts.h"

#include <gtest/gtest.h>

TEST(LanguageUtils, MapsCodesLocalesAndNamesToTheServersCountryNumbers) {
    const std::vector<LanguageUtils::Flag> flags = {{21, "DE"}, {0, "gb"}, {22, "ge"}, {163, "jp"}};
    // The result keeps the order and the spelling of the codes asked for.
    EXPECT_EQ(LanguageUtils::getFlagID({"DE", "gb", "ge", "jp"}), flags);

    EXPECT_EQ(LanguageUtils::getLanguageByCountry("com"), "en-GB");
    EXPECT_EQ(LanguageUtils::getLanguageByCountry("fr"), "fr-FR");
    EXPECT_EQ(LanguageUtils::getCountryIDByLanguage("en-US"), 95);
    // 0 is the number of gb and also what an unmatched name gives, as the lower-case greenland
    // below.
    EXPECT_EQ(LanguageUtils::getCountryIDByLanguage("en-AU"), 0);

    useTexts({{"IDS_COUNTRY_207", "Greenland"}});
    EXPECT_EQ(LanguageUtils::getCountryIDbyCountryName("Greenland"), 207);
    EXPECT_EQ(LanguageUtils::getCountryIDbyCountryName("greenland"), 0);
}
