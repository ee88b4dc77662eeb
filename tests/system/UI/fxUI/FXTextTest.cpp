/*
 * Exercises a text field end to end: each test opens a small screen from markup, changes the
 * field, and reads back what it shows, measures or reports. Layout is brought up to date either by
 * calling calc() or by letting frames run, so expectations on size or taps come after one of the
 * two. Link tests share a helper that turns the outcome of a tap into one string. The last test
 * leaves the field itself and covers the preloading of templates and the swap of their fonts by
 * locale.
 */
#include "system/UI/fxUI/FXText.h"

#include "platform/text/TextField.h"
#include "support/system/TestTexts.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/lang/FontHelper.h"
#include "system/manager/AssetQueue.h"
#include "system/manager/FXAssetManager.h"

namespace {

class FXTextTest : public UiTest {
protected:
    static Ref<FXText> text() { return element<FXText>("mText"); }

    /// Taps a link with that address and tells what came of it.
    std::string follow(const std::string& address) {
        // Both listeners and the opened addresses feed one string, so a test can tell an event, an
        // opened page and no reaction ("") apart with a single comparison.
        std::string outcome;
        const auto note = Listener::unowned([&](Event& event) {
            outcome += event.type() + " " + event.getParam()["type"].toString() + " " +
                       event.getParam()["parameter"].toString();
        });
        text()->addEventListener(FXText::EVENT_LINK, note);
        text()->addEventListener(FXText::EVENT_WEB_LINK, note);
        text()->setText("<a href=\"" + address + "\">a link</a>");
        runFrames(1);

        // Held by reference, so the size has to be noted before the tap; the list is compared with
        // itself afterwards.
        const auto& opened = Stage::getInstance()->openedUrls();
        const size_t openedBefore = opened.size();
        tap("mText");
        // The listener refers to the local outcome and must not stay registered once this call
        // returns.
        text()->removeEventListeners();
        return outcome + (opened.size() > openedBefore ? "open " + opened.back() : "");
    }
};

TEST_F(FXTextTest, TranslatesIdsUnlessTheyAreMaskedOrLiteral) {
    useTexts({{"IDS_OK", "Fine"}});
    open("<text name='mText' text='42'/>");
    EXPECT_EQ(text()->displayText(), "42");

    // The id itself stays readable through text(); only the displayed text is looked up. An id
    // inside a longer text is not replaced.
    text()->setText("IDS_OK");
    EXPECT_EQ(text()->text(), "IDS_OK");
    EXPECT_EQ(text()->displayText(), "Fine");
    text()->setText("an IDS_OK");
    EXPECT_EQ(text()->displayText(), "an IDS_OK");
    text()->setLiteralText("IDS_OK");
    EXPECT_EQ(text()->displayText(), "IDS_OK");

    text()->setShowAsPassword(true);
    text()->setUseNativeTextfield(true);
    text()->calc();
    // One asterisk stands for each of the six characters of the literal "IDS_OK", not for the four
    // of its translation "Fine".
    EXPECT_EQ(text()->displayText(), "******");
    EXPECT_EQ(text()->getNativeTextfield()->text(), "******");

    text()->setVisible(false);
    runFrames(1);
    EXPECT_FALSE(text()->getNativeTextfield()->parent());
}

TEST_F(FXTextTest, ADynamicTextTakesItsSizeAtOnceAndKeepsIt) {
    open("<group scaleX='0.5' scaleY='0.5'>"
         "<text name='mText' dynamic='vertical' width='400' textsize='24' margin='2'/>"
         "<text name='mWide' dynamic='horizontal' height='40' textsize='23' margin='3' text='Two words'/></group>");
    text()->setText("one two");
    text()->calc();
    // The numbers fit lines of 30 plus the margin of 2 above and below: 30 + 4 = 34, and after
    // wrapping at width 60, 2 * 30 + 4 = 64.
    EXPECT_EQ(text()->height(), 34);
    text()->setWidth(60);
    text()->calc();
    EXPECT_EQ(text()->height(), 64);
    runFrames(3);
    EXPECT_EQ(text()->height(), 64);

    const auto wide = element<FXText>("mWide");
    EXPECT_FALSE(wide->isCutOff());
    EXPECT_NEAR(wide->getAbsoluteWidth(), wide->getTextBounds().width, 2);
}

TEST_F(FXTextTest, IsCutOffWithOrWithoutAnEllipsis) {
    open("<text name='mText' width='60' height='30' textsize='20' text='Far too long'/>"
         "<text name='mMeant' width='60' height='60' textsize='20' text='Far too long for two lines' "
         "ellipsetext='true'/>"
         "<text name='mLines' width='60' height='60' textsize='20' text='Far too long for two lines'/>"
         "<text name='mLow' width='60' height='10' textsize='20' text='Low'/>");
    // The pair holds isCutOff first and isShortened second. mLow is cut by its height of 10 alone,
    // so it counts as cut off without being shortened.
    const std::pair<const char*, std::pair<bool, bool>> cases[] = {
        {"mText", {true, true}}, // a single line always ends in an ellipsis
        {"mMeant", {true, true}},
        {"mLines", {true, false}},
        {"mLow", {true, false}},
    };
    for (const auto& [name, cut] : cases) {
        const auto field = element<FXText>(name);
        EXPECT_EQ(std::pair(field->isCutOff(), field->isShortened()), cut) << name;
    }
}

TEST_F(FXTextTest, ReportsEventLinksAndOpensOnlyWebAddressesWhole) {
    const auto screen = open("<text name='mText' x='50' y='50' width='300' height='100' htmltextenabled='true'/>");
    // Prefix, type and parameter come back in lower case, and the third part is dropped. In the
    // next event link the parameter also ends at the colon, so "a:b" yields "a".
    EXPECT_EQ(follow("EVENT:User,AB12,Anna"), "eventLink user ab12");
    EXPECT_EQ(screen->takeReports(), Reports{"click mText"});
    EXPECT_EQ(follow("event:screen,a:b"), "eventLink screen a");
    EXPECT_EQ(follow("https://example.org/A?b=1&amp;c"), "open https://example.org/A?b=1&c");
    EXPECT_EQ(follow("event:weblink,http://example.org:81/A,B"), "open http://example.org:81/A,B");
    EXPECT_EQ(follow("event:weblink,example.org"), "open https://example.org");
    EXPECT_EQ(follow("file:///etc/passwd"), "");
    EXPECT_EQ(follow("event:weblink,javascript:run()"), "");

    // With the popover on, the address is handed over in an event and no page is opened.
    text()->setWeblinkPopover(true);
    EXPECT_EQ(follow("http://example.org/A"), "eventWebLink weblink http://example.org/A");
    text()->setHtmlTextEnabled(false);
    EXPECT_EQ(follow("event:user,1"), "");
}

TEST_F(FXTextTest, PreloadedTemplatesSwitchBetweenLatinAndJapaneseFonts) {
    writeFile("shared/Fonts.xml", "<ui><library><templates><text name='tBold' font='Tahoma Bold'/>"
                                  "<text name='tTitle' font='Roboto Slab'/></templates></library></ui>");
    int calls = 0;
    const auto assets = FXAssetManager::getInstance();
    // Both loads count into the same local variable, so the frames below have to run before it
    // goes out of scope.
    assets->loadFXLibraries({"shared/Fonts"}, Callback<>::unowned([&] { ++calls; }));
    assets->cacheFolder("test", Callback<>::unowned([&] { ++calls; }));
    runFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(assets->getAssets()->getTexture("Sheet"));

    const auto fontOf = [](auto name) { return LibraryManager::getInstance()->getTemplate(name)->getProperty("font"); };
    FontHelper::helpFonts("ja-JP");
    EXPECT_EQ(fontOf("tBold"), "MPlusBold");
    // A font without a Japanese counterpart keeps its name, and going back to a Latin locale
    // restores the one that was replaced.
    EXPECT_EQ(fontOf("tTitle"), "Roboto Slab");
    FontHelper::helpFonts("de-DE");
    EXPECT_EQ(fontOf("tBold"), "Tahoma Bold");
}

} // namespace
