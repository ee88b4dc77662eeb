/*
 * Drives the events layer inside a running game: events and hiding places go in through
 * showEvents, and the tests read back the layer's children, the separate container of presents and
 * each present's visibility. Signs are children of the layer itself, while presents hang in a
 * container below the map's flat layer, so the two are counted apart. The layer needs some frames
 * after a change, hence the waits before each check.
 */
#include "region/layer/EventsLayer.h"

#include "drive/ElementQuery.h"
#include "enums/vestrel/EventType.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "region/Region2D.h"
#include "region/objects/ObjectManager.h"
#include "region/objects/StaticObject.h"
#include "region/tracks/Pathfinder.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXElement.h"

namespace {

class EventsLayerTest : public RunningGameTest {
protected:
    explicit EventsLayerTest(int maxTextureSize = 0) : RunningGameTest(drive::Start::NEWCOMER, false, maxTextureSize) {}

    /// Hides one present before the player's home town and gives it.
    Ref<MinigameSearchMapSprite> hidePresent() {
        // Null comes back unless exactly one present was placed, so callers assert on the result
        // before they use it. The present lies at the map's current position, which the later
        // moves of the map rely on.
        const auto layer = core()->region2D()->getEventsLayer();
        layer->showEvents({{EventType::MINIGAME_SEARCH}}, {{core()->region2D()->getPos(), false, {}}});
        driver.wait(100);
        const auto& presents = layer->hidingPlaces();
        return presents->numChildren() == 1 ? presents->getChildAt(0).as<MinigameSearchMapSprite>() : nullptr;
    }
};

/// On a device whose textures are too small for the map's large pictures.
class EventsLayerReducedTest : public EventsLayerTest {
protected:
    // With 2048 as the largest texture size, extendedTextureMode() is false, which the test
    // asserts before it looks at the present.
    EventsLayerReducedTest() : EventsLayerTest(2048) {}
};

} // namespace

TEST_F(EventsLayerTest, MarksWhatItCanPlaceAndReportsATappedPresent) {
    const auto map = core()->region2D();
    const auto layer = map->getEventsLayer();
    const std::string home = core()->profileManager()->getLocationID();
    const auto supplier = core()->objectManager()->getObject(core()->pathfinder()->getConnections(home, true).front());
    const Point hidingPlace = map->getPos() + Point{300, -200};
    int finds = 0;
    // Eight events leave three signs and one present: the pairs of maintenance and storm events
    // give one sign each, overtime for a type one above the supplier's gives none, and two
    // searches share the single hiding place.
    layer->showEvents({{EventType::MAINTENANCE, home, supplier->getID()},
                       {EventType::MAINTENANCE, home, home},
                       {EventType::STORM, home},
                       {EventType::STORM, supplier->getID()},
                       {.type = EventType::STRIKE, .resource = supplier->getType()},
                       {.type = EventType::OVERTIME, .resource = supplier->getType() + 1},
                       {EventType::MINIGAME_SEARCH},
                       {EventType::MINIGAME_SEARCH}},
                      {{hidingPlace, true, Callback<>::unowned([&] { ++finds; })}});
    // The callback holds finds by reference and does not own it, so finds has to live for as long
    // as the present can be tapped.
    driver.wait(100);
    saveShot("event-signs");
    EXPECT_EQ(layer->numChildren(), 3) << "one each of maintenance, storm and strike";
    EXPECT_EQ(layer->hidingPlaces()->numChildren(), 1) << "and the present under the trees";

    // Signs hop, so the exact comparison below holds only at a moment of rest; a change to the
    // hop's timing means a new wait here.
    driver.wait(3700);
    EXPECT_DOUBLE_EQ(layer->getChildAt(2)->y(), supplier->position().y) << "a sign rests in its place between hops";
    driver.tapAt(map->localToGlobal(hidingPlace));
    EXPECT_EQ(finds, 1);

    layer->showEvents({}, {});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->hidingPlaces()->numChildren(), 0);
}

TEST_F(EventsLayerTest, APresentUnderTheInterfaceHidesUntilTheMapMovesItClear) {
    const auto map = core()->region2D();
    const auto present = hidePresent();
    ASSERT_TRUE(present);
    EXPECT_TRUE(present->visible());
    EXPECT_TRUE(present->parent()->parent() == map->getFlatLayer().get()) << "under the trees";
    // The zoom buttons at the right edge: the map moves so that the present lies under them.
    const Rect button = drive::findShown("mBtZoomIn")->getAbsoluteBounds();
    // With P the map's position and G the map point under the button, the new position is P + (P -
    // G). For P = (1000, 1000) and G = (1400, 900) that is (600, 1100), and the button then covers
    // (1000, 1000), where the present is.
    map->setPos(map->getPos() - map->globalToLocal(button.center()) + map->getPos(), true);
    driver.wait(100);
    const Point onStage = present->localToGlobal({0, 0});
    ASSERT_TRUE(button.inflated(4, 4).contains(onStage)) << onStage.x << " " << onStage.y;
    EXPECT_FALSE(present->visible());
    // Moving the view right slides the present left, away from the button at the right edge.
    map->setPos(map->getPos() + Point{200, 0}, true);
    driver.wait(100);
    EXPECT_TRUE(present->visible());
}

TEST_F(EventsLayerTest, APresentIsSmoothedLikeTheMapsLargePictures) {
    ASSERT_TRUE(core()->region2D()->extendedTextureMode());
    const auto present = hidePresent();
    ASSERT_TRUE(present);
    EXPECT_TRUE(present->smoothing());
}

TEST_F(EventsLayerReducedTest, APresentStaysCrispLikeTheMapsReducedPictures) {
    ASSERT_FALSE(core()->region2D()->extendedTextureMode());
    const auto present = hidePresent();
    ASSERT_TRUE(present);
    EXPECT_FALSE(present->smoothing());
}
