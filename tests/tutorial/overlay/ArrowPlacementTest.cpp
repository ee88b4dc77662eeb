#include "tutorial/overlay/ArrowPlacement.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace {

/// A row of a list in the middle of an upright screen, pointed at from above by a full arrow of 120 x 140.
ArrowPlacement::Request rowInAList() {
    return {.target = {0, 400, 640, 100}, .arrowWidth = 120, .arrowHeight = 140, .bob = 50, .stage = {0, 0, 640, 960}};
}

bool coversAny(const ArrowPlacement::Placement& placed, const std::vector<Rect>& things) {
    for (const Rect& part : ArrowPlacement::drawnParts(placed.box, placed.below, 50 * placed.scale, placed.beside)) {
        for (const Rect& thing : things) {
            if (!part.intersection(thing).isEmpty())
                return true;
        }
    }
    return false;
}

TEST(ArrowPlacementTest, WithRoomAroundItPointsAtTheMiddleFromThePreferredSideAtFullSize) {
    for (const bool prefersBelow : {false, true}) {
        ArrowPlacement::Request request = rowInAList();
        request.prefersBelow = prefersBelow;
        const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
        EXPECT_EQ(placed.below, prefersBelow);
        EXPECT_EQ(placed.scale, 1);
        EXPECT_EQ(placed.box.center().x, 320);
        EXPECT_EQ(prefersBelow ? placed.box.y : placed.box.bottom(), prefersBelow ? 500 : 400);
    }
}

TEST(ArrowPlacementTest, KeepsItsGapFromTheEndOfALineBesideItsHead) {
    // A line above the row that ends where the middle arrow's head begins, 272.5.
    const Rect line = {24, 300, 249, 20};
    ArrowPlacement::Request request = rowInAList();
    request.words = {line};
    EXPECT_EQ(ArrowPlacement::choose(request).box.center().x, 320);
    request.wordGap = 8;
    const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
    EXPECT_FALSE(placed.below);
    EXPECT_FALSE(coversAny(placed, {line.inflated(8, 0)}));
    EXPECT_LE(placed.box.center().x, request.target.right());
    // Over a narrow button with words below it the arrow above is shorter for its gap, and keeps clear of the words.
    request.target = {280, 400, 80, 80};
    request.words = {line, {0, 490, 640, 200}};
    const ArrowPlacement::Placement tight = ArrowPlacement::choose(request);
    EXPECT_FALSE(tight.below);
    EXPECT_LT(tight.scale, 1);
    EXPECT_FALSE(coversAny(tight, {line.inflated(8, 0)}));
}

TEST(ArrowPlacementTest, LeavesTheWordsAroundItsTargetFree) {
    struct Case {
        const char* what;
        Rect target;
        std::vector<Rect> words;
        bool below;
        double scale;
    };
    const Case cases[] = {
        // The line above the row's middle: farther along the row, still from above.
        {"a short line above", {0, 400, 640, 100}, {{24, 300, 300, 20}}, false, 1},
        // A narrow button with a line above it: from below.
        {"a line over a button", {280, 400, 80, 80}, {{0, 300, 640, 20}}, true, 1},
        // Lines close above and below: only a shorter arrow fits between.
        {"lines close by", {280, 400, 80, 80}, {{0, 290, 640, 20}, {0, 590, 640, 20}}, false, 0.5},
        // A question's button with its words close above and a dimmed page's long name close below: a small arrow
        // from below, in the gap left of the name.
        {"a long name right under a button",
         {328, 539, 272, 88},
         {{60, 480, 520, 22}, {340, 560, 248, 44}, {365, 640, 213, 22}},
         true,
         0.4},
    };
    for (const Case& c : cases) {
        ArrowPlacement::Request request = rowInAList();
        request.target = c.target;
        request.words = c.words;
        const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
        EXPECT_EQ(placed.below, c.below) << c.what;
        EXPECT_EQ(placed.scale, c.scale) << c.what;
        EXPECT_FALSE(coversAny(placed, c.words)) << c.what;
        EXPECT_GE(placed.box.center().x, c.target.x) << c.what << ": the tip stays over the target";
        EXPECT_LE(placed.box.center().x, c.target.right()) << c.what;
    }
}

TEST(ArrowPlacementTest, LiesOnTheNextRowOnlyWhereTheWordsLeaveNoOtherPlace) {
    ArrowPlacement::Request request = rowInAList();
    request.neighbours = {{0, 500, 640, 100}};
    EXPECT_FALSE(ArrowPlacement::choose(request).below) << "above, as it prefers";
    request.prefersBelow = true;
    EXPECT_FALSE(ArrowPlacement::choose(request).below) << "not on the next row, which it seems to point at";

    // The row's own words fill it, as its name and figures do, and a line above leaves room for a smaller arrow.
    request.words = {{0, 300, 640, 20}, {10, 420, 620, 60}};
    const ArrowPlacement::Placement smaller = ArrowPlacement::choose(request);
    EXPECT_FALSE(smaller.below) << "a smaller arrow on nothing rather than a full one on the next row";
    EXPECT_LT(smaller.scale, 1);
    EXPECT_FALSE(coversAny(smaller, request.words));
    EXPECT_FALSE(coversAny(smaller, request.neighbours));
    // Lines right above leave no room even for that.
    request.words = {{0, 330, 640, 60}, {10, 420, 620, 60}};
    const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
    EXPECT_TRUE(placed.below) << "words count for more";
    EXPECT_FALSE(coversAny(placed, request.words));
}

TEST(ArrowPlacementTest, StaysOnTheStageAndWithNoFreePlaceKeepsThePreferredSidesMiddle) {
    ArrowPlacement::Request atTheTop = rowInAList();
    atTheTop.target = {280, 40, 80, 80};
    EXPECT_TRUE(ArrowPlacement::choose(atTheTop).below) << "no room above";

    ArrowPlacement::Request crowded = rowInAList();
    crowded.target = {280, 400, 80, 80};
    // Words all round it and on it.
    crowded.words = {{0, 0, 640, 399}, {0, 481, 640, 479}, {361, 399, 279, 82}, {280, 400, 80, 80}};
    const ArrowPlacement::Placement placed = ArrowPlacement::choose(crowded);
    EXPECT_FALSE(placed.below);
    EXPECT_EQ(placed.scale, 1);
    EXPECT_EQ(placed.box.center().x, 320);
}

TEST(ArrowPlacementTest, BesideASidePanelsFootItLiesOnTheRightWhereWordsLeaveNoRoomAboveOrBelow) {
    // A button at the foot of a panel 400 wide, with a line of figures just above it and the screen's edge below;
    // beside it on the right stands the conductor.
    ArrowPlacement::Request request = rowInAList();
    request.stage = {0, 0, 1280, 960};
    request.target = {268, 895, 117, 52};
    request.words = {{20, 845, 360, 45}};
    request.givesWay = {{415, 740, 180, 215}};
    request.mayStandBeside = true;
    const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
    ASSERT_TRUE(placed.beside);
    EXPECT_EQ(placed.box.x, request.target.right());
    EXPECT_GE(placed.box.center().y, request.target.y) << "its tip on the button";
    EXPECT_LE(placed.box.center().y, request.target.bottom());
    EXPECT_FALSE(coversAny(placed, request.words));
    for (const Rect& part : ArrowPlacement::drawnParts(placed.box, false, 50 * placed.scale, true)) {
        EXPECT_GE(part.x, request.target.right()) << "it bobs away from the button";
        EXPECT_LE(part.bottom(), request.stage.bottom());
    }

    // Elsewhere it leaves him where he stands, and stands within the button, beside its words.
    request.mayStandBeside = false;
    const ArrowPlacement::Placement within = ArrowPlacement::choose(request);
    EXPECT_FALSE(coversAny(within, request.givesWay)) << "only where it may";
    EXPECT_FALSE(coversAny(within, request.words));
    // A row of a side panel's list between two others: beside it rather than on the next row.
    ArrowPlacement::Request row = request;
    row.target = {0, 573, 400, 60};
    row.words = {};
    row.givesWay = {};
    row.neighbours = {{0, 513, 400, 60}, {0, 633, 400, 60}};
    for (const bool mayStandBeside : {false, true}) {
        row.mayStandBeside = mayStandBeside;
        const ArrowPlacement::Placement besideTheRow = ArrowPlacement::choose(row);
        EXPECT_TRUE(besideTheRow.beside) << mayStandBeside;
        EXPECT_FALSE(coversAny(besideTheRow, row.neighbours)) << mayStandBeside;
    }
    // Where only the conductor keeps it from above, it stays there rather than send him off and come back.
    request.mayStandBeside = true;
    request.words.clear();
    request.givesWay = {{200, 700, 200, 190}};
    EXPECT_FALSE(ArrowPlacement::choose(request).beside);
}

TEST(ArrowPlacementTest, StandsBesideWhereItCoversNothingRatherThanOnAControlOrWordsAboveOrBelow) {
    // An upright card with free room on its right, and above and below it what the arrow must not lie on.
    struct Case {
        const char* what;
        std::vector<Rect> words;
        std::vector<Rect> icons;
        std::vector<Rect> neighbours;
        std::vector<Rect> controls;
    };
    const Rect above = {0, 250, 640, 140};
    const Rect below = {0, 530, 640, 140};
    const Case cases[] = {
        {"a locked card above and a row below", {}, {}, {}, {above, below}},
        {"the next cards of its page", {}, {}, {{40, 250, 200, 140}, {40, 530, 200, 140}}, {}},
        {"a tab's words and an icon", {above}, {below}, {}, {}},
    };
    for (const Case& c : cases) {
        ArrowPlacement::Request request = rowInAList();
        request.target = {40, 400, 200, 120};
        request.words = c.words;
        // Its own words, which leave no room on itself.
        request.words.push_back({50, 410, 180, 100});
        request.icons = c.icons;
        request.neighbours = c.neighbours;
        request.controls = c.controls;
        const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
        ASSERT_TRUE(placed.beside) << c.what;
        EXPECT_EQ(placed.box.x, request.target.right()) << c.what;
        EXPECT_GE(placed.box.center().y, request.target.y) << c.what;
        EXPECT_LE(placed.box.center().y, request.target.bottom()) << c.what;
        for (const std::vector<Rect>* things :
             std::array{&std::as_const(request.words), &c.icons, &c.neighbours, &c.controls})
            EXPECT_FALSE(coversAny(placed, *things)) << c.what;

        // A control on its right too: then above or below as before, not on that control.
        request.controls.push_back({250, 380, 200, 160});
        EXPECT_FALSE(ArrowPlacement::choose(request).beside) << c.what;
    }

    // A card as wide as its page, between two others, with its words on its left: on its own free right half,
    // pointing at them.
    ArrowPlacement::Request card = rowInAList();
    card.target = {56, 386, 528, 110};
    card.words = {{170, 400, 240, 80}};
    card.neighbours = {{56, 258, 528, 110}, {56, 514, 528, 110}};
    const ArrowPlacement::Placement onItself = ArrowPlacement::choose(card);
    ASSERT_TRUE(onItself.beside);
    EXPECT_GE(onItself.box.x, card.target.x + card.target.width / 2);
    EXPECT_LE(onItself.box.right() + 50 * onItself.scale, card.target.right());
    EXPECT_FALSE(coversAny(onItself, card.words));
    EXPECT_FALSE(coversAny(onItself, card.neighbours));
}

} // namespace

namespace {

/// A close button in the corner under an upright status bar: the bar's card above, the title's words on its right,
/// a tab below; only the button's own corner round its cross is free.
ArrowPlacement::Request closeInACorner() {
    ArrowPlacement::Request request = rowInAList();
    request.target = {0, 96, 88, 88};
    request.content = {24, 120, 40, 40};
    request.icons = {request.content};
    request.words = {{92, 125, 99, 27}};
    request.controls = {{6, 6, 188, 72}, {0, 184, 213, 80}};
    request.prefersBelow = true;
    return request;
}

} // namespace

TEST(ArrowPlacementTest, TakesTheSmallestArrowThatCoversNothingBeforeOneOnAControl) {
    struct Case {
        const char* what;
        ArrowPlacement::Request request;
        double largestScale;
    };
    ArrowPlacement::Request between = rowInAList();
    between.target = {280, 400, 80, 80};
    between.controls = {{0, 310, 640, 10}, {0, 570, 640, 200}};
    ArrowPlacement::Request buttonWithWords = rowInAList();
    buttonWithWords.target = {288, 857, 328, 88};
    buttonWithWords.words = {{361, 888, 182, 20}};
    buttonWithWords.content = buttonWithWords.words.front();
    buttonWithWords.controls = {{288, 700, 328, 150}};
    const Case cases[] = {
        {"a gap between two controls", between, 0.5},
        {"a close button under the status bar", closeInACorner(), 0.2},
        {"a wide button below a control, beside its words", buttonWithWords, 1},
    };
    for (const Case& c : cases) {
        const ArrowPlacement::Placement placed = ArrowPlacement::choose(c.request);
        EXPECT_LE(placed.scale, c.largestScale) << c.what;
        for (const std::vector<Rect>* things : {&c.request.words, &c.request.icons, &c.request.controls})
            EXPECT_FALSE(coversAny(placed, *things)) << c.what;
        EXPECT_TRUE(placed.box.inflated(1, 1).intersects(c.request.target)) << c.what << ": its tip on the target";
        EXPECT_FALSE(placed.waitsForNotice) << c.what;
    }
}

TEST(ArrowPlacementTest, LeavesTheConductorsSmallBubbleFreeButBesideASidePanelWhereItStepsAlong) {
    // A button at the foot of an upright page, the conductor's bubble right above it.
    ArrowPlacement::Request request = rowInAList();
    request.target = {288, 857, 328, 88};
    request.words = {{361, 888, 182, 20}, {208, 759, 174, 20}};
    request.bubble = {{172, 722, 376, 110}};
    const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
    EXPECT_FALSE(coversAny(placed, request.bubble));
    EXPECT_FALSE(coversAny(placed, request.words));
    EXPECT_TRUE(placed.box.inflated(1, 1).intersects(request.target));

    // Beside a side panel's foot the bubble steps along with him, as he does.
    ArrowPlacement::Request panel = rowInAList();
    panel.stage = {0, 0, 1280, 960};
    panel.target = {268, 895, 117, 52};
    panel.words = {{20, 845, 360, 45}};
    panel.givesWay = {{415, 740, 180, 215}};
    panel.bubble = {{600, 800, 400, 100}};
    panel.mayStandBeside = true;
    EXPECT_TRUE(ArrowPlacement::choose(panel).beside);
    // Where nothing else is free, it lies on the bubble rather than on words.
    ArrowPlacement::Request crowded = request;
    crowded.words.push_back({288, 857, 328, 88});
    crowded.bubble = {{0, 0, 640, 856}};
    EXPECT_FALSE(coversAny(ArrowPlacement::choose(crowded), crowded.words));
}

TEST(ArrowPlacementTest, WaitsForTheNoticeWhereOnlyItKeepsTheArrowFromAPlaceThatCoversNothing) {
    // A notice over the status bar, down to the close button's corner.
    ArrowPlacement::Request request = closeInACorner();
    request.notice = {4, 2, 632, 92};
    const ArrowPlacement::Placement waiting = ArrowPlacement::choose(request);
    EXPECT_TRUE(waiting.waitsForNotice);
    for (const std::vector<Rect>* things : {&request.words, &request.icons, &request.controls})
        EXPECT_FALSE(coversAny(waiting, *things)) << "not on the tab below or the title";

    // A place that covers nothing elsewhere: it takes that, clear of the notice, and waits for nothing.
    ArrowPlacement::Request row = rowInAList();
    row.notice = {0, 250, 640, 140};
    const ArrowPlacement::Placement placed = ArrowPlacement::choose(row);
    EXPECT_FALSE(placed.waitsForNotice);
    EXPECT_FALSE(coversAny(placed, {row.notice}));
}

TEST(ArrowPlacementTest, LiesWhollyOnTheDialogThatHoldsItsTargetRatherThanAcrossItsEdge) {
    // The last row of a dialog, the dialog's button below it and the row before above it: below the row's free end
    // the arrow would hang across the dialog's foot, in its margin.
    ArrowPlacement::Request request = rowInAList();
    request.target = {120, 380, 400, 70};
    request.words = {{130, 390, 150, 50}};
    request.neighbours = {{120, 300, 400, 70}};
    request.controls = {{220, 460, 200, 30}};
    request.prefersBelow = true;
    const ArrowPlacement::Placement free = ArrowPlacement::choose(request);
    ASSERT_TRUE(free.below) << "with no dialog, below the row's free end";
    request.panel = {100, 100, 440, 400};
    const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
    for (const Rect& part : ArrowPlacement::drawnParts(placed.box, placed.below, 50 * placed.scale, placed.beside))
        EXPECT_TRUE(request.panel.contains(part)) << "within the row, beside its words";
    for (const std::vector<Rect>* things : {&request.words, &request.neighbours, &request.controls})
        EXPECT_FALSE(coversAny(placed, *things));
}

TEST(ArrowPlacementTest, KeepsApartFromAControlLevelWithItWhereItCan) {
    // Below a row, beside a button at the same height: close to it, the arrow seems to point at the button.
    ArrowPlacement::Request request = rowInAList();
    request.wordGap = 8;
    request.prefersBelow = true;
    request.words = {{0, 300, 640, 95}, {10, 410, 300, 80}};
    request.controls = {{0, 500, 300, 100}};
    const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
    for (const Rect& part : ArrowPlacement::drawnParts(placed.box, placed.below, 50 * placed.scale, placed.beside)) {
        const Rect& control = request.controls.front();
        if (part.bottom() > control.y && part.y < control.bottom()) {
            EXPECT_GE(part.x, control.right() + 6 * request.wordGap) << "level with the button, well apart from it";
        }
    }
    EXPECT_FALSE(coversAny(placed, request.words));
}

TEST(ArrowPlacementTest, LeavesAPictureFreeWhereAPlaceThatCoversNothingElseIsLeft) {
    // A button under an engine's picture, a row of buttons below it and the screen's edge on its right.
    ArrowPlacement::Request request = rowInAList();
    request.target = {328, 620, 312, 88};
    request.words = {{400, 650, 120, 24}};
    request.content = request.words.front();
    request.pictures = {{96, 300, 448, 310}};
    request.controls = {{328, 720, 312, 88}};
    const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
    EXPECT_FALSE(coversAny(placed, request.pictures)) << "within the button, beside its words";
    EXPECT_FALSE(coversAny(placed, request.words));
    // Its words fill the button: on the picture rather than on the buttons below.
    request.words = {{330, 622, 308, 84}};
    const ArrowPlacement::Placement onPicture = ArrowPlacement::choose(request);
    EXPECT_FALSE(coversAny(onPicture, request.controls));
    EXPECT_FALSE(coversAny(onPicture, request.words));
}

TEST(ArrowPlacementTest, PointsFromWithinARowRatherThanFromANarrowGapCloseBeforeTheButtonBelowIt) {
    // An upright dialog's second row, its words on its left, the first row above it and a button close below it.
    ArrowPlacement::Request request = rowInAList();
    request.target = {40, 510, 560, 120};
    request.words = {{56, 255, 518, 89}, {168, 536, 100, 19}, {168, 570, 259, 24}, {214, 744, 211, 23}};
    request.icons = {{72, 534, 72, 72}};
    request.neighbours = {{40, 382, 560, 120}};
    request.controls = {{40, 382, 560, 120}, {120, 714, 400, 88}};
    request.wordGap = 8;
    const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
    ASSERT_TRUE(placed.beside) << "within the row, pointing at its words";
    EXPECT_GE(placed.box.x, request.target.x + request.target.width / 2);
    EXPECT_LE(placed.box.right() + 50 * placed.scale, request.target.right());
    for (const std::vector<Rect>* things : {&request.words, &request.icons, &request.neighbours, &request.controls})
        EXPECT_FALSE(coversAny(placed, *things));

    // A row that its words fill: the small arrow in the gap still, on neither the button nor the row above.
    request.words.push_back({430, 520, 160, 100});
    const ArrowPlacement::Placement inTheGap = ArrowPlacement::choose(request);
    EXPECT_FALSE(inTheGap.beside);
    EXPECT_LT(inTheGap.scale, 0.5);
    for (const std::vector<Rect>* things : {&request.words, &request.neighbours, &request.controls})
        EXPECT_FALSE(coversAny(inTheGap, *things));
}

TEST(ArrowPlacementTest, LiesOnACardOrIconRatherThanShrinkToASpeckInACorner) {
    // The corner's close button with the status bar's card above it, which takes no tap: a larger arrow on the card,
    // pointing down at the cross, rather than a speck in the gap.
    ArrowPlacement::Request request = closeInACorner();
    const Rect card = request.controls.front();
    request.controls.erase(request.controls.begin());
    request.icons.push_back(card);
    const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
    EXPECT_GE(placed.scale, 0.5);
    EXPECT_FALSE(placed.below);
    for (const std::vector<Rect>* things : {&request.words, &request.controls})
        EXPECT_FALSE(coversAny(placed, *things));
    EXPECT_TRUE(placed.box.inflated(1, 1).intersects(request.target)) << "its tip on the button";
    // Where the card takes a tap too, the speck stays.
    EXPECT_LE(ArrowPlacement::choose(closeInACorner()).scale, 0.2);
    // While a notice shows over the card, it waits unseen there for the notice to go rather than show a speck.
    request.notice = {4, 2, 632, 92};
    const ArrowPlacement::Placement waiting = ArrowPlacement::choose(request);
    EXPECT_TRUE(waiting.waitsForNotice);
    EXPECT_GE(waiting.scale, 0.5);
    for (const std::vector<Rect>* things : {&request.words, &request.controls})
        EXPECT_FALSE(coversAny(waiting, *things));
}

TEST(ArrowPlacementTest, PointsFromAboveACardAcrossItsColumnsThinBorderRatherThanFromWithinTheCard) {
    // A research card at the top of its column, the next card below it, its points' figure on its right end: on the
    // column only a short arrow within the card is free, above it a full one whose tip crosses the column's border.
    ArrowPlacement::Request request = rowInAList();
    request.target = {340, 210, 260, 90};
    request.content = {500, 255, 80, 35};
    request.words = {{360, 225, 100, 25}, {520, 262, 40, 20}};
    request.neighbours = {{340, 320, 260, 90}};
    request.panel = {330, 198, 280, 230};
    request.prefersBelow = true;
    request.wordGap = 8;
    const ArrowPlacement::Placement placed = ArrowPlacement::choose(request);
    EXPECT_GE(placed.scale, 0.5);
    EXPECT_FALSE(placed.below);
    EXPECT_FALSE(request.target.contains(placed.box)) << "above the card rather than within it";
    for (const std::vector<Rect>* things : {&request.words, &request.neighbours})
        EXPECT_FALSE(coversAny(placed, *things));
}
