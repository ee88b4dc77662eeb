/*
 * Tests the screen that buys upgrades for many trains in one go. The fixture opens it over the
 * fleet, finds cells by engine type and upgrade, and ticks them through their check boxes. From
 * the ticks the screen works out who gets a coupon, the total price and whether the order can go;
 * confirming sends one order for each train. Later tests make a step fail, and the screen must
 * still close, take down its spinner and have the fleet read again.
 */
#include "screens/vehicles/TrainsMultiUpgrades.h"

#include "base/Log.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/TrainManager.h"
#include "platform/window/Stage.h"
#include "region/trains/Train.h"
#include "screens/base/Preloader.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/train/upgrades/TrainBuyUpgradeContainer.h"
#include "screens/vehicles/TrainTypeUpgradeContainer.h"
#include "screens/vehicles/VehicleListProperties.h"
#include "screens/vehicles/Vehicles.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXCheckBox.h"

namespace {

// ARCLIGHT and DYNAMO are engine types, compared with trainType(); the other three are upgrades,
// compared with techID(). The expected calls further down repeat the upgrade numbers as plain
// digits, so a change here has to be made there too.
constexpr int ARCLIGHT = 150200;
constexpr int ARCLIGHT_SPEED = 250203;
constexpr int DYNAMO = 150100;
constexpr int DYNAMO_SPEED = 250103;
constexpr int DYNAMO_RELIABILITY = 250104;

/// The veteran, who holds two upgrade coupons and has researched every upgrade of the fleet's engines, looks at the
/// upgrades of the trains in service.
class TrainsMultiUpgradesTest : public RunningGameTest {
protected:
    // The fleet screen has to be up first, because the upgrade screen is added as its child. The
    // last wait lets the blocks be built before a test searches them.
    void SetUp() override {
        vehicles = make<Vehicles>();
        core()->gameOverlay()->addScreen(vehicles);
        play("until mLbTrains");
        screen = make<TrainsMultiUpgrades>(false);
        vehicles->addChild(screen);
        play("until mLbTrains.mBtExpand\n wait 500");
    }

    Ref<TrainTypeUpgradeContainer> block(int type) const {
        for (const Ref<TrainTypeUpgradeContainer>& block : screen->blocks()) {
            if (block->trainType() == type) {
                // The cells of a block are set up here before it is handed out, so the callers can
                // go through them without expanding the block on the screen.
                block->setContainers();
                return block;
            }
        }
        return nullptr;
    }

    struct Pick {
        Ref<TrainBuyUpgradeContainer> cell;
        Ref<Train> train;
    };

    /// The cell of the nth train of the type that lacks the upgrade.
    Pick pick(int type, int upgrade, int nth = 0) const {
        for (const TrainTypeUpgradeContainerData& record : block(type)->vecContainerData()) {
            for (const Ref<TrainBuyUpgradeContainer>& cell : record.upgradesData()) {
                // The counter comes last in the condition, so it goes down only for a cell that
                // matches. With nth = 1 the first match takes it from 1 to 0, and the second match
                // is returned.
                if (cell->techID() == upgrade && !cell->builtIn() && nth-- == 0)
                    return {cell, record.train()};
            }
        }
        // Throwing ends the test with a clear message when the fleet has too few trains that lack
        // the upgrade.
        throw std::logic_error("no such train");
    }

    // Searches the cells that stand for the whole engine type, not those of single trains.
    Ref<TrainBuyUpgradeContainer> typeCellOf(int type, int upgrade) const {
        for (const Ref<TrainBuyUpgradeContainer>& cell : block(type)->typeContainer()) {
            if (cell->techID() == upgrade)
                return cell;
        }
        return nullptr;
    }

    // Calls the check box's release handler directly, so the cell need not be in view. A second
    // call on the same cell takes the tick away again.
    static void tick(const Ref<TrainBuyUpgradeContainer>& cell) { cell->checkBox()->mouseUp(); }

    static bool has(const Ref<Train>& train, int upgrade) {
        // Looks the train up by its ID again, because reading the fleet anew could replace the
        // object that a test has held since before the order.
        return core()->trainManager()->getTrain(train->getID())->trainUpgrade()->isInstalled(upgrade);
    }

    Ref<Vehicles> vehicles;
    Ref<TrainsMultiUpgrades> screen;
};

} // namespace

TEST_F(TrainsMultiUpgradesTest, CouponsGoToTheDearestTicksAndEachTrainGetsItsOwnOrder) {
    const Pick dear = pick(ARCLIGHT, ARCLIGHT_SPEED);
    const Pick middle = pick(DYNAMO, DYNAMO_SPEED);
    const Pick cheap = pick(DYNAMO, DYNAMO_RELIABILITY);
    // The three prices must differ, or it would be open which two of the ticks get the coupons.
    ASSERT_GT(dear.cell->price(), middle.cell->price());
    ASSERT_GT(middle.cell->price(), cheap.cell->price());
    play("tap mBtExpand#4\n wait 500");
    // The cheapest is ticked first on purpose. The two coupons cover cheap and middle until dear
    // is ticked, and then the coupon of cheap has to move to dear.
    for (const Pick& ticked : {cheap, middle, dear})
        tick(ticked.cell);
    EXPECT_TRUE(dear.cell->useCoupon());
    EXPECT_TRUE(middle.cell->useCoupon());
    EXPECT_FALSE(cheap.cell->useCoupon());
    // Two of the three ticks are paid by coupon, so the total is the price of the cheapest alone.
    EXPECT_EQ(screen->price(), cheap.cell->price());
    saveShot("landscape/multi-upgrades-coupons");

    // The local world answers within the frames of a whole tap, so the spinner is looked at as the finger lifts.
    const Point confirm = player.reach("mBtConfirm");
    Stage::getInstance()->pressPointer(confirm);
    driver.runFrame();
    Stage::getInstance()->releasePointer(confirm);
    const Ref<Preloader> spinner = core()->gameOverlay()->preloader();
    EXPECT_TRUE(spinner->parent()) << "the orders are out";
    play("wait 3000");
    EXPECT_FALSE(spinner->parent()) << "the spinner goes with the screen";
    // A train's upgrades go in one order, the dearest first.
    const std::string cheapOrder = middle.train == cheap.train ? R"({"ID": 250103, "isFree": true}, )" : "";
    play("expect-call Train.addUpgrades [\"" + cheap.train->getID() + "\", [" + cheapOrder +
         R"({"ID": 250104, "isFree": false}]])");
    play("expect-call Train.addUpgrades [\"" + dear.train->getID() + "\", [{\"ID\": 250203, \"isFree\": true}]]");
    EXPECT_FALSE(screen->parent());
    EXPECT_TRUE(has(dear.train, ARCLIGHT_SPEED));
    EXPECT_TRUE(has(middle.train, DYNAMO_SPEED));
    EXPECT_TRUE(has(cheap.train, DYNAMO_RELIABILITY));
    // The fixture's two coupons are both spent.
    EXPECT_EQ(core()->profileManager()->getUpgradeCoupon(), 0);
    // One order for each train.
    EXPECT_EQ(callCount("Train.addUpgrades"), middle.train == cheap.train ? 2 : 3);
}

TEST_F(TrainsMultiUpgradesTest, AnEngineTypeCellTicksEveryTrainOfTheTypeThatLacksItAndCostsNothingItself) {
    const Ref<TrainBuyUpgradeContainer> typeCell = typeCellOf(DYNAMO, DYNAMO_RELIABILITY);
    ASSERT_FALSE(typeCell->builtIn());
    tick(typeCell);
    int ticked = 0;
    int price = 0;
    for (const TrainTypeUpgradeContainerData& record : block(DYNAMO)->vecContainerData()) {
        for (const Ref<TrainBuyUpgradeContainer>& cell : record.upgradesData()) {
            if (cell->techID() == DYNAMO_RELIABILITY && !cell->builtIn()) {
                EXPECT_TRUE(cell->selected());
                ++ticked;
                // A cell paid by coupon adds nothing, so the expected total is the sum over the
                // remaining cells. The type's own cell is not in this loop and must not show up in
                // the price.
                price += cell->useCoupon() ? 0 : cell->price();
            }
        }
    }
    // More than two trains are needed, so that some are left to pay for after the two coupons.
    EXPECT_GT(ticked, 2);
    EXPECT_EQ(screen->price(), price);
    // The second tick on the type cell clears all of its trains, and without a choice the order
    // cannot be confirmed.
    tick(typeCell);
    EXPECT_EQ(screen->price(), 0);
    EXPECT_TRUE(pick(DYNAMO, DYNAMO_RELIABILITY).cell->checkBox()->isPressed() == false);
    play("expect mBtConfirm disabled");
}

TEST_F(TrainsMultiUpgradesTest, TheMoneyOfTheUpdateDecidesWhetherTheOrderCanGo) {
    // Three ticks are needed: the two coupons pay for two of them, and only the third gives a
    // price above 0.
    tick(pick(DYNAMO, DYNAMO_RELIABILITY, 0).cell);
    tick(pick(DYNAMO, DYNAMO_RELIABILITY, 1).cell);
    tick(pick(DYNAMO, DYNAMO_RELIABILITY, 2).cell);
    ASSERT_GT(screen->price(), 0);
    const auto withMoney = [](int money) {
        return GameModel{GameModel::UPDATE_PROFILE_DATA,
                         Value::record({{"resources", Value::record({{ResourceTypes::MONEY, money}})}})};
    };
    // One short of the price blocks the order, while exactly the price is enough. Both amounts
    // come from the update and not from the profile.
    screen->updateUI(withMoney(screen->price() - 1));
    play("expect mBtConfirm disabled");
    screen->updateUI(withMoney(screen->price()));
    play("expect mBtConfirm enabled");
}

TEST_F(TrainsMultiUpgradesTest, AFailedOrderClosesTheScreenAndTheFleetIsReadAgain) {
    const Pick first = pick(ARCLIGHT, ARCLIGHT_SPEED);
    const Pick second = pick(DYNAMO, DYNAMO_RELIABILITY);
    tick(first.cell);
    tick(second.cell);
    // Behind the screen's back the second train gets the upgrade, so that its order is refused.
    const auto other = make<RootObject>();
    // The order goes out through a separate object, so the server knows of the upgrade while the
    // screen still offers it as missing.
    other->serverCall(
        "Train", "addUpgrades",
        {second.train->getID(), Value::list({Value::record({{"ID", DYNAMO_RELIABILITY}, {"isFree", false}})})});
    // The outside order has to be finished before the reloads are counted and the screen's own
    // orders go out.
    driver.settle();
    const int reloads = callCount("Train.getTrainsOfUser");
    play("tap mBtConfirm\n wait 3000");
    // Clears the logged errors, since the test brings about the failure on purpose.
    Log::takeErrors();
    EXPECT_FALSE(screen->parent());
    EXPECT_FALSE(core()->gameOverlay()->preloader()->parent());
    // One new reading of the fleet, although there were two orders. The refused one does not hold
    // back the other, as the next check shows.
    EXPECT_EQ(callCount("Train.getTrainsOfUser"), reloads + 1);
    EXPECT_TRUE(has(first.train, ARCLIGHT_SPEED));
    other->dispose();
}

TEST_F(TrainsMultiUpgradesTest, ATrainThatCannotBeReadBackAfterItsOrderStillLetsTheScreenClose) {
    const Pick picked = pick(ARCLIGHT, ARCLIGHT_SPEED);
    tick(picked.cell);
    // Only the reading of the train after the order fails. The order itself goes through, so the
    // upgrade is there at the end.
    driver.world().steering().answerRaw("Train.getTrainInfo", R"({"Errorcode": 1, "Body": {"type":
        "browsergame\\exceptions\\Exception", "message": "", "number": 1}, "Infos": {}})");
    const int reloads = callCount("Train.getTrainsOfUser");
    play("tap mBtConfirm\n wait 3000");
    Log::takeErrors();
    EXPECT_FALSE(screen->parent());
    EXPECT_FALSE(core()->gameOverlay()->preloader()->parent()) << "the spinner does not stay up";
    EXPECT_EQ(callCount("Train.getTrainsOfUser"), reloads + 1) << "the fleet is read again to show the order";
    EXPECT_TRUE(has(picked.train, ARCLIGHT_SPEED));
}

TEST_F(TrainsMultiUpgradesTest, ASortChoiceDropsTheTicksAndKeepsTheBlocks) {
    std::vector<int> types;
    for (const Ref<TrainTypeUpgradeContainer>& block : screen->blocks())
        types.push_back(block->trainType());
    // Blocks stand in falling order of their engine type. The sort choice concerns the trains
    // within them and must leave this order alone.
    EXPECT_TRUE(std::ranges::is_sorted(types, std::greater{}));
    tick(pick(DYNAMO, DYNAMO_RELIABILITY).cell);
    // The third entry is tapped, which is index 2 in the stored filter, as that counts from 0.
    play("tap mBtFilter\n until mLbResults\n tap mLbResults.mLabel#3\n wait 500");
    std::vector<int> after;
    for (const Ref<TrainTypeUpgradeContainer>& block : screen->blocks())
        after.push_back(block->trainType());
    EXPECT_EQ(after, types);
    // A price of 0 shows that the tick set before the sorting is gone.
    EXPECT_EQ(screen->price(), 0);
    const TrainListFilter& order = core()->profileManager()->trainListFilter();
    EXPECT_EQ(order.selectedIdx, 2);
    EXPECT_EQ(order.filter, VehicleListProperties::FILTER_TRAIN_REALIABILITY);
    EXPECT_EQ(order.icon, "Shapes/ShpSortConditionA");
    EXPECT_FALSE(order.order);
}
