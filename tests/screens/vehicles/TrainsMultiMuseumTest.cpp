/*
 * Follows a swap between the fleet and the museum from the dialog to the server call, and checks
 * the colour of the free slot count. The first test runs in a full game and lets the dialog act
 * without a tap on it; the second needs just a text element.
 */
#include "screens/vehicles/multi/TrainMultiMuseumSwap.h"

#include "manager/core/Core.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/utils/ColorUtils.h"
#include "screens/vehicles/Vehicles.h"
#include "screens/vehicles/multi/MuseumSlots.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXText.h"

namespace {

class TrainsMultiMuseumTest : public RunningGameTest {};

} // namespace

TEST_F(TrainsMultiMuseumTest, ASwapWithNobodyToExchangeMovesTheFirstChoiceToTheChosenCity) {
    const ValueList cities = MuseumSlots::connectedCityItems();
    ASSERT_GE(cities.size(), 2U);
    // The second city is chosen, so that a dialog which fell back on the first one would send
    // another ID and fail the test.
    const std::string chosen = cities[1]["ID"].toString();
    const std::string train = core()->trainManager()->getTrains().front()->getID();
    // An empty museum is what makes the last list of the expected call empty.
    ASSERT_TRUE(core()->trainManager()->trainsInMuseum().empty());

    const auto vehicles = make<Vehicles>();
    core()->gameOverlay()->addScreen(vehicles);
    play("until mLbTrains");
    // The empty museum has no train to give back for the one that goes in.
    vehicles->addChild(
        make<TrainMultiMuseumSwap>(vehicles, std::vector{train}, chosen, VehicleListProperties::MUSEUM_LIST));
    // The arguments are the city, the trains that go in and the trains that come out, in this
    // order.
    play("expect-call Train.moveToFromMuseum [\"" + chosen + "\", [\"" + train + "\"], []]\n wait 3000");
    EXPECT_TRUE(core()->trainManager()->getTrain(train)->isInMuseum());
}

// Only a negative count is a shortfall: -1 is red, while 0 means just full and stays black.
TEST(MuseumSlots, AShortfallOfFreeSlotsShowsInTheWarningColour) {
    const auto text = make<FXText>();
    // The first row spells out std::tuple to fix the element type; the rows in plain braces are
    // converted to it.
    for (const auto& [free, shown, colour] : {std::tuple(-1, "-1", ColorUtils::COLOR_RED),
                                              {0, "0", ColorUtils::COLOR_BLACK},
                                              {3, "3", ColorUtils::COLOR_BLACK}}) {
        MuseumSlots::showFreeSlots(*text, free);
        EXPECT_EQ(text->text(), shown);
        EXPECT_EQ(text->color(), colour) << free;
    }
}
