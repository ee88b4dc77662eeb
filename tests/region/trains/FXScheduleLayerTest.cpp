/*
 * Places schedule markers around a town on the running map and checks their size, position,
 * visibility and taps. Selectors offer a good for choosing, while station items show the stops
 * already planned, and both kinds live in the same layer. They affect each other: a selector hides
 * the station item for the same good and place, and clearing the selectors brings it back.
 */
#include "region/trains/FXScheduleLayer.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "region/Region2D.h"
#include "region/objects/MapObject.h"
#include "region/trains/FXRegion.h"
#include "support/game/RunningGameTest.h"

#include <cmath>

class FXScheduleLayerTest : public RunningGameTest {
protected:
    FXScheduleLayerTest() : RunningGameTest(drive::Start::NEWCOMER) {}

    // Builds a marker by hand, with the named parts that the tests and the layer look up. A new
    // one is needed for each call that adds to the layer.
    Ref<FXElement> marker() const {
        const Ref<FXElement> button = layer->createElement("tUIRoundButton");
        const auto add = [&](const Ref<FXElement>& part, const char* name) {
            part->setName(name);
            button->addChild(part);
        };
        for (const char* name : {"ImgDisplayAmount", "IcoLoad", "IcoUnload"})
            add(layer->createElement("tUIMarker"), name);
        add(layer->createElement("tUIText"), "mAmount");
        return button;
    }

    // Both fields are read from the running game, which the base constructor has to have started
    // before they are initialised.
    Ref<FXScheduleLayer> layer = core()->region2D()->getFX()->getScheduleLayer();
    Ref<MapObject> home = core()->region2D()->getMapObject(core()->profileManager()->getLocationID());
};

TEST_F(FXScheduleLayerTest, ASelectorKeepsItsSizeAndReportsItsTap) {
    Value tapped;
    layer->addEventListener(FXScheduleLayer::OBJECT_SELECTED,
                            Listener::unowned([&](Event& event) { tapped = event.getParam(); }));
    const Ref<FXElement> selector = layer->addSelector(marker(), home, ResourceIDs::COAL, -120);
    EXPECT_TRUE(selector->require("IcoLoad")->visible());
    // The amount is -120, yet the display is 100 wide.
    EXPECT_EQ(selector->require("ImgDisplayAmount")->width(), 100);
    driver.wait(100);
    const double width = selector->getAbsoluteWidth();
    core()->region2D()->setScale(0.6);
    driver.wait(100);
    // Compared in absolute width, since the selector's own scale has to change to make up for that
    // of the map. One pixel is left for rounding.
    EXPECT_NEAR(selector->getAbsoluteWidth(), width, 1);

    player.tapAt(selector->getAbsoluteBounds().center());
    ASSERT_TRUE(tapped.unbox<ScheduleSelection>());
    EXPECT_EQ(tapped.unbox<ScheduleSelection>()->mo, home);
}

TEST_F(FXScheduleLayerTest, StopsOfOneObjectStandApartAtEveryScaleAndShowEachGoodOnce) {
    // Where a marker stands from the object, in the interface's pixels, which the markers keep at every scale.
    const auto offset = [&](const Ref<FXElement>& stop) {
        // The distance on the map times the layer's parent scale gives interface pixels: at a
        // parent scale of 0.5 a marker 120 map units away stands 60 pixels off.
        const Point shown = (Point{stop->x(), stop->y()} - home->position()) * layer->parent()->scaleX();
        return Point{std::round(shown.x), std::round(shown.y)};
    };
    const Ref<FXElement> coal = layer->addStationItem(marker(), home, ResourceIDs::COAL, 2);
    const Ref<FXElement> wood = layer->addStationItem(marker(), home, ResourceIDs::WOOD, -2);
    const Ref<FXElement> grain = layer->addStationItem(marker(), home, ResourceIDs::CEREAL, 2);
    for (const double scale : {1.0, 0.45}) {
        core()->region2D()->setScale(scale);
        driver.wait(100);
        // Places are filled in the order of adding, two to a column: coal at -44, wood below it at
        // 44, and grain starts the next column 72 pixels further on.
        EXPECT_EQ(offset(coal), (Point{60, -44})) << scale;
        EXPECT_EQ(offset(wood), (Point{60, 44})) << scale;
        EXPECT_EQ(offset(grain), (Point{132, -44})) << scale;
    }
    // A second stop that loads coal there too adds no marker; one that unloads it does.
    EXPECT_EQ(layer->addStationItem(marker(), home, ResourceIDs::COAL, 2), coal);
    const Ref<FXElement> coalOff = layer->addStationItem(marker(), home, ResourceIDs::COAL, -2);
    EXPECT_NE(coalOff, coal);
    // Coal, wood, grain and the unloading of coal; the repeated loading of coal handed back the
    // marker that was there.
    EXPECT_EQ(layer->getNumChildren(), 4);

    // While the place offers coal to load, the offer alone shows it, and the other stops close up.
    layer->addSelector(marker(), home, ResourceIDs::COAL, 2);
    EXPECT_FALSE(coal->visible());
    // With coal hidden, wood moves up from the second place to the first. This is read without a
    // wait, so the layer must arrange the markers within the call itself.
    EXPECT_EQ(offset(wood), (Point{60, -44}));
    layer->clearSelectors();
    EXPECT_TRUE(coal->visible());
    EXPECT_EQ(offset(coal), (Point{60, -44}));

    layer->clearStations();
    EXPECT_EQ(layer->getNumChildren(), 0);
}
