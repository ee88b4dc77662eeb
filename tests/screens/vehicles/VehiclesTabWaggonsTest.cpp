/*
 * Covers the depot tab: its rows follow the stock in order and amounts, react to waggon events and
 * respect the rights of a sitter. The first tests change the waggon data directly and then send
 * the fleet screen an update, so that the effect of each event can be seen apart from the change
 * itself. The last one goes through taps and checks what reaches the server.
 */
#include "screens/vehicles/VehiclesTabWaggons.h"

#include "drive/Script.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/train/WaggonManager.h"
#include "manager/train/waggonData.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/vehicles/Vehicles.h"
#include "screens/vehicles/WaggonListContainer.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/network/DataObject.h"

#include <sstream>

namespace {

class VehiclesTabWaggonsTest : public RunningGameTest {
protected:
    void SetUp() override {
        // The screen starts on the waggons tab, so no tab has to be tapped before the rows can be
        // read.
        vehicles = make<Vehicles>(Vehicles::STATE_WAGGONS);
        core()->gameOverlay()->addScreen(vehicles);
        std::istringstream script("until mLbWaggons\n wait 500");
        drive::runScript(driver, script, "script");
    }

    std::vector<Ref<WaggonListContainer>> rows() const {
        std::vector<Ref<WaggonListContainer>> rows;
        // The rows are read from the list box on each call, because an update may have put others
        // in place.
        for (const auto& row : vehicles->getCurrentTab()->require<FXListBox>("mLbWaggons")->getRows())
            rows.push_back(row.as<WaggonListContainer>());
        return rows;
    }

    Ref<Vehicles> vehicles;
};

} // namespace

TEST_F(VehiclesTabWaggonsTest, RowsKeepTheirGoodWhenTheOrderChanges) {
    const std::vector<Ref<waggonData>> before = VehiclesTabWaggons::listedStock();
    ASSERT_GE(before.size(), 3U);
    // The good must start as unavailable, or making it available would not change the order.
    ASSERT_FALSE(before[1]->isAvailable());
    // An available good moves up among those of its era, and it has more waggons than the good before it.
    before[1]->setAvailable(true);
    before[1]->addWaggons(5);
    // Changing the data does not redraw the list; the event does.
    vehicles->updateUI({CoreEvents::EVENT_WAGGON_BOUGHT});

    const std::vector<Ref<waggonData>> listed = VehiclesTabWaggons::listedStock();
    // Unless the first place has changed hands, the comparison below would say nothing about
    // reordering.
    ASSERT_NE(listed.front(), before.front());
    const std::vector<Ref<WaggonListContainer>> shown = rows();
    ASSERT_EQ(shown.size(), listed.size());
    // Type, amount and free count are compared at each place. A row that moved without its data,
    // or kept old numbers, would differ in one of them.
    for (std::size_t index = 0; index < listed.size(); ++index) {
        EXPECT_EQ(shown[index]->getWaggonType(), listed[index]->getType());
        EXPECT_EQ(shown[index]->amount(), listed[index]->getAmount());
        EXPECT_EQ(shown[index]->idleWagons(), listed[index]->getFree());
    }
}

TEST_F(VehiclesTabWaggonsTest, UpdatesForTrainsPassTheDepotBy) {
    const Ref<WaggonListContainer> first = rows().front();
    core()->waggonManager()->getWaggons().at(first->getWaggonType())->addWaggons(3);
    // Read after the stock has grown by 3 but before an event, so this is still the old amount.
    const int shown = first->amount();
    vehicles->updateUI({CoreEvents::GLOBAL_TRAIN_UPDATE});
    // Neither a train update nor a profile update may refresh the depot. The waggon event that
    // follows then shows all 3 waggons, which proves that the growth was there all along.
    vehicles->updateUI({GameModel::UPDATE_PROFILE_DATA});
    EXPECT_EQ(rows().front()->amount(), shown);
    vehicles->updateUI({CoreEvents::EVENT_WAGGON_SOLD});
    EXPECT_EQ(rows().front()->amount(), shown + 3);
}

namespace {

/// The veteran sits a fellow member's account without the right to sell.
class DepotSitterTest : public RunningGameTest {};

} // namespace

TEST_F(DepotSitterTest, ASitterWithoutTheRightToSellIsToldSoAndNothingIsSent) {
    // The right passed in is the one that the owner withholds.
    sitForTheOwner(SitterRights::SELL_TRAINS_WAGGONS);

    core()->gameOverlay()->addScreen(make<Vehicles>(Vehicles::STATE_WAGGONS));
    // Buying stays open to the sitter; the waggon then stands free to be sold.
    std::istringstream script("until mLbWaggons\n wait 500\n tap mBtPlus\n tap mBtOK\n"
                              "expect-call Waggon.buyWaggons\n wait 1500\n tap mBtMinus\n"
                              "expect mBtOK.mForbidden shown\n tap mBtOK\n until Popup");
    // The script buys a waggon first, so the later refusal comes from the missing right and not
    // from a lack of free waggons.
    drive::runScript(driver, script, "script");
    EXPECT_NE(popupText().find("not allowed"), std::string::npos);
    // The popup alone is not enough: the sale must not have been sent either.
    EXPECT_EQ(callCount("Waggon.sellWaggons"), 0);
}
