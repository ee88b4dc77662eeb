/*
 * Checks the managers for waggons, skins and train technology against planted answers and the test
 * world's own. The fixture sets up the profile and the game manager; a test then plants its
 * answers, starts the manager it needs and compares the local picture with what the server said or
 * allowed. IDs and amounts come as numbers and as text, and both must be read alike.
 */
#include "base/Json.h"
#include "enums/vestrel/ResourceIDs.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/ItemIDUtil.h"
#include "manager/train/SkinController.h"
#include "manager/train/TechManager.h"
#include "manager/train/WaggonManager.h"
#include "manager/train/waggonData.h"
#include "support/game/SignedInTest.h"

class FleetManagersTest : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        // Registered without its start, since a user ID is enough here; it is set before the game
        // manager comes up.
        core()->registerCtrl(CtrlTypes::PROFILE_MANAGER, make<ProfileManager>());
        core()->profileManager()->setUserID(userId);
        start(CtrlTypes::GAME_MANAGER);
    }

    void answer(const std::string& call, std::string_view json) { world->steering().answer(call, *parseJson(json)); }

    // Creates the manager, starts it and lets its first answers arrive, so answers must be planted
    // before this call.
    template <class T> Ref<T> start(CtrlType<T> type) {
        core()->registerAndInit(type, make<T>());
        pass();
        return core()->getCtrl(type);
    }
};

TEST_F(FleetManagersTest, WaggonsMoveBetweenDepotAndTrains) {
    constexpr int COAL = ResourceIDs::COAL;
    answer("Waggon.getWaggons", R"([
        {"TrainId": "00000000-0000-0000-0000-000000000000", "Waggons": [{"ResourceId": 1, "Amount": 3}]},
        {"TrainId": "t", "Waggons": [{"ResourceId": "1", "Amount": "2"}, {"ResourceId": 49, "Amount": 9},
                                     {"ResourceId": 777, "Amount": 1}]}])");
    const Ref<WaggonManager> waggons = start(CtrlTypes::WAGGON_MANAGER);
    EXPECT_EQ(waggons->getWaggonAmount(COAL), 5);
    // Coal is all that remains of the train's three entries; 49 and 777 are left out.
    EXPECT_EQ(waggons->getWaggonsForTrain("t"), (GoodAmounts{{COAL, 2}}));
    // Passenger waggons never run short: their free amount is the largest 32-bit int.
    EXPECT_EQ(waggons->getFreeWaggonAmount(ResourceIDs::PASSENGERS), 2147483647);
    EXPECT_EQ(waggons->getWaggons().at(COAL)->getPriceSell(), int(waggons->getWaggons().at(COAL)->getPriceBuy() * 0.7));

    waggons->setWaggonsForTrain("t", {{COAL, 7}});
    // 5 in all less 7 on the train gives -2: a shortage is shown, not cut off at 0.
    EXPECT_EQ(waggons->getFreeWaggonAmount(COAL), -2);
    // Without amounts the train gives back all it had, so the 5 are free again.
    waggons->setWaggonsForTrain("t");
    EXPECT_EQ(waggons->getFreeWaggonAmount(COAL), 5);
}

TEST_F(FleetManagersTest, TheLocalStockFollowsOnlyTheTradesThatTheServerMakes) {
    const Ref<WaggonManager> waggons = start(CtrlTypes::WAGGON_MANAGER);
    const int before = waggons->getFreeWaggonAmount(ResourceIDs::WOOD);
    listenTo({CoreEvents::EVENT_WAGGON_BOUGHT, CoreEvents::EVENT_WAGGON_SOLD});
    waggons->buyWaggon(ResourceIDs::WOOD, 4);
    waggons->buyWaggons({{ResourceIDs::WOOD, 1}, {ResourceIDs::COAL, 1}});
    waggons->sellWaggon(ResourceIDs::WOOD, 2);
    // More than the stock holds, so the server refuses; the callback fails the test if it runs.
    waggons->sellWaggon(ResourceIDs::WOOD, 500, Callback<>::unowned([] { ADD_FAILURE(); }));
    pass();
    // One event for each of the two purchases, although the second covers two kinds, and one for
    // the sale that worked.
    EXPECT_EQ(takeEvents().size(), 3);
    // 4 and 1 bought less 2 sold makes 3 more.
    EXPECT_EQ(waggons->getFreeWaggonAmount(ResourceIDs::WOOD), before + 3);

    // Fetches the stock anew, which shows that the local count agrees with the server's.
    waggons->reloadWaggonData();
    pass(2000);
    EXPECT_EQ(waggons->getFreeWaggonAmount(ResourceIDs::WOOD), before + 3);
}

TEST_F(FleetManagersTest, FreeBoughtAndBonusSkinsAreHeld) {
    answer("Skin.getAllReleasedSkins",
           R"([{"ID": "110203", "adjustedPrice": 150}, {"ID": "110201", "adjustedPrice": "0"}])");
    answer("Skin.getAllBoughtSkins", R"([{"skinID": "110299"}, {"skinID": 110201}])");
    const Ref<SkinController> skins = start(CtrlTypes::SKIN_CTRL);
    // 110201 is both free and bought, and 110299 is bought but not released. 300100 and 370100 are
    // in neither answer and are held all the same.
    for (const int held : {110201, 110299, 300100, 370100})
        EXPECT_TRUE(skins->hasTrainSkin(held)) << held;
    // Counts 110201, 110203 and 110299: a skin found in both answers counts once, and one not held
    // counts too.
    EXPECT_EQ(skins->getSkinsByTrainID(110200).size(), 3);
    EXPECT_EQ(skins->getSkinData(110203)->adjustedPrice, 150);
    EXPECT_FALSE(skins->hasAllTrainSkins());

    // Neither answer lists 999999, so this must pass without harm; the next line adds the one skin
    // still missing.
    skins->addUserSkin(skins->getSkinData(999999));
    skins->addUserSkin(skins->getSkinData(110203));
    EXPECT_TRUE(skins->hasAllTrainSkins());
}

TEST_F(FleetManagersTest, ResearchOpensTheTreeStepByStep) {
    answer("Research.get", R"([{"techID": 110100, "isResearched": "0"}, {"techID": "210102", "isResearched": 1},
                               {"techID": 210103, "isResearched": "0", "amount": 999}, {"techID": 5, "amount": 1},
                               {"techID": 210201, "isResearched": "1"}, {"techID": 110200, "amount": 3},
                               {"techID": 210301, "isResearched": "1"}])");
    const Ref<TechManager> tech = start(CtrlTypes::TECH_MANAGER);
    // Counts as researched although its record says 0.
    EXPECT_TRUE(tech->isTechnologyResearched(110100));
    EXPECT_TRUE(tech->isAllowedForResearch(110200));
    EXPECT_FALSE(tech->isAllowedForResearch(110400)) << "half of each combination";
    EXPECT_FALSE(tech->isAllowedForResearch(160100)) << "a later era";
    EXPECT_TRUE(tech->isPreviousTrainResearched(110300)) << "its upgrades are not researched, but their engine is";
    EXPECT_FALSE(tech->isPreviousTrainResearched(115100));
    EXPECT_FALSE(tech->areNextTrainsResearchable(110100));
    EXPECT_TRUE(ItemIDUtil::isFirstTrainOfAvailableEra(110100));
    EXPECT_EQ(tech->getTrainUpgradesByType(110100).size(), 2);
    // 3 points are already in and 7 remain, so the whole price is 10.
    EXPECT_EQ(tech->getRemainingPointsForTechnology(110200), 7);

    // Offers exactly the missing points, but with no answer planted the world decides by its own
    // records.
    tech->investPoints(110200, 7);
    pass();
    EXPECT_FALSE(tech->isTechnologyResearched(110200)) << "the world refuses, as its veteran has it already";

    for (const int id : {110200, 210101, 210104, 210203, 210001}) {
        // Planted anew before each call, so every research succeeds whatever the world has on
        // record.
        answer("Research.research", "true");
        // Asking for the rest each time lets a single investment complete each technology.
        tech->investPoints(id, tech->getRemainingPointsForTechnology(id));
        pass(2000);
    }
    // These three were refused above and hold now that the missing trains and upgrades are
    // researched.
    EXPECT_TRUE(tech->isPreviousTrainResearched(115100));
    EXPECT_TRUE(tech->isAllowedForResearch(110400));
    EXPECT_TRUE(tech->areNextTrainsResearchable(110100));
    EXPECT_EQ(ItemIDUtil::getTransportableEra(110300), 1);
}
