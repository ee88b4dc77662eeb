/*
 * Loads language files from a scratch folder through the manager and checks which text wins, what
 * stands in for a missing one and when the callback comes. Loading runs on the event loop, so
 * tests settle the loop before they look at texts read from files.
 */
#include "system/lang/LocalisationManager.h"

#include "base/Log.h"
#include "platform/loop/EventLoop.h"
#include "support/TestPaths.h"
#include "support/system/TestTexts.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

class LocalisationManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // IDS_TAP is in both the main and the mobile file with different words, so a test can tell
        // which of them won.
        writeLanguageFile("lang/languagedata.en-GB.xml", {{"IDS_YES", "Yes"}, {"IDS_TAP", "Click"}});
        writeLanguageFile("langmobile/languagedata.en-GB.mobile.xml", {{"IDS_TAP", "Tap"}});
        writeLanguageFile("lang/languagedata.city-Names.xml", {{"IDS_CITY_NAME_001", "Ashby"}});
    }
    void TearDown() override { mManager = nullptr; }

    // Starts the load and runs the loop until it is done, so texts and mCalls are final on return.
    void load(const std::string& locale) {
        mManager->loadLanguage(locale, "/", false, mCount);
        EventLoop::instance()->settle();
    }

    Ref<LocalisationManager> mManager = LocalisationManager::getInstance();
    int mCalls = 0;
    Callback<> mCount = Callback<>::unowned([this] { ++mCalls; });
};

TEST_F(LocalisationManagerTest, LoadsMainMobileAndCityTextsThenCallsBackOnce) {
    EXPECT_EQ(mManager->translate("IDS_YES"), "");
    // The locale is normalised and set at once, while the texts arrive later. Until then an id
    // stands for its own text; before the call the result was empty.
    mManager->loadLanguage("en_GB_extra", "/", false, mCount);
    EXPECT_EQ(mManager->getLocale(), "en-GB");
    EXPECT_EQ(mManager->translate("IDS_YES"), "IDS_YES");

    EventLoop::instance()->settle();
    EXPECT_EQ(mCalls, 1);
    EXPECT_EQ(mManager->translate("IDS_YES"), "Yes");
    EXPECT_EQ(mManager->translate("IDS_TAP"), "Tap");
    EXPECT_EQ(mManager->translate("IDS_CITY_NAME_001"), "Ashby");
}

TEST_F(LocalisationManagerTest, TrimsSegmentsAndLetsTheLaterUnitWin) {
    // Plain white space is trimmed before the markers are replaced, otherwise the leading space
    // and the closing line break would be lost as well.
    useTexts({{"IDS_A", "first"}, {"IDS_A", "\n %space%<b>Total:%break% "}});
    EXPECT_EQ(mManager->translate("IDS_A"), " <b>Total:\n");
}

TEST_F(LocalisationManagerTest, MissingTextsComeFromTheFallbackElseShowTheirId) {
    useTexts({{"IDS_NO", "No"}, {"IDS_EMPTY", "Filled"}}, "en-US");
    // An empty text counts as missing for translate and falls back, yet exists still reports it.
    useTexts({{"IDS_EMPTY", ""}, {"IDS_BLANK", ""}}, "de-DE");

    EXPECT_EQ(mManager->translate("IDS_NO"), "No");
    EXPECT_EQ(mManager->translate("IDS_EMPTY"), "Filled");
    EXPECT_TRUE(mManager->exists("IDS_BLANK"));
    EXPECT_FALSE(mManager->exists("IDS_NONE"));
    EXPECT_EQ(mManager->translate("IDS_NONE"), "IDS_NONE");
    EXPECT_THAT(Log::takeErrors(), testing::ElementsAre(testing::HasSubstr("IDS_NONE")));
}

TEST_F(LocalisationManagerTest, ALoadedLanguageBecomesCurrentAtOnce) {
    useTexts({{"IDS_YES", "Ja"}}, "de-DE");
    load("en-GB");

    mManager->changeLanguageByXML("  ", mCount, false);
    // There is no settle in between: the second callback has already come when the call returns.
    EXPECT_EQ(mCalls, 2);
    EXPECT_EQ(mManager->translate("IDS_YES"), "Ja");
    EXPECT_EQ(mManager->formatNumber(1234567.891, 2), "1.234.567,89");
}

TEST_F(LocalisationManagerTest, ALanguageWithoutFilesGetsEnglishTextsAndItsOwnNumbers) {
    load("it-IT");
    EXPECT_EQ(mCalls, 1);
    EXPECT_EQ(mManager->getLocale(), "it-IT");
    EXPECT_EQ(mManager->translate("IDS_TAP"), "Tap");
    EXPECT_EQ(mManager->formatNumber(12345.5, 1), "12.345,5");
}

TEST_F(LocalisationManagerTest, ALocaleNameCannotChooseThePath) {
    writeLanguageFile("secret.xml", {{"IDS_YES", "leaked"}});
    // A name that is no locale is replaced by en-GB and takes no part in finding the file.
    load("x/../../secret");
    EXPECT_EQ(mManager->getLocale(), "en-GB");
    EXPECT_EQ(mManager->translate("IDS_YES"), "Yes");
}

TEST_F(LocalisationManagerTest, ADamagedFileKeepsTheTextsAndStillCallsBack) {
    load("en-GB");
    // Cut off inside an element, so parsing fails. The texts of the first load stay, the callback
    // still comes and one error is logged.
    std::ofstream(scratchFolder() + "/lang/languagedata.en-GB.xml") << "<tmx><tu tuid='IDS_YES'>";
    mManager->changeLanguageByXML("en-GB", mCount);
    EventLoop::instance()->settle();

    EXPECT_EQ(mCalls, 2);
    EXPECT_EQ(mManager->translate("IDS_YES"), "Yes");
    EXPECT_EQ(Log::takeErrors().size(), 1u);
}

} // namespace
