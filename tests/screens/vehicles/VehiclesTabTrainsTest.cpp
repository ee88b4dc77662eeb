/*
 * Looks at the trains tab in two respects: how the button for servicing all trains shows its gold
 * price, and what happens to a train while its sale is under way. The fixture opens the tab by
 * script. The sale tests call sellTrain() on the train itself and use a delayed or failing answer
 * to hold or break the sale.
 */
#include "screens/vehicles/VehiclesTabTrains.h"

#include "drive/ElementQuery.h"
#include "drive/Script.h"
#include "manager/core/Core.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXElement.h"

#include <sstream>

namespace {

/// The veteran's worn fleet, on the trains tab.
class VehiclesTabTrainsTest : public RunningGameTest {
protected:
    void SetUp() override {
        std::istringstream script("tap mBtTrainList\n until mLbTrains");
        drive::runScript(driver, script, "script");
    }

    /// Puts the first train up for sale with the answers spoilt as the fault says, and gives the train.
    Ref<Train> sellFirstTrain(const std::string& fault) {
        const Ref<Train> train = core()->trainManager()->getTrains().front();
        play(fault);
        train->sellTrain();
        // Returns without waiting for the answer, so a caller can look at the train while the sale
        // is still open.
        return train;
    }
};

/// The colour and opacity of a part, as it shows now.
std::pair<Value, Value> lookOf(const FXElement& part) {
    return {part.getProperty(FXElement::PROPERTY_COLOR), part.getProperty(FXElement::PROPERTY_ALPHA)};
}

} // namespace

TEST_F(VehiclesTabTrainsTest, AGoldPriceGreysWithItsButtonAndRegainsItsColoursOnceTheButtonIsEnabledAgain) {
    const Ref<FXElement> button = drive::findShown("mBtServiceAllTrains");
    ASSERT_TRUE(button->enabled()) << "some trains are worn";
    const Ref<FXElement> price = button->require("mValue");
    const Ref<FXElement> ground = button->require("mImgPrice");
    // The looks are stored as values before the change, so that they can be compared with the live
    // parts afterwards.
    const auto livePrice = lookOf(*price);
    const auto liveGround = lookOf(*ground);

    button->setEnable(false);
    // Colours are read after a frame has run, which gives the button's new state time to reach its
    // parts.
    driver.runFrame();
    EXPECT_NE(lookOf(*price), livePrice);
    EXPECT_NE(lookOf(*ground), liveGround);

    button->setEnable(true);
    driver.runFrame();
    EXPECT_EQ(lookOf(*price), livePrice);
    EXPECT_EQ(lookOf(*ground), liveGround) << "the gold button's own ground, not that of a money button";
}

TEST_F(VehiclesTabTrainsTest, ServicingAllWhileATrainIsBeingSoldLeavesThatTrainOut) {
    // The delay keeps the sale unanswered while the service button is tapped; the assertion below
    // makes sure of that.
    const Ref<Train> sold = sellFirstTrain("fault delay 4");
    play("tap mBtServiceAllTrains");
    ASSERT_TRUE(sold->isBeingSold());
    play("until MTXDialog.mBtMTX");
    // The first argument of the latest request is the list of train IDs whose repair costs are
    // asked for.
    const Value asked = callsOf("Train.getRepairCosts").back()[0];
    // An empty list would let the loop pass without checking a thing.
    ASSERT_GT(asked.size(), 0);
    for (int index = 0; index < asked.size(); ++index)
        EXPECT_NE(asked[index].toString(), sold->getID());
}

TEST_F(VehiclesTabTrainsTest, ATrainWhoseSaleFailsStaysAndIsAskedAboutAgain) {
    const Ref<Train> kept = sellFirstTrain("fault exception 1");
    play("wait 500");
    // After the failure the train must be as before: still alive and no longer marked as being
    // sold, or it would stay shut out of joint actions.
    EXPECT_FALSE(kept->isDisposed());
    EXPECT_FALSE(kept->isBeingSold());
}
