/*
 * Builds small sets of content in a scratch folder and checks what lands in the archive, then
 * tries the atlas packer on its own. The fixture writes source files, runs jobs made by hand or
 * planned from those files, and reads the products back. Folder and cache last for a whole test,
 * so a repeated run shows what is reused and what is done again. The layout, text and code-name
 * tests build on the tiny library that buildLayout writes, and some expected numbers come from its
 * sizes and part names.
 */
#include "content/build/Builder.h"
#include "content/build/Files.h"
#include "content/check/CodeCheck.h"
#include "content/imaging/Atlas.h"
#include "content/markup/Node.h"
#include "content/pictures/Pictures.h"
#include "content/texts/Texts.h"
#include "content/ui/Layouts.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <thread>

namespace content {

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ContentBuildTest : public testing::Test {
protected:
    void put(const std::string& path, std::string_view bytes) { writeFile(mRoot / path, bytes); }
    // Looks in the default archive only; what a run wrote under another archive name must be read
    // by its own path.
    std::string built(const std::string& path) { return readFile(mRoot / "archive" / path); }

    // Archive and sheets get folders of their own for each archive name, but the cache is the same
    // for every run of a test. Through it a later run, or a run into another archive, can take
    // over results instead of doing the jobs again.
    BuildReport run(const std::vector<Job>& jobs, const std::string& archive = "archive") {
        return build(jobs, {mRoot, mRoot / archive, mRoot / (archive + "-sheets"), mRoot / "cache"});
    }

    /// Builds one layout against a small library.
    BuildReport buildLayout(std::string_view layout) {
        // These sources are written anew on each call, so calls in a loop differ only in the
        // layout. Other files that a test has put, such as content/texts/b.tsv, stay in place and
        // are built as well.
        put("content/palette.tsv", "ink\t22303A\n");
        put("content/texts/a.tsv", "IDS_OK\tOK\tOK\n");
        put("content/pictures/shared.svg", "<svg/>");
        put("content/pictures/Library/Dot-8.svg", R"(<svg><circle cx="32" cy="32" r="30" paint="ink"/></svg>)");
        // Tests rely on this shape: the width of 200 decides where a spread puts the buttons, and
        // the two groups without a name must be given one by the build.
        put("content/libraries/Library/a.xml", R"(<library>
            <button name="tButton" size="200 88">
              <image name="mSkin" image="Dot-8"/><text name="mLabel" size="100%"/><group/><group/>
            </button>
          </library>)");
        put("content/layouts/test/Test.xml", layout);
        Plan plan(mRoot);
        for (const auto generator : {planPictures, planAtlases, planTexts, planLayouts})
            generator(plan);
        return run(plan.jobs());
    }

    const fs::path mRoot = scratchFolder();
};

Job copyJob(const std::string& name, const std::string& input) {
    // The closure copies both strings because the job is run after this function has returned. The
    // "copy/" in front of the name lets another job ask for several copies at once by that prefix.
    return {.name = "copy/" + name, .inputs = {input}, .run = [=](JobContext& job) {
                job.write(Destination::ARCHIVE, name, job.read(input));
            }};
}

TEST_F(ContentBuildTest, RunsOnlyWhatAChangeReachesAndRemovesWhatIsGone) {
    // Needs both copies yet stands first in the list, so the build must order jobs by their needs
    // and not by their position.
    const Job both{.name = "both", .needs = {"copy/"}, .run = [](JobContext& job) {
                       std::string all;
                       for (const std::string& path : job.products(Destination::ARCHIVE))
                           all += job.readProduct(Destination::ARCHIVE, path);
                       job.write(Destination::ARCHIVE, "both", all);
                   }};
    const std::vector<Job> jobs = {both, copyJob("a", "in/a"), copyJob("b", "in/b")};
    put("in/a", "1");
    put("in/b", "2");
    EXPECT_EQ(run(jobs).jobsRun, 3);
    EXPECT_EQ(run(jobs).jobsRun, 0);

    put("in/b", "3");
    // Two jobs: the copy of "b", and "both", which reads that copy. The copy of "a" is untouched.
    EXPECT_EQ(run(jobs).jobsRun, 2);
    EXPECT_EQ(built("both"), "13");
    put("in/b", "2");
    // The old input is back, so the results of the first run fit again. Nothing runs, yet the
    // archive must return from "13" to "12", which means that results are kept by input and not
    // just for the latest state.
    EXPECT_EQ(run(jobs).jobsRun, 0);
    EXPECT_EQ(built("both"), "12");

    // Only the copy of "a" is still asked for, so the products "b" and "both" must leave the
    // archive.
    run({jobs[1]});
    EXPECT_THAT(listFiles(mRoot / "archive"), ElementsAre("a"));
    // Here the archive would be the folder of the sources, whose files no build has written.
    EXPECT_THROW(run(jobs, "in"), std::runtime_error) << "a folder of other files is never cleaned out";
}

TEST_F(ContentBuildTest, AFailedJobStopsOnlyItsDependantsAndIsNotCached) {
    put("in/a", "1");
    Job sneaky = copyJob("sneaky", "in/a");
    // The closure still reads "in/a", but the job no longer declares it. Undeclared reading has to
    // fail, or a change of that file would go unnoticed.
    sneaky.inputs.clear();
    const Job after{.name = "after", .needs = {"copy/sneaky"}, .run = [](JobContext&) { ADD_FAILURE(); }};
    // The second round must report the same error again; a cached failure would pass for a
    // finished job. The single expected error also shows that the skipped dependant adds none of
    // its own.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(run({sneaky, after, copyJob("a", "in/a")}).errors, ElementsAre(HasSubstr("job's inputs")));
        EXPECT_EQ(built("a"), "1");
    }
}

TEST_F(ContentBuildTest, BuildsThatShareACacheDoAJobOnce) {
    std::atomic<int> runs = 0;
    const Job slow{.name = "slow", .run = [&](JobContext& job) {
                       ++runs;
                       // Holds the job long enough for the other build to reach it while it is
                       // still running.
                       std::this_thread::sleep_for(std::chrono::milliseconds(50));
                       job.write(Destination::ARCHIVE, "x", "done");
                   }};
    {
        // The jthread joins at the end of this block, so both builds are over before the counter
        // and the files are checked.
        const std::jthread other([&] { run({slow}, "other"); });
        run({slow});
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(built("x"), "done");
    EXPECT_EQ(readFile(mRoot / "other/x"), "done");
}

TEST_F(ContentBuildTest, OneSourceGivesALayoutAndItsPortraitTwin) {
    const BuildReport report = buildLayout(R"(<layout>
        <define tag="action" id=""><tButton name="mBt{id:2}" mSkin.color="$ink" text=""/></define>
        <spread span="416"><repeat to="2"><action id="{i*5}" y="10" portrait.y="20"/></repeat></spread>
        <landscape><group name="mWide"/></landscape>
      </layout>)");
    ASSERT_THAT(report.errors, IsEmpty());

    // The elements of the layout sit under the second child of the root, in both files.
    const Node wide = parseXml(built("UI/shared/Test.xml"), "").children.at(1);
    const Node tall = parseXml(built("UI/shared/TestMOB.xml"), "").children.at(1);
    // The repeat counts i from 1 to 2 and gives mBt05 and mBt10; the group from the landscape
    // block is the third child. The portrait file lacks that group and has two.
    ASSERT_EQ(wide.children.size(), 3U);
    ASSERT_EQ(tall.children.size(), 2U);
    const Node& button = wide.children[1];
    EXPECT_EQ(button.tag + " " + button.get("name") + " " + button.get("template"), "button mBt10 tButton");
    // Two buttons of 200 and a gap of 16 fill the span of 416. Places are centres measured from
    // the middle of the span, so the buttons stand at -108 and 108. Only y differs in portrait,
    // where portrait.y replaces it.
    EXPECT_EQ(button.get("x") + " " + button.get("y") + " " + tall.children[1].get("y"), "108 10 20");
    EXPECT_FALSE(button.has("text")) << "the game would show an empty attribute as 0";

    // The changed skin must stay under the later parts, and the game tells parts apart only by name.
    std::vector<std::string> parts;
    // Name and colour are joined to check order and override in one list. "$ink" has become the
    // palette's 22303A with 0x in front, and the nameless groups are numbered after their
    // template.
    for (const Node& part : button.children)
        parts.push_back(part.get("name") + part.get("color"));
    EXPECT_THAT(parts, ElementsAre("mSkin0x22303A", "mLabel", "tButton_1", "tButton_2"));
}

TEST_F(ContentBuildTest, ASpreadGivesEachChildItsShareOfTheSpan) {
    const BuildReport report = buildLayout(R"(<layout>
        <spread span="600" gap="0"><group share="2"/><group/><group/></spread>
      </layout>)");
    ASSERT_THAT(report.errors, IsEmpty());

    const Node layout = parseXml(built("UI/shared/Test.xml"), "");
    std::vector<std::string> places;
    // The shares 2, 1 and 1 cut 600 into four parts of 150. The first child takes 300, from -300
    // to 0, with its centre at -150; the others are centred at 75 and 225.
    for (const Node& child : layout.children.at(1).children) {
        EXPECT_FALSE(child.has("share"));
        places.push_back(child.get("x") + " " + child.get("width"));
    }
    EXPECT_THAT(places, ElementsAre("-150 300", "75 150", "225 150"));
}

TEST_F(ContentBuildTest, NamesTheMistakesOfALayoutWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<buton/>)", "\"buton\" is neither"},
        {R"(<button template="tGone"/>)", "\"tGone\" is neither"},
        {R"(<tButton mIcon.x="1"/>)", "no part \"mIcon\""},
        {R"(<tButton text="IDS_GONE"/>)", "no text IDS_GONE"},
        {R"(<tButton text="a, b, c, d"/>)", "three commas"},
        {R"(<tButton colour="0"/>)", "no property \"colour\""},
        {R"(<tButton color="$mauve"/>)", "no colour \"mauve\""},
        {R"(<tButton x="{gone+1}"/>)", "no variable \"gone\""},
        {R"(<image image="Gone"/>)", "no picture Gone"},
        {R"(<text width="10"/>)", "needs a width and a height"},
        {R"(<listbox size="10"/>)", "needs the part mContent"},
        {R"(<templates><tLoop name="tLoop"/></templates>)", "made of itself"},
    };
    for (const auto& [element, message] : cases) {
        EXPECT_THAT(buildLayout("<layout>\n" + element + "</layout>").errors,
                    ElementsAre(AllOf(HasSubstr("Test.xml:2: "), HasSubstr(message))));
    }
}

TEST_F(ContentBuildTest, WritesLanguagesAndRefusesBrokenTexts) {
    // One row serves two ids. Its leading space, its tags and its typed \n must each come out in
    // the escaped form, and the French file gets the English words because the row has no French.
    put("content/texts/b.tsv", "IDS_A IDS_B\t <b>%0</b>\\nends\tDeutsch %0\n");
    ASSERT_THAT(buildLayout("<layout/>").errors, IsEmpty());
    EXPECT_THAT(built("lang/languagedata.fr-FR.xml"), HasSubstr("%space%&lt;b&gt;%0&lt;/b&gt;%break%ends"));
    EXPECT_THAT(built("lang/languagedata.de-DE.xml"), HasSubstr(R"("IDS_B"><tuv><seg>Deutsch %0<)"));

    for (const char* row : {"IDS_A\tOnly English", "IDS_A\tRank #1\tPlatz 1", "IDS_A\t_MONEY0 for %1\t_MONEY0"}) {
        put("content/texts/b.tsv", row);
        EXPECT_THAT(buildLayout("<layout/>").errors, ElementsAre(HasSubstr("b.tsv:1: "))) << row;
    }
}

TEST_F(ContentBuildTest, FindsWhatTheCodeNamesInVain) {
    ASSERT_THAT(buildLayout("<layout/>").errors, IsEmpty());
    const CodeCheck check(mRoot / "archive");
    // None of these may be reported: a quote as a character must not open a string, "IDS_" and
    // "IDS_O{}" are beginnings that IDS_OK fits, and comments, NOCHECK lines and sentences that
    // merely mention an id are passed over.
    for (const char* line : {R"(f("IDS_OK", '"', "IDS_" + id, "IDS_O{}");)", R"(load("/TestMOB.xml"); // "IDS_GONE")",
                             R"(f("IDS_GONE"); // NOCHECK)", R"(log("IDS_GONE is \"missing\"");)"})
        EXPECT_THAT(check.check(line, "A.cpp"), IsEmpty()) << line;
    for (const char* line : {R"(f("IDS_O");)", R"(f("http://a", "IDS_GONE");)", R"(load("Gone.xml");)",
                             R"(f("Icons/Gone-64");)", R"(f("tUIGone");)", R"(playFX("gone");)"})
        EXPECT_THAT(check.check(line, "A.cpp"), Not(IsEmpty())) << line;
    EXPECT_TRUE(check.check(R"(f("IDS_GONE_");)", "A.cpp").at(0).isPrefix);
}

TEST(AtlasPackingTest, EverySpriteCanBeCutOutOfTheSheetAgain) {
    std::vector<Sprite> sprites;
    for (int i = 0; i < 40; ++i) {
        Image image(20 + i * 7 % 50, 20 + i * 13 % 30);
        // The rectangle leaves empty margins of changing width for trimming to cut off.
        image.draw(Image(9 + i, 12, Pixel::opaque(0x102030 * (i + 1))), i % 5, i % 7);
        // Names from 100 to 139 have equal length, so sorting by name keeps the order and child i
        // of the description belongs to sprite i.
        sprites.push_back({std::to_string(100 + i), image});
    }
    const Atlas atlas = packAtlas(sprites, {.trim = true, .border = 2, .alignment = 4});
    const Image sheet = Image::fromPng(atlas.sheet.toPng());
    const Node description = parseXml(atlas.description, "");
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto number = [&](const char* key) { return std::stoi(description.children.at(i).get(key)); };
        const Image stored = sheet.cropped({number("x"), number("y"), number("width"), number("height")});
        // The frame is relative to the stored piece, so it starts at a negative offset where a
        // margin was cut, and cropping beyond the piece has to give the empty pixels back.
        EXPECT_TRUE(stored.cropped({number("frameX"), number("frameY"), number("frameWidth"), number("frameHeight")}) ==
                    sprites[i].image);
    }
    // Even trimmed to their rectangles, 40 sprites of at least 9 by 12 need 4320 pixels, while 64
    // by 64 holds 4096.
    EXPECT_THROW(packAtlas(sprites, {.maxSize = 64}), std::runtime_error);
}

TEST(AtlasPackingTest, NamesTheColourOfASpriteOfOneColourOnlyAndASpriteThatIsOpaqueThroughout) {
    Image mixed(8, 8, Pixel::opaque(0xFFFFFF));
    // Differs by one step in one channel, which is enough to lose the colour mark but not the
    // opaque one.
    mixed.at(7, 7) = Pixel::opaque(0xFFFFFE);
    Image holed = mixed;
    holed.at(0, 0).a = 0xFE;
    const Atlas atlas = packAtlas({{"fill", Image(8, 8, Pixel::opaque(0xFFFFFF))},
                                   {"tint", Image(2, 2, Pixel{0x10, 0x20, 0x30, 0x40})},
                                   {"mixed", mixed},
                                   {"holed", holed}},
                                  {.border = 2});
    const Node description = parseXml(atlas.description, "");
    std::map<std::string, std::pair<std::string, std::string>> marks;
    for (const Node& sprite : description.children)
        marks[sprite.get("name")] = {sprite.get("color"), sprite.get("opaque")};
    // The colour is written with alpha first, so the pixel 10 20 30 with alpha 40 reads #40102030.
    // An empty string stands for an attribute that is absent.
    EXPECT_EQ(marks, (std::map<std::string, std::pair<std::string, std::string>>{{"fill", {"#ffffffff", "true"}},
                                                                                 {"holed", {"", ""}},
                                                                                 {"mixed", {"", "true"}},
                                                                                 {"tint", {"#40102030", ""}}}));
}

} // namespace

} // namespace content

/// For the leak checker: cairo and librsvg leave Fontconfig's configuration to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    // The sanitizer finds this function by its exact name, hence the C linkage.
    return "leak:libfontconfig\n";
}
