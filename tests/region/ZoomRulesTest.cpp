/*
 * Pins the zoom arithmetic and the choice of prop pictures with plain numbers, so no game has to
 * run. Results built from powers of 1.5 are compared within 1e-9, fixed levels exactly.
 */
#include "region/ZoomRules.h"

#include "region/PropEras.h"

#include <gtest/gtest.h>

TEST(ZoomRules, ButtonsStepByHalvesAndNeverGoTheWrongWay) {
    struct Case {
        double from, in, out;
    };
    // The steps are powers of 1.5. From 0.4, between 8/27 and 4/9, a step in lands on 2/3 and not
    // on the close 4/9. The first and last levels return themselves.
    for (const Case& step : {Case{1, 1.5, 1 / 1.5}, Case{2.25, 2.25, 1.5}, Case{0.4, 1 / 1.5, 8 / 27.0},
                             Case{0.2, 8 / 27.0, 16 / 81.0}, Case{zoom::ZOOM_LEVEL_4, 16 / 81.0, zoom::ZOOM_LEVEL_4}}) {
        EXPECT_NEAR(zoom::stepIn(step.from), step.in, 1e-9) << step.from;
        EXPECT_NEAR(zoom::stepOut(step.from), step.out, 1e-9) << step.from;
    }
}

TEST(ZoomRules, DoubleTapGoesOneLevelOut) {
    EXPECT_EQ(zoom::afterDoubleTap(1.2), 1);
    EXPECT_EQ(zoom::afterDoubleTap(1), 0.4);
    EXPECT_EQ(zoom::afterDoubleTap(0.2), zoom::ZOOM_LEVEL_4);
    EXPECT_EQ(zoom::afterDoubleTap(zoom::ZOOM_LEVEL_4), std::nullopt);
}

TEST(ZoomRules, DetailsFadeFirstAndAreQuiteGoneAtTheDoubleTapLevel) {
    EXPECT_EQ(zoom::detailFactor(0.5), 1);
    EXPECT_NEAR(zoom::detailFactor(0.45), 0.5, 1e-9);
    EXPECT_EQ(zoom::detailFactor(zoom::ZOOM_LEVEL_3), 0);
    EXPECT_EQ(zoom::trackFactor(zoom::ZOOM_LEVEL_3), 1);
    EXPECT_NEAR(zoom::trackFactor(0.25), 0.5, 1e-9);
    EXPECT_EQ(zoom::trackFactor(0.2), 0);
}

TEST(PropEras, SomePropsChangeWithTheEra) {
    EXPECT_EQ(propPictureName(38, -1), "38");
    // The suffix is not the era itself: era 3 gives _4 for prop 38 but _2 for prop 45.
    EXPECT_EQ(propPictureName(38, 3), "38_4");
    EXPECT_EQ(propPictureName(38, 7), "38_6");
    EXPECT_EQ(propPictureName(45, 3), "45_2");
    EXPECT_EQ(propPictureName(130, 3), "130_4");
    EXPECT_EQ(propPictureName(130, 4), "130");
    EXPECT_EQ(propPictureName(7, 3), "7");
}
