/*
 * Follows screens from their layout file to their disposal: loading with imported libraries,
 * finding templates and pictures, closing by button, back key or swipe, and passing input on. A
 * screen is given its file, put under the root and becomes usable only after a frame has run, so
 * tests choose whether to act before or after that frame. Libraries belong to a shared
 * LibraryManager and can come and go while a screen is shown. Lookups must therefore reflect what
 * is loaded and named now, not what was found earlier.
 */
#include "base/Log.h"
#include "base/Xml.h"
#include "platform/display/Texture.h"
#include "platform/loop/EventLoop.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/ElementFactory.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/UI/fxUI/LibraryManager.h"

namespace {

// The button lies in the upper left corner, so a tap at (10, 10) closes the topmost of several
// such screens. The picture beneath fills the rest and gives a swipe something to start on.
constexpr const char* CLOSEABLE = "<image name='ground' image='Red' width='100%' height='100%'/>"
                                  "<button name='mBtClose' width='50' height='50'/>";

class FXScreenTest : public UiTest {
protected:
    // Builds a file that holds a library and no data. Chaining such files makes one library wait
    // for the next.
    static std::string importing(const std::string& lib, const std::string& templates = "") {
        return "<ui><library><imports><lib>" + lib + "</lib></imports><templates>" + templates +
               "</templates></library></ui>";
    }

    // Returns with the layout still to come. A caller that needs the elements has to run frames
    // first, while others use the gap to listen or to dispose the screen.
    Ref<FXScreen> load(const std::string& file) {
        const Ref<FXScreen> screen = make<FXScreen>();
        screen->loadXML(file);
        root()->addChild(screen);
        return screen;
    }
};

TEST_F(FXScreenTest, WaitsForImportsAndAnnouncesTheLastLibraryOnce) {
    writeFile("Inner.xml", importing("test/Library.xml", "<element name='tShared' width='7'/>"));
    writeFile("Outer.xml", importing("Inner.xml"));
    writeFile("Screen.xml", importing("Outer.xml"));
    const auto manager = LibraryManager::getInstance();
    const auto heard = listen(manager, {LibraryManager::LIBRARY_LOADED, LibraryManager::LAST_LIBRARY_LOADED});
    const Ref<FXScreen> screen = load("Screen.xml");
    const auto loaded = listen(screen, {FXScreen::SCREEN_LOADED});
    // Asks again for libraries that the screen is already waiting for, innermost last. The reports
    // must not double: two plain ones and a single one for the last library, with the screen
    // loaded once.
    manager->loadLibraries({"Outer.xml", "Inner.xml", "test/Library.xml"});
    runFrames(1);
    EXPECT_EQ(*heard, Reports({"libLoaded", "libLoaded", "lastLibraryLoaded"}));
    EXPECT_EQ(loaded->size(), 1u);
    EXPECT_EQ(screen->name(), "FXScreen");
    // The template sits two imports down, in Inner.xml, which the screen reaches only through
    // Outer.xml. Unloading that inner library must take the template away from the screen as well.
    EXPECT_EQ(screen->createElement("tShared")->width(), 7);
    manager->unloadLibrary("Inner.xml");
    EXPECT_FALSE(screen->getTemplate("tShared"));
}

TEST_F(FXScreenTest, FindsPicturesAnewWhenALibraryComesOrGoes) {
    writePicture("test/Other.png", Bitmap(16, 16, Pixel::fromArgb(0xFF00FF00)));
    writeFile("test/Other.xml", "<TextureAtlas><SubTexture name='red' x='0' y='0' width='4' height='4'/>"
                                "<SubTexture name='Lone' x='4' y='0' width='2' height='2'/></TextureAtlas>");
    writeFile("test/OtherLibrary.xml",
              "<ui><library><texture file='test/Other.png' atlas='test/Other.xml'/></library></ui>");
    const auto manager = LibraryManager::getInstance();
    // A width of 0 stands for no picture found, which lets one number per lookup tell both whether
    // there was an answer and which picture it was.
    const auto width = [&](const char* name, bool similar) {
        const Ref<Texture> texture = manager->getAsset(name, similar);
        return texture ? texture->width() : 0;
    };
    // Asked before and after, so that an answer kept from before would show.
    const auto expectWidths = [&](int similarRed, int exactRed, int lone) {
        EXPECT_EQ(width("red", true), similarRed);
        EXPECT_EQ(width("red", false), exactRed);
        EXPECT_EQ(width("Lone", true), lone);
    };
    // Before the second library comes, 'red' matches only the 40 pixel wide 'Red', and just when
    // similar names are allowed. 'Lone' is not there at all.
    expectWidths(40, 0, 0);
    manager->loadLibrary("test/OtherLibrary.xml");
    EventLoop::instance()->settle();
    expectWidths(4, 4, 2); // an exact name in any library before a similar one
    manager->unloadLibrary("test/OtherLibrary.xml");
    expectWidths(40, 0, 0);
}

// Adds nothing to its base, so only the class itself can make its screens' names differ.
class RowScreen final : public FXScreen {};

TEST_F(FXScreenTest, IsNamedAfterItsClass) {
    // The second of a class takes its name from what the first spelled out.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(make<FXScreen>()->name(), "FXScreen");
        EXPECT_EQ(make<RowScreen>()->name(), "(anonymous namespace)::RowScreen");
    }
}

TEST_F(FXScreenTest, FindsEachTemplateByTheNameItHasNow) {
    // Two templates share a name within one file. The later one wins, hence a width of 2.
    const Ref<FXScreen> screen = open("", "<element name='tRow' width='1'/><element name='tRow' width='2'/>");
    const Ref<FXLibrary> library = screen->getLocalLibrary();
    EXPECT_EQ(screen->createElement("tRow")->width(), 2);

    const Ref<FXElement> added = make<FXElement>(library);
    added->setName("tRow");
    added->setWidth(3);
    added->setIsTemplate(true);
    library->addTemplate(added);
    EXPECT_EQ(screen->createElement("tRow")->width(), 3);

    // Lookup goes by the current name, not by the one the template had when it was added. After
    // the renaming, 'tRow' falls back to the template from the file (2), and 'tCell' finds the
    // added one (3).
    added->setName("tCell");
    EXPECT_EQ(screen->createElement("tRow")->width(), 2);
    EXPECT_EQ(screen->createElement("tCell")->width(), 3);

    library->clear();
    EXPECT_FALSE(library->getLocalTemplate("tCell"));
    EXPECT_FALSE(library->getLocalTemplate("tRow"));
}

TEST_F(FXScreenTest, BuildsEachElementFromTheFileItComesFrom) {
    const auto box = [](const Ref<FXScreen>& screen) { return screen->require("mBox"); };
    const auto loaded = [&](const std::string& file) {
        const Ref<FXScreen> screen = load(file);
        runFrames(2);
        return screen;
    };
    writeFile("A.xml", "<ui><library/><data><element name='mBox' width='30' label='007' nss='1,2,3,4'/></data></ui>");
    writeFile("B.xml", "<ui><library/><data><element name='mBox' width='40' label='a b'/></data></ui>");
    const Ref<FXScreen> first = loaded("A.xml");
    const Ref<FXScreen> other = loaded("B.xml");
    // Changes an element built from A.xml before that file is used for another screen. Whatever is
    // kept of the file must not be touched by this.
    box(first)->setWidth(99);
    const Ref<FXScreen> again = loaded("A.xml");
    EXPECT_EQ(box(again)->width(), 30) << "a change to one screen's element reaches no later screen";
    // Attribute text is turned into typed values: '007' becomes the number 7 and four numbers
    // become a rectangle, while 'a b' stays text. Both files name their element mBox, yet nss from
    // A.xml must not turn up in the one from B.xml.
    EXPECT_EQ(box(again)->getProperty("label"), Value(7));
    EXPECT_EQ(box(again)->getProperty("nss"), Value(Rect{1, 2, 3, 4}));
    EXPECT_EQ(box(other)->width(), 40);
    EXPECT_EQ(box(other)->getProperty("label"), Value("a b"));
    EXPECT_FALSE(box(other)->hasProperty("nss"));

    // A document read elsewhere is read as it stands; a file is read again once the interface is made anew.
    writeFile("A.xml", "<ui><library/><data><element name='mBox' width='50'/></data></ui>");
    const std::optional<XmlDocument> inline_ = XmlDocument::parse("<element name='mBox' width='60'/>");
    EXPECT_EQ(ElementFactory::createElementFromXML(inline_->root(), {}).as<FXElement>()->width(), 60);
    // The file on disk says 50 by now, but what was read of it earlier is still in use.
    EXPECT_EQ(box(loaded("A.xml"))->width(), 30);
    // Disposing the root ends the use of what was read before. The working directory is given
    // again so that the relative name can be found.
    root()->dispose();
    root()->setWorkingDirectory("/UI/");
    EXPECT_EQ(box(loaded("A.xml"))->width(), 50);
}

TEST_F(FXScreenTest, IsDisposedWhenItsLayoutFails) {
    writeFile("Malformed.xml", "<ui><library></ui>");
    writeFile("NoLibrary.xml", "<ui><data/></ui>");
    writeFile("BadImport.xml", importing("Absent.xml"));
    // These two import each other. That has to end in an error instead of both waiting for ever.
    writeFile("Ping.xml", importing("Pong.xml"));
    writeFile("Pong.xml", importing("Ping.xml"));
    writeFile("NoAtlas.xml", "<ui><library><texture file='test/Sheet.png'/></library></ui>");
    for (const char* file :
         {"Missing.xml", "Malformed.xml", "NoLibrary.xml", "BadImport.xml", "Ping.xml", "NoAtlas.xml"}) {
        const Ref<FXScreen> screen = load(file);
        runFrames(1);
        EXPECT_FALSE(screen->isValid()) << file;
        // The errors are taken on each pass, so the count is that of this file alone: one report
        // for one failure, whatever its kind.
        EXPECT_EQ(Log::takeErrors().size(), 1u) << file;
    }
    open(CLOSEABLE);
    EXPECT_EQ(drawFrame().pixel(5, 5).rgb(), 0xFF0000u) << "the sheet still belongs to the library that confirmed it";
}

TEST_F(FXScreenTest, IgnoresItsLayoutOnceDisposed) {
    const Ref<FXScreen> screen = load(writeLayout(CLOSEABLE));
    screen->dispose();
    runFrames(1);
    EXPECT_EQ(screen->getNumChildren(), 0);
    // A screen may be disposed only once. A caller that cannot know has to ask isValid() first.
    EXPECT_THROW(screen->dispose(), std::logic_error);
}

TEST_F(FXScreenTest, ClosesByButtonAndByBackKeyFromTheTop) {
    const auto lower = open(CLOSEABLE);
    const auto upper = open(CLOSEABLE);
    const auto nested = open(CLOSEABLE);
    upper->addChild(nested);
    const auto disposals = listen(root(), {FXScreen::SCREEN_DISPOSED});
    const auto keys = listen(Stage::getInstance(), {KeyEvent::KEY_DOWN});
    // All three close buttons lie under this point, and nested, as a child of upper, is on top.
    // One tap closes one screen, leaving two.
    tap({10, 10});
    EXPECT_FALSE(nested->isValid());
    EXPECT_EQ(root()->getNumCloseableScreens(), 2);

    // The press closes upper and is used up by that, so listeners on the stage do not hear it. The
    // repeat that follows with the key still down must not close lower too.
    Stage::getInstance()->pressKey(KeyCode::BACK);
    EXPECT_TRUE(keys->empty());
    pressBack(); // still held
    EXPECT_FALSE(upper->isValid());
    EXPECT_TRUE(lower->isValid());
    pressBack();
    EXPECT_EQ(disposals->size(), 3u);
}

TEST_F(FXScreenTest, ClosesOnALongOrQuickSwipeAndElseSnapsBack) {
    struct Case {
        Point to;
        int frames;
        bool closes;
    };
    const Point from = {1000, 100};
    // All swipes start at x = 1000. Over 60 frames, 750 pixels close the screen and 650 do not.
    // Within 5 frames 100 pixels are enough, but not if the finger goes down as far as it goes
    // left (200 and 200), and not for a mere 30.
    for (const Case& swipe : {Case{{250, 100}, 60, true}, Case{{350, 100}, 60, false}, Case{{900, 110}, 5, true},
                              Case{{800, 300}, 5, false}, Case{{970, 100}, 5, false}}) {
        const auto screen = open(CLOSEABLE, "", "swipeClose='true'");
        drag(from, swipe.to, swipe.frames);
        EXPECT_EQ(!screen->isValid(), swipe.closes) << swipe.to.x;
        EXPECT_EQ(screen->x(), 0) << swipe.to.x;
        // Runs for closed and open screens alike, so that the next case starts without the
        // previous screen.
        RootObject::kill(screen);
    }
}

TEST_F(FXScreenTest, HitTestsSkipGroupsScreensAndClippedParts) {
    open("<element name='below' width='300' height='100'/>");
    open(R"(<group width='100' height='100'/>
            <element name='window' x='100' width='100' height='100'><element name='wide' width='200' height='50'/></element>
            <element name='whole' y='200' width='50' height='50' clickableChildren='false'><element width='50' height='50'/></element>
            <element y='300' width='50' height='50' visible='false'/>)");
    // For hits only the size of the clip counts, not its offset. The window starts at x = 100, so
    // (100, 0) still hits its child although the clip begins at (10, 10). At x = 200 the 100
    // pixels are used up, and the child, which would reach to 300, is no longer hit.
    element("window")->setClipRect({10, 10, 100, 100});
    const auto hit = [](double x, double y) { return root()->searchClickElement(*root(), x, y)->name(); };
    EXPECT_EQ(hit(50, 10), "below");
    EXPECT_EQ(hit(100, 0), "wide");
    EXPECT_EQ(hit(200, 10), "below");
    // The child covers its parent completely, but with clickableChildren off the parent answers
    // for it.
    EXPECT_EQ(hit(10, 210), "whole");
    EXPECT_EQ(hit(10, 310), "FXUI");
}

TEST_F(FXScreenTest, SendsInputOverNothingOutsideUnlessLockedOrExclusive) {
    const auto screen = open("<image name='a' width='50' height='50'/>"
                             "<element name='popup' x='100'><image name='b' width='50' height='50'/></element>");
    const auto heard = listen(root(), {FXUI::MOVE_OUTSIDE, FXUI::DOWN_OUTSIDE, FXUI::UP_OUTSIDE, FXUI::WHEEL_OUTSIDE});
    tap({500, 500});
    Stage::getInstance()->turnWheel(1);
    EXPECT_EQ(std::exchange(*heard, {}), Reports({"moveOutside", "clickOutside", "upOutside", "wheelOutside"}));
    // Locks are counted: two taken and one given back leave one, which silences the outside
    // reports. Elements can still be clicked under it, as the taps below show.
    root()->lockMouse();
    root()->lockMouse();
    root()->lockMouse(false);
    tap({500, 500});
    EXPECT_TRUE(heard->empty());

    root()->addExclusiveElement(element("popup"));
    tap("a");
    tap("b");
    EXPECT_EQ(screen->takeReports(), Reports({"click b"}));
    // Disposing the exclusive element ends its hold on the input, with no separate call to remove
    // it.
    element("popup")->dispose();
    tap("a");
    EXPECT_EQ(screen->takeReports(), Reports({"click a"}));
}

} // namespace
