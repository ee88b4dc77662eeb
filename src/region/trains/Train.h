#pragma once

#include "region/objects/MapObject.h"
#include "region/trains/ScheduleRow.h"
#include "region/trains/TrainBoost.h"
#include "region/trains/TrainMechanic.h"
#include "region/trains/TrainNavigation.h"
#include "region/trains/TrainProperties.h"
#include "region/trains/TrainUpgrades.h"

class SoundChannel;
class TimerObject;
class TrackList;
class TrainIndicator;
class TrainVisual;
class ZarventhalSoundSystem;
struct TrainVoice;

/// One train on the map. The server decides where it is; the train keeps the last record, draws itself along its leg,
/// and asks for the next record when the leg or the wait is over. A call that fails does not call back.
class Train final : public MapObject {
public:
    /// Seconds for which a train that left the museum is blocked.
    static constexpr int CONST_MUSEUM_TIME = 600;
    /// With {current, arrival, wait, profit, condition}, or with no parameter when only the properties changed.
    static constexpr const char* UPDATE_EVENT = "updateTrain";
    /// `updateData` got no record, and will not call back. The parameter is the server's error.
    static constexpr const char* EVENT_UPDATE_FAILED = "updateTrainFailed";
    static constexpr const char* EVENT_STOP_WAITING = "eventStopWaiting";
    /// With a record from good id to the amount unloaded.
    static constexpr const char* EVENT_DELIVER = "eventTrainDeliver";

    struct ScheduledLoad {
        int resourceID = 0;
        int value = 0;
    };

    /// `type` is a skin id.
    Train(const std::string& id, int type);
    void dispose() override;

    /// Applies a train record of the server.
    void setData(const Value& record);
    void updateData(const Callback<>& callback = {}) override;
    /// Like `updateData`, and `onNoRecord` runs when the record cannot be had.
    void updateData(const Callback<>& callback, const Callback<>& onNoRecord);
    /// Like `updateData`, but asks again until it gets an answer.
    void updateTrack();
    /// Has every view of the train refresh.
    void fireDataEvent();
    void selectOnMap() override;
    void openDetails();

    const Ref<TrainProperties>& trainProperties() const { return mTrainProperties; }
    const Ref<TrainUpgrades>& trainUpgrade() const { return mTrainUpgrades; }
    const Ref<TrainNavigation>& trainNavigation() const { return mTrainNavigation; }
    const Ref<TrainMechanic>& mechanic() const { return mTrainMechanic; }
    const Ref<TrainBoost>& boost() const { return mTrainBoost; }

    int skinID() const { return mSkinID; }
    int getMainType() const;
    int getEra() const;
    /// The era digit, which is one more than the era's index.
    static int getEraByType(int type);
    bool isBonusTrain() const;
    bool isPassengerTrain() const { return mTrainProperties->isPassengerTrain(); }
    std::string getIconName() const;
    /// The engine's row of "const_trains".
    Value getConstProperties() const;
    int getSlots() const;
    double calcServiceCosts() const;

    bool isInMuseum() const { return mIsInMuseum; }
    /// Seconds; above 0 while the train is blocked after the museum.
    double getRemainingMuseumTime() const;
    /// It has no loop to run.
    bool isParked() const;
    /// It is not on a leg.
    bool isIdle() const;
    /// Its schedule loads nothing.
    bool isSleeping() const { return mTrainProperties->scheduleSum().empty(); }
    bool isWaiting() const { return mTrainNavigation->waitTime() > 0; }

    /// The rows still to run before the loop, or the rest of a one-way trip.
    const ScheduleRows& scheduleToCircle() const { return mScheduleToCircle; }
    bool hasWaggonsLoaded() const;
    /// Every load of the loop, in the order of its rows.
    std::vector<ScheduledLoad> getWaggonsBySchedule() const;
    /// The rows, unloading only, that take the train to where it is empty. Their `nextTarget` counts from 1.
    ScheduleRows getScheduleTillEmptyWaggons() const;

    /// The present speed in km/h.
    double calcSpeed() const;
    /// Seconds from a standstill.
    double calcTime(double metres) const;
    double calcTimeForTracklist(double tiles) const;

    /// Hands over the gold price of ending a wait.
    void updateCancelCosts(const Callback<int>& callback = {});
    void cancelWait(const Callback<>& callback = {});
    /// The train is disposed by the time of the callback.
    void sellTrain(const Callback<>& callback = {});
    /// Its sale has been sent and not yet answered: the servers no longer know it, so nothing should ask about it.
    bool isBeingSold() const { return mIsBeingSold; }
    /// Empties the waggons on the way, and leaves the train standing there. `onDone` runs once however the send ends,
    /// with whether the server took the route.
    void sendToLocation(const std::string& endID, const Callback<bool>& onDone = {});

    /// What the frames of all trains share, looked up once for them.
    struct MapFrame {
        Ref<AbstractRegion> map;
        Ref<ZarventhalSoundSystem> sound;
        /// The buildings show clearly enough for smoke.
        bool showsSmoke = false;
    };
    static MapFrame mapFrame();

    /// One frame; not called in the museum.
    void update(double delta) override;
    void update(double delta, const MapFrame& frame);
    /// Null in the museum.
    const Ref<TrainVisual>& visual() const { return mVisual; }
    void create3DTrain();
    void remove3DTrain();
    void updateShowSmoke() override;

    /// The flag's countdown has ended.
    void stopWait();
    void removeTrainIndicatorFromLayer();

    /// Starts the engine's loop if the train shows. It stops when the train hides.
    void updateSoundChannel();
    Ref<SoundChannel> getSoundChannel() const;
    /// Stops the loop that it replaces.
    void setSoundChannel(const Ref<SoundChannel>& channel);

private:
    struct Dispatch;

    bool requestRecord(const ServerCallback& onFailed);
    void onRecord(const DataObject& answer);
    void onRecordFailed(const DataObject& failure);
    void onGetTrackFail();
    void applySchedule(const Value& record);
    void warnOfCondition();

    void setNavigation(const Value& record);
    void stand();
    void followSchedule();
    void reportDeliveries();
    void startLeg();
    void pollIn(double seconds);
    void cancelPoll();
    void setTrackProgress(double progress, const MapFrame& frame);
    void leaveTrack();
    void followVisibility();
    void updateWaggons();
    void setWaggons(std::vector<int> goods);

    void setWaitMode();
    void onSold(const Callback<>& callback);
    void beginDispatch(const Dispatch& dispatch);
    void sendDispatch(const Dispatch& dispatch);
    void repeatDispatch(Dispatch dispatch, int delayMs);
    void giveUpDispatch(const Dispatch& dispatch);
    ScheduleRows routeTo(const std::string& endID) const;

    Ref<TrainProperties> mTrainProperties;
    Ref<TrainUpgrades> mTrainUpgrades;
    Ref<TrainMechanic> mTrainMechanic;
    Ref<TrainBoost> mTrainBoost;
    Ref<TrainNavigation> mTrainNavigation;
    Ref<TrainVisual> mVisual;
    Ref<TrainVoice> mVoice;
    /// The waiting-train layer disposes it.
    Ref<TrainIndicator> mTrainIndicator;
    /// The connection of the current leg.
    Ref<TrackList> mTl;
    Ref<TimerObject> mPoll;

    int mSkinID;
    bool mIsInMuseum = false;
    bool mIsBeingSold = false;
    int mBlockedUntil = 0;
    /// The clock when the block was last heard of.
    std::int64_t mRequestTime;
    ScheduleRows mScheduleToCircle;
    GoodAmounts mCurrentWaggons;
    struct RecordWaiter {
        Callback<> onRecord;
        Callback<> onNoRecord;
    };
    /// Who waits for the record that has been asked for.
    std::vector<RecordWaiter> mRecordCallbacks;
    bool mAwaitsRecord = false;
    /// The clock when the engine sounds are next balanced; none while the train is hidden.
    std::optional<std::int64_t> mNextSoundCheck;
    bool mShowSmoke = false;
    bool mConditionWarningShown = false;
};
