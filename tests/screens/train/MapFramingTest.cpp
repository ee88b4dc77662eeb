#include "screens/train/schedule/MapFraming.h"

#include <gtest/gtest.h>

namespace {

/// A map beside a panel on the left, with timers in the upper right and buttons on the right.
const framing::MapWindow WINDOW{{0, 0, 100, 100}, {20, 0, 80, 100}, {{80, 0, 20, 20}, {90, 60, 10, 30}}};

struct Case {
    const char* what;
    std::vector<framing::Box> boxes;
    std::optional<Point> move;
};

} // namespace

TEST(MapFramingTest, MovesTheBoxesJustFarEnoughToClearThem) {
    const std::vector<Case> cases{
        {"clear already", {{{40, 40, 10, 10}}}, Point{0, 0}},
        {"under the timers, the shorter way", {{{85, 5, 10, 10}}}, Point{0, 15}},
        {"under the panel", {{{10, 40, 20, 10}}}, Point{10, 0}},
        {"wider than the free part", {{{0, 0, 90, 10}}}, std::nullopt},
        {"two that both move", {{{15, 40, 10, 10}}, {{85, 40, 10, 10}}}, Point{5, 0}},
        {"two that pull apart", {{{15, 40, 10, 10}}, {{92, 40, 10, 10}}}, std::nullopt},
        {"cut by the stage's edge", {{{95, 95, 10, 10}, false}}, Point{0, 0}},
        {"partly under a button", {{{88, 70, 4, 4}, false}}, Point{-2, 0}},
        {"into the free part and out from the button", {{{88, 70, 4, 4}}}, Point{-2, 0}},
    };
    for (const Case& test : cases) {
        const std::optional<Point> move = framing::clearingMove(WINDOW, test.boxes);
        ASSERT_EQ(move.has_value(), test.move.has_value()) << test.what;
        if (!move)
            continue;
        EXPECT_NEAR(move->x, test.move->x, 1e-9) << test.what;
        EXPECT_NEAR(move->y, test.move->y, 1e-9) << test.what;
        for (const framing::Box& box : test.boxes)
            EXPECT_TRUE(framing::isClear(WINDOW, box, *move)) << test.what;
    }
}

TEST(MapFramingTest, TheFirstBoxesComeFirst) {
    // Two stops that cannot both lie clear: the first is kept.
    const std::vector<framing::Box> stops{{{15, 40, 10, 10}}, {{95, 40, 10, 10}}};
    EXPECT_EQ(framing::bestMove(WINDOW, stops), (Point{5, 0}));

    // A stop on the lower edge, and an offer under the timers that may leave the stage but not take the stop along.
    const std::vector<framing::Box> route{{{25, 80, 10, 20}}, {{82, 5, 10, 10}, false}};
    const Point move = framing::bestMove(WINDOW, route);
    EXPECT_EQ(move, (Point{0, -15}));
    EXPECT_TRUE(framing::isClear(WINDOW, route[0], move));
    EXPECT_TRUE(framing::isClear(WINDOW, route[1], move));
}
