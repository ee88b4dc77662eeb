#include "region/trains/FXScheduleLayer.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "region/Region2D.h"
#include "region/objects/MapObject.h"
#include "region/trains/FXRegion.h"
#include "support/game/RunningGameTest.h"

class FXScheduleLayerTest : public RunningGameTest {
protected:
    FXScheduleLayerTest() : RunningGameTest(drive::Start::NEWCOMER) {}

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

    Ref<FXScheduleLayer> layer = core()->region2D()->getFX()->getScheduleLayer();
    Ref<MapObject> home = core()->region2D()->getMapObject(core()->profileManager()->getLocationID());
};

TEST_F(FXScheduleLayerTest, ASelectorKeepsItsSizeAndReportsItsTap) {
    Value tapped;
    layer->addEventListener(FXScheduleLayer::OBJECT_SELECTED,
                            Listener::unowned([&](Event& event) { tapped = event.getParam(); }));
    const Ref<FXElement> selector = layer->addSelector(marker(), home, ResourceIDs::COAL, -120);
    EXPECT_TRUE(selector->require("IcoLoad")->visible());
    EXPECT_EQ(selector->require("ImgDisplayAmount")->width(), 100);
    driver.wait(100);
    const double width = selector->getAbsoluteWidth();
    core()->region2D()->setScale(0.6);
    driver.wait(100);
    EXPECT_NEAR(selector->getAbsoluteWidth(), width, 1);

    player.tapAt(selector->getAbsoluteBounds().center());
    ASSERT_TRUE(tapped.unbox<ScheduleSelection>());
    EXPECT_EQ(tapped.unbox<ScheduleSelection>()->mo, home);
}

TEST_F(FXScheduleLayerTest, StopsOfOneObjectStepAsideInPairs) {
    const auto addStop = [&] {
        const Ref<FXElement> stop = layer->addStationItem(marker(), home, ResourceIDs::COAL, 2);
        return Point{stop->x(), stop->y()} - home->position();
    };
    EXPECT_EQ(addStop(), (Point{80, -50}));
    EXPECT_EQ(addStop(), (Point{80, 50}));
    EXPECT_EQ(addStop(), (Point{160, -50}));
    layer->removeLastStation(home);
    EXPECT_EQ(addStop(), (Point{160, -50}));
    layer->clearStations();
    EXPECT_EQ(layer->getNumChildren(), 0);
}
