/*
 * Feeds a passenger schedule to the open editor, pick by pick, and checks its hint, its offers and
 * its row limit. SetUp finds the train and the connected cities and opens the editor; the picks
 * then reach it as events of the map's schedule layer.
 */
#include "screens/train/schedule/TrainScheduleDialog.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "manager/train/TrainManager.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "region/trains/FXRegion.h"
#include "region/trains/FXScheduleLayer.h"
#include "region/trains/Train.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>

namespace {

/// The veteran's passenger train in the editor, fed with picks as if its offers were tapped.
class PassengerScheduleTest : public RunningGameTest {
protected:
    void SetUp() override {
        const auto trains = core()->trainManager()->getTrains();
        const auto found =
            std::ranges::find_if(trains, [](const Ref<Train>& train) { return train->isPassengerTrain(); });
        ASSERT_NE(found, trains.end());
        mTrain = *found;
        mCities = core()->objectManager()->getConnectedCities();
        ASSERT_GE(mCities.size(), 2u);
        mEditor = TrainScheduleDialog::open(mTrain->getID(), nullptr, TrainScheduleDialog::NEW_SCHEDULE);
        driver.wait(1000);
    }

    // A failed assertion in SetUp still leads here, perhaps with no editor yet; one that is
    // already closing is not disposed of again.
    void TearDown() override {
        if (mEditor && !mEditor->isClosing())
            mEditor->dispose();
    }

    // A positive amount boards passengers and a negative one sets them down.
    void pick(const Ref<City>& city, int amount) {
        core()->region2D()->getFX()->getScheduleLayer()->dispatchEvent(
            FXScheduleLayer::OBJECT_SELECTED, Value::box(ScheduleSelection{city, ResourceIDs::PASSENGERS, amount}));
        driver.wait(100);
    }

    // The layer may hold children without a selection; only those that carry one count as offers.
    static int offerCount() {
        const auto markers = core()->region2D()->getFX()->getScheduleLayer()->getChildren();
        return int(std::ranges::count_if(markers, [](const Ref<FXElement>& marker) {
            return marker->data().unbox<ScheduleSelection>() != nullptr;
        }));
    }

    bool advises(std::string_view textId) {
        const Ref<FXElement> hint = mEditor->searchElementByName("mHint");
        return hint->visible() && hint->searchElementByName("mLabel")->text() == textId;
    }

    Ref<Train> mTrain;
    std::vector<Ref<City>> mCities;
    Ref<TrainScheduleDialog> mEditor;
};

// Passengers who board where others alighted keep the train loaded, so one more stop can still set them down.
TEST_F(PassengerScheduleTest, TheLastFreeRowIsOnlyRefusedAfterAStopThatEmptiesTheTrain) {
    const int full = mTrain->trainUpgrade()->maxNumWaggons();
    pick(mCities[0], full);
    // The first pick and eight rounds make nine stops. Each round empties the train and fills it
    // again at the same city, so round 8 ends at city 0 with a full train, and one row is left for
    // unloading at city 1.
    for (int stop = 1; stop < 9; ++stop) {
        pick(mCities[stop % 2], -full);
        pick(mCities[stop % 2], full);
    }
    EXPECT_TRUE(advises("IDS_MESSAGE_TEXT_NO_UNLOAD"));
    EXPECT_GT(offerCount(), 0);

    pick(mCities[1], -full);
    EXPECT_TRUE(advises("IDS_DESC_TO_MANY_STATIONS"));
    // The tenth row is the last.
    pick(mCities[0], -full);
    // The last pick added nothing: the stop at city 1 had already filled the tenth row.
    EXPECT_EQ(mEditor->search<FXListBox>("mLbSchedule")->getNumRows(), 10);
}

} // namespace
