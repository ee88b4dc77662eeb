/*
 * Checks that gold purchases reach Analytics, here a PurchaseRecorder, after the server has
 * carried them out and not before. A build that fails on the server leaves the recorder empty, and
 * an instant finish of the same building then records two purchases in order.
 */
#include "base/Log.h"
#include "support/game/PurchaseRecorder.h"
#include "support/game/RunningGameTest.h"

#include <gmock/gmock.h>

namespace {

class BuildingGoldReportTest : public RunningGameTest {
protected:
    BuildingGoldReportTest() : RunningGameTest(drive::Start::NEWCOMER) {}
};

TEST_F(BuildingGoldReportTest, ASecondCrewAndAnInstantFinishAreReportedOnlyOnceTheServerHasCarriedThemOut) {
    const auto recorder = make<PurchaseRecorder>();
    Analytics::initialize(recorder, {});
    play("option 86 0\n wait 9000\n tap mBtTrainStation\n until mLbStationGrounds");
    play("tap mTextLabelBuilding#1\n tap mBtUpgrade\n expect-call Building.build\n wait 1000");
    // Building #1 is still being built, so #2 needs the second crew. The fault is set just before
    // the confirming tap so that it hits Building.build.
    play("tap mTextLabelBuilding#2\n tap mBtUpgrade\n fault exception\n tap MTXDialog.mBtMTX\n"
         " expect-call Building.build\n wait 1500");
    Log::takeErrors();
    EXPECT_THAT(recorder->purchases, testing::IsEmpty()) << "the server built nothing";

    play("try tap Popup.mBtConfirm\n wait 1000\n try tap BuildingUpgradeScreen.mBtClose\n wait 500");
    // The two taps on MTXDialog.mBtMTX confirm the crew and then the finish, hence the two entries
    // below.
    play("tap mTextLabelBuilding#2\n tap mBtInstant\n tap MTXDialog.mBtMTX\n wait 500\n tap MTXDialog.mBtMTX\n"
         " expect-call Building.instantFinish\n wait 1000\n expect tUIContainerBuildingExpanded#2.mTextLevel text ^2$");
    EXPECT_THAT(recorder->purchases, testing::ElementsAre(testing::StartsWith("GOLD_STATION_BUILDING_PARALLEL "),
                                                          testing::StartsWith("GOLD_STATION_BUILDING_FINISH ")));
}

} // namespace
