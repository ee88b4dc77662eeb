/*
 * Builds a sky apart from the map's own, with the map's cloud atlas, and steps it by hand through
 * showSky and update. Counting children by type shows what was added, and comparing positions
 * between two updates shows the flight. The wrapping round the camera is checked on a single flyer
 * without a running game.
 */
#include "region/layer/sky/Sky.h"

#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "region/Region2D.h"
#include "region/layer/sky/SkyObjects.h"
#include "support/game/RunningGameTest.h"

#include <cmath>

namespace {

class SkyTest : public RunningGameTest {
protected:
    SkyTest() : RunningGameTest(drive::Start::NEWCOMER) {}

    // The sky is made by the test, so the test has to kill it; the check covers a test that
    // stopped before makeSky.
    void TearDown() override {
        if (mSky)
            RootObject::kill(mSky);
    }

    // A second call would replace mSky without killing the first sky, so call it once in a test.
    const Ref<Sky>& makeSky() { return mSky = make<Sky>(core()->region2D()->getCloudAtlas()); }

    template <class T> int count() const {
        return int(
            std::ranges::count_if(mSky->children(), [](const auto& child) { return bool(child.template as<T>()); }));
    }

    Ref<Sky> mSky;
};

} // namespace

TEST_F(SkyTest, FillsOnceWithFlocksThatFaceTheWayTheyFly) {
    const Ref<Sky>& sky = makeSky();
    sky->showSky(true);
    sky->showSky(true);
    EXPECT_EQ(count<Birds>(), 20);
    EXPECT_EQ(count<Airplane>(), 1);

    // One update comes before the positions are noted, so that flyers outside the field have
    // already been wrapped into it.
    sky->update(0.1, 1);
    std::vector<double> before;
    for (const auto& flyer : sky->children())
        before.push_back(flyer->x());
    sky->update(0.1, 1);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto flyer = sky->getChildAt(int(i)).as<DisplayContainer>();
        const double moved = flyer->x() - before[i];
        // Wrapping shifts a flyer by three half extents, so a jump above 100 says nothing about
        // its direction of flight.
        if (std::abs(moved) > 100)
            continue; // wrapped round
        ASSERT_NE(moved, 0);
        // A picture is mirrored, with a negative scaleX, exactly when its flyer moves left.
        for (const auto& picture : flyer->children())
            EXPECT_EQ(picture->scaleX() < 0, moved < 0) << "flyer " << i;
    }

    sky->showSky(false);
    EXPECT_EQ(sky->numChildren(), 0);
    sky->showSky(true);
    EXPECT_EQ(sky->numChildren(), 21);
}

TEST_F(SkyTest, TheAircraftJoinsTheBirdsWhenTheEraArrivesLate) {
    driver.world().steering().answer("Era.getEraInfos", Value::record({{"Era", -1}, {"RemainingDuration", 600}}));
    core()->gameManager()->updateData();
    driver.wait(500);
    ASSERT_EQ(core()->gameManager()->getEra(), -1);

    makeSky()->showSky(true);
    EXPECT_EQ(count<Birds>(), 20);
    EXPECT_EQ(count<Airplane>(), 0);

    // The first round brings the aircraft; the second makes sure that further game data does not
    // add another.
    for (int answer = 0; answer < 2; ++answer) {
        core()->gameManager()->updateData();
        driver.wait(500);
        EXPECT_EQ(count<Airplane>(), 1);
    }
    EXPECT_EQ(count<Birds>(), 20);
}

TEST(SkyObject, WrapsRoundTheCameraOnAFieldOfThreeHalfExtents) {
    const Point extent = {1000, 800};
    const Point camera = {500, -100};
    struct Case {
        Point offset, shown;
    };
    // Past the half extent to the right or below, it comes back twice that far to the left or above, and the other
    // way round past twice the half extent.
    for (const Case& flight : {Case{{1001, 0}, {-1999, 0}}, Case{{-2001, 0}, {999, 0}},
                               Case{{-1500, 1601}, {-1500, -799}}, Case{{0, -801}, {0, 1599}}}) {
        const auto flyer = make<BasicSkyObject>(camera + flight.offset);
        flyer->update(0, {camera, {640, 480}, extent});
        EXPECT_DOUBLE_EQ(flyer->x(), flight.shown.x);
        EXPECT_DOUBLE_EQ(flyer->y(), flight.shown.y);
        flyer->dispose();
    }
}
