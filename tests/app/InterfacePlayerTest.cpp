/*
 * Tries the tools that play the interface on small layouts written inline: the player, which looks
 * an element up by a query and taps it, the lint, which returns its findings as texts, and the
 * monkey, which makes its own inputs. A layout opened later lies over the earlier ones, and the
 * messages name them Layout1.xml and Layout2.xml in that order, so the order of the open() calls
 * decides what is covered. Clicks are mostly read back through takeReports().
 */
#include "drive/InterfacePlayer.h"

#include "drive/Lint.h"
#include "drive/Monkey.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class InterfacePlayerTest : public UiTest {
protected:
    // reach() throws when no tap can get to the element, and the exception passes through here to
    // the expectations.
    void play(std::string_view query) { mPlayer.tapAt(mPlayer.reach(query)); }

    // The player moves time on through this callback, one frame at a call.
    drive::InterfacePlayer mPlayer{[this] { runFrames(1); }};
};

TEST_F(InterfacePlayerTest, ScrollsToTheNumberedElementAndTapsIt) {
    const auto screen =
        open("<listbox name='list' width='200' height='200'><element name='mContent' width='100%' height='100%'>"
             "<element name='mContentRows'/></element></listbox>",
             "<element name='tRow' width='200' height='80'><button name='buy' width='80' height='80'/></element>");
    const auto list = element<FXListBox>("list");
    for (int row = 0; row < 10; ++row)
        list->addRow(screen->createElement("tRow"));
    const auto clicks = listen(list->getRow(7)->require("buy"), {"fxButtonUp"});
    // Numbers in a query count from 1, so tRow#8 is getRow(7). It starts at 7 * 80 = 560 in a list
    // 200 high and has to be scrolled to; buy#1 lies at the top again, so the third query must
    // scroll down once more. The listener sits on row 7 alone, hence two clicks and not three.
    play("tRow#8.buy");
    play("buy#1");
    play("list.buy#8");
    EXPECT_EQ(clicks->size(), 2u);
    EXPECT_FALSE(drive::findShown("buy#11"));
}

TEST_F(InterfacePlayerTest, PrefersTheUncoveredElementAndRefusesWhatNoFingerReaches) {
    open("<button name='ok' width='80' height='80'/><button name='under' x='100' width='80' height='80'/>");
    const auto popup =
        open("<element name='dim' width='100%' height='100%'/><button name='ok' y='200' width='80' height='80'/>"
             "<button name='ghost' visible='false'/>");
    // Both layouts have an ok, and the first is covered by dim, which fills the stage. The click
    // has to be reported by the popup.
    play("ok");
    EXPECT_EQ(popup->takeReports(), Reports({"click ok"}));
    EXPECT_THAT([&] { play("under"); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered by Layout2.xml dim")));
    EXPECT_THAT([&] { play("ghost"); }, ThrowsMessage<std::runtime_error>(HasSubstr("not shown")));
    EXPECT_THAT([&] { mPlayer.waitFor("none"); }, ThrowsMessage<std::runtime_error>(HasSubstr("does not exist")));
}

TEST_F(InterfacePlayerTest, LintFindsEachFlawAndHonoursExceptions) {
    // Not to be reported are the button under lint='small' and the words on the red panel, which
    // hides the texts beneath it. lower spans 300 to 330 and upper 302 to 332, so they share 28
    // units of height and give one finding, under the name of the later one.
    open(R"(<button name='tiny' width='40' height='80'/>
            <element lint='small'><button width='40' height='40'/></element>
            <button name='away' x='1000' width='80' height='80'/>
            <text name='long' y='100' width='40' height='24' textsize='20' text='Far too long for its box'/>
            <text name='raw' y='200' width='300' height='30' text='Cost: IDS_PRICE'/>
            <text name='lower' y='300' width='300' height='30' text='One text'/>
            <text name='upper' y='302' width='300' height='30' text='Another'/>
            <image image='Red' y='290' width='300' height='60'/>
            <text y='300' width='300' height='30' text='On a panel'/>
            <text name='label' y='400' width='60' height='30' textsize='20' text='Registrieren' ellipsetext='true'/>
            <text name='player' y='500' width='60' height='30' textsize='20' ellipsetext='true'/>)");
    // The name is set in code and may be cut to an ellipsis. label has the same width and
    // ellipsetext, but its words come from the layout, so it is reported.
    element<FXText>("player")->setLiteralText("Annabella Kowalczyk");
    runFrames(1);
    EXPECT_THAT(drive::lintInterface(),
                ElementsAre(HasSubstr("tiny: is only 40 x 80"), HasSubstr("away: is off screen"),
                            HasSubstr("long: \"Far too long for its box\" is cut off"),
                            HasSubstr("raw: shows the text id"), HasSubstr("upper: overlaps Layout1.xml lower"),
                            HasSubstr("label: \"Registrieren\" is cut off")));
}

TEST_F(InterfacePlayerTest, LintFindsATitleOrARowUnderANoticeOrAHintButNotThePlainWordsBeside) {
    const std::string templates = "<text name='tUITextTitle' textsize='24'/><element name='tUIHint'/>";
    open(R"(<text name='title' template='tUITextTitle' width='300' height='40' text='Plan the schedule'/>
            <listbox name='list' y='100' width='300' height='200'>
              <element name='mContent' width='100%' height='100%'><element name='mContentRows'>
                <text name='row' width='300' height='40' textsize='24' text='Aldermoor'/>
              </element></element>
            </listbox>
            <text name='plain' y='400' width='300' height='40' textsize='24' text='Round trip'/>
            <text name='behind' template='tUITextTitle' y='530' width='300' height='40' text='Under a dialog'/>)",
         templates);
    // The notice at 0 to 60 covers the title, and the hint at 100 to 160 covers the row. plain is
    // covered too, by the notice from 380 to 440, but is neither a title nor in a list. behind is
    // a title under a hint, but the red image from 500 to 600 lies between them and already hides
    // it.
    open(R"(<element name='mNotificationDefault' width='300' height='60'/>
            <element name='hint' template='tUIHint' y='100' width='300' height='60'/>
            <element name='mNotificationDefault' y='380' width='300' height='60'/>
            <image image='Red' y='500' width='300' height='100'/>
            <element template='tUIHint' y='510' width='300' height='60'/>)",
         templates);
    EXPECT_THAT(drive::lintInterface(), ElementsAre(HasSubstr("title: lies under Layout2.xml mNotificationDefault"),
                                                    HasSubstr("row: lies under Layout2.xml hint")));
}

TEST_F(InterfacePlayerTest, LintFindsWordsUnderACornerBadgeOrPriceMarkButNotBesideItUnderAHiddenOneOrOnAPageBelow) {
    // What counts is where the words are drawn, not their box, which fills the button. 150 is set
    // to the right and meets the badge from 160 to 200, Service on the left meets the mark from 0
    // to 88, and the centred HQ stays clear of the badge at 172. A hidden badge does not count,
    // nor does one over words that the red image already covers.
    open(R"(<button name='gold' width='200' height='80'>
              <text name='figure' width='200' height='80' textsize='24' haligntext='right' text='150'/>
              <image template='tUIForbidden' x='160' width='40' height='40'/>
            </button>
            <button name='tab' y='100' width='200' height='80'>
              <text name='label' width='200' height='80' textsize='24' haligntext='center' text='HQ'/>
              <image template='tUIIndicator' x='172' width='28' height='28'/>
            </button>
            <button name='closed' y='200' width='200' height='80'>
              <text name='open' width='200' height='80' textsize='24' haligntext='right' text='999'/>
              <image template='tUIForbidden' x='160' width='40' height='40' visible='false'/>
            </button>
            <text name='below' y='300' width='200' height='80' textsize='24' haligntext='right' text='00:30'/>
            <image image='Red' y='300' width='200' height='80'/>
            <button name='over' y='300' width='200' height='80'>
              <image template='tUIForbidden' x='160' width='40' height='40'/>
            </button>
            <button name='service' y='400' width='200' height='80'>
              <text name='label' width='200' height='80' textsize='24' haligntext='left' text='Service'/>
              <image template='tUIPriceMark' width='88' height='40'/>
            </button>)",
         "<image name='tUIForbidden' image='Red'/><image name='tUIIndicator' image='Red'/>"
         "<image name='tUIPriceMark' image='Red'/>");
    EXPECT_THAT(drive::lintInterface(),
                ElementsAre(HasSubstr("figure: lies under Layout1.xml gold.tUIForbidden"),
                            HasSubstr("service.label: lies under Layout1.xml service.tUIPriceMark")));
}

TEST_F(InterfacePlayerTest, MonkeyGetsRoundTheLiveControls) {
    const auto screen =
        open("<button name='a' width='80' height='80'/><button name='b' x='100' width='80' height='80'/>"
             "<button name='off' x='200' width='80' height='80' enable='false'/>");
    drive::Monkey monkey(mPlayer, 1);
    for (int input = 0; input < 10; ++input)
        EXPECT_THAT(monkey.step(), testing::Not(HasSubstr("off")));
    // Ten inputs must be enough to reach both live buttons, in whatever order and with repeats,
    // which is why a superset is asked for.
    EXPECT_THAT(screen->takeReports(), testing::IsSupersetOf({"click a", "click b"}));
    EXPECT_EQ(monkey.screensSeen(), 1);
}

TEST_F(InterfacePlayerTest, MonkeyNeverPressesWhatItAvoids) {
    // The avoided button covers most of the stage, so that random taps and drags would land on it too.
    const auto screen =
        open("<button name='a' width='80' height='80'/>"
             "<element name='dialog' x='100' width='100%' height='100%'><button name='stay' width='100%' "
             "height='100%'/></element>");
    drive::Monkey monkey(mPlayer, 1, {"dialog.stay"});
    std::vector<std::string> reports;
    for (int input = 0; input < 200; ++input) {
        // Both the monkey's own account and the clicks are checked, since a random tap could hit
        // the button without naming it.
        EXPECT_THAT(monkey.step(), testing::Not(HasSubstr("stay")));
        std::ranges::move(screen->takeReports(), std::back_inserter(reports));
    }
    // Shows that the monkey kept pressing and did not avoid the button by doing nothing.
    EXPECT_THAT(reports, testing::Contains("click a"));
    EXPECT_THAT(reports, testing::Not(testing::Contains(HasSubstr("stay"))));
}

} // namespace
