/*
 * Checks single rules of the start flow by calling static functions directly, without the
 * running-game fixture. Many cases are tables of input and expected result, and some join two
 * result fields into one string so that one comparison covers both. Some loops stream the input
 * into the message, which names the failing row.
 */
#include "region/objects/CityStartFlow.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowCitySelection.h"
#include "screens/startflow/StartFlowConfig.h"
#include "screens/startflow/StartFlowCtrl.h"
#include "screens/startflow/StartFlowForgotPassword.h"
#include "screens/startflow/StartFlowLanguageSelection.h"
#include "screens/startflow/StartFlowNameSelection.h"
#include "screens/startflow/StartFlowRegister.h"
#include "system/UI/fxUI/Layer2DUI.h"

#include <gtest/gtest.h>

namespace {

TEST(StartFlowRules, Languages) {
    // A language in the first argument is returned even though the list does not hold it.
    EXPECT_EQ(StartFlowCtrl::chooseLanguage("fr-FR", {"en-GB"}), "fr-FR");
    // With the first argument empty, neither entry of the list is taken.
    EXPECT_EQ(StartFlowCtrl::chooseLanguage("", {"fr-CA", "en-GB"}), "de-DE");
    // The region is not kept: de-AT becomes de-DE. Languages such as pt and zh fall back to en-GB.
    for (const auto& [device, preselected] :
         {std::pair("en-US", "en-GB"), {"de-AT", "de-DE"}, {"pt-BR", "en-GB"}, {"zh-CN", "en-GB"}})
        EXPECT_EQ(StartFlowLanguageSelection::preselection(device), preselected);
    // Country and portal fall back separately: cs-CZ keeps its own country but uses portal-gb.
    for (const auto& [locale, expected] : {std::pair("de-DE", "de portal-de"),
                                           {"en-US", "gb portal-gb"},
                                           {"cs-CZ", "cs portal-gb"},
                                           {"", "com portal-gb"}}) {
        const auto portal = StartFlowForgotPassword::portalOf(locale);
        EXPECT_EQ(portal.countryId + " " + portal.portalId, expected);
    }
}

TEST(StartFlowRules, AStartFlowDialogKeepsItsSizeUnderTheGamesDesignSize) {
    EXPECT_DOUBLE_EQ(StartFlow::startDesignScale(Layer2DUI::DEFAULT_MIN_WIDTH, false), 2048.0 / 1440);
    EXPECT_DOUBLE_EQ(StartFlow::startDesignScale(StartFlowConfig::DESIGN_WIDTH, false), 1);
    EXPECT_DOUBLE_EQ(StartFlow::startDesignScale(Layer2DUI::DEFAULT_MIN_WIDTH, true), 1);
}

TEST(StartFlowRules, TheLobbysMapNameIsAPlainFileName) {
    // "usa" names a scenario of its own, while "moon" is looked for as a file under "classic".
    for (const auto& [map, expected] :
         {std::pair("speed", "classic classic.dat"), {"usa", "usa usa.dat"}, {"moon", "classic moon.dat"}}) {
        const auto found = StartFlowCtrl::mapOf(map).value();
        EXPECT_EQ(found.scenario + " " + found.fileName, expected);
    }
    // The name becomes a file name, so an empty one or one with a slash or backslash gives no
    // value.
    for (const char* map : {"", "../usa/usa", "a\\b", "http://host/map"})
        EXPECT_FALSE(StartFlowCtrl::mapOf(map)) << map;
}

TEST(StartFlowRules, Forms) {
    using Errors = std::vector<std::string>;
    // The fields are address, password, repeat and accepted terms. Five characters are just enough
    // for a password.
    EXPECT_EQ(StartFlowRegister::errorsOf({"ada@example.org", "12345", "12345", true}), Errors());
    EXPECT_EQ(StartFlowRegister::errorsOf({"ada@example.org", "12345", "1234", true}),
              Errors{"IDS_WARNING_PASSWORD_DONT_MATCH"});
    // With no password given, the differing repeat "x" adds no mismatch error of its own.
    EXPECT_EQ(StartFlowRegister::errorsOf({"a", "", "x", false}),
              (Errors{"IDS_ERROR_EMAIL", "IDS_WARNING_PROVIDE_PASSWORD", "IDS_WARNING_TERMS_AND_CONDITIONS"}));

    for (const char* name : {"Jörg ç", "a-b_c@d", "日本語"})
        EXPECT_FALSE(StartFlowNameSelection::hasForbiddenCharacter(name)) << name;
    for (const char* name : {"a§b", "Dr.X", "a\\b", "<b>"})
        EXPECT_TRUE(StartFlowNameSelection::hasForbiddenCharacter(name)) << name;
}

TEST(StartFlowRules, Cities) {
    // A share or a gap alone does not make a city crowded: 30 against 20 is half as many again but
    // just 10 more, and 111 against 100 is 11 more but just 11 percent. 126 against 100 is enough
    // on both counts.
    const std::tuple<int, int, bool> crowding[] = {{41, 20, true},   {30, 20, false}, {111, 100, false},
                                                   {126, 100, true}, {11, 0, true},   {0, 0, false}};
    for (const auto& [depots, average, crowded] : crowding)
        EXPECT_EQ(StartFlowCitySelection::isCrowded(depots, average), crowded) << depots;
    // Picture 13 is reached at level 45 and is still the one used at level 60.
    for (const auto& [level, picture] : {std::pair(1, 1), {4, 2}, {5, 3}, {44, 12}, {45, 13}, {60, 13}})
        EXPECT_EQ(CityStartFlow::getLevelForImage(level), picture);
}

} // namespace
