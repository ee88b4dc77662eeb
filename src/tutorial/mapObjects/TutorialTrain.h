#pragma once

#include "region/objects/MapObject.h"

#include <map>
#include <vector>

class SoundChannel;
class TimerObject;
class TrainNavigation;
class TrainProperties;
class TrainVisual;
class TutorialTrackList;
class TutorialTrainIndicator;
class TutorialTrainProperties;
struct TutorialStop;
struct TrainVoice;

/// A train of the tutorial: the first engine, drawn by the game's train visual with a loaded waggon for each unit on
/// board. It runs its schedule on local data, one leg every `LEG_INTERVAL_MS`: where it arrives it loads the factory's
/// good or unloads what the factory needs, and the city takes and pays for the rest, which costs the train one point
/// of reliability for each good. Between two arrivals it is drawn along the leg's connection, if the two places are
/// neighbours on the network.
class TutorialTrain final : public MapObject {
public:
    /// The only engine of the tutorial.
    static constexpr int TYPE = 110100;
    /// Waggons that a new engine pulls.
    static constexpr int FIRST_LOAD = 2;
    /// The leg timer: a leg lasts `TutorialProperties::TRAIN_TRACK_TIME` seconds and ends on the next full second.
    static constexpr int LEG_INTERVAL_MS = 21000;
    /// Dispatched when a leg that lasts begins.
    static constexpr const char* EVENT_STOP_WAITING = "eventStopWaiting";

    /// Stands idle at the city, hidden, with its flag at the home town.
    TutorialTrain(std::string id, int column = 0, int row = 0, int type = TYPE);
    void dispose() override;

    /// Waggons that the engine pulls, and units of a good loaded at a stop. Each upgrade bought adds one.
    int mCanPull = FIRST_LOAD;

    /// Runs the planned stops, at least two, from the stop where the train stands.
    /// Goods on board are dropped.
    void applySchedule();
    /// Starts the leg that a navigation record describes; without a record, or with no next stop, it stands.
    void setNavigation(const Value& record = {});
    /// Binds the leg to the direct connection between the two places; false when there is none to draw it on.
    bool setTrackList(const std::string& startID, const std::string& targetID, double start = 0, double arrival = 0,
                      double wait = 0);

    void update(double delta) override;
    /// Starts the engine's loop, or stops it.
    void show(bool flag = true);
    /// Puts engine and waggons at that share of the leg's connection.
    void setTrackProgress(double progress);
    /// A round of a schedule as the train runs it: one leg to each place of its route.
    struct Estimate {
        double seconds = 0;
        /// What an hour of such rounds pays, once the train runs them loaded as it does after its first.
        int profitPerHour = 0;
    };
    /// The running schedule's, as the schedule's page shows it.
    Estimate calcProfit() const;
    /// The same for any list of stops, such as one being planned: the train's route over them and what it loads.
    Estimate estimateOf(const std::vector<TutorialStop>& schedule) const;
    /// A loaded waggon for each unit on board, once a schedule runs.
    void updateWaggons();

    /// Seconds to cover that many metres from a standstill.
    double calcTime(double metres) const;
    double calcTimeForTracklist(double tiles) const;
    /// Metres after that many seconds: at full speed from 0 on, accelerating before.
    static double calcWay(double seconds, bool accelerate = true);

    void create3DTrain();
    /// Gives the models back.
    void remove3DTrain();
    std::string getIconName() const;
    static std::string getSoundFileName() { return "zug01"; }
    /// Puts the idle flag up at the home town.
    void setWaitMode();

    /// The game's properties of a train: name, condition, figures, waggons and the rows of the stops.
    const Ref<TrainProperties>& trainProperties() const { return mProperties; }
    /// The stops as the schedule dialog plans them, with their places.
    const Ref<TutorialTrainProperties>& tutorialProperties() const { return mStops; }
    const Ref<TrainNavigation>& trainNavigation() const { return mNavigation; }
    const std::map<int, bool>& upgrades() const { return mUpgrades; }
    void addUpgrade(int id) { mUpgrades[id] = true; }
    /// The units of a good that the running schedule loads.
    int currentScheduleLoad() const { return mScheduleLoad; }
    /// Units on board by good.
    const std::map<int, int>& cargo() const { return mCargo; }
    /// The places that the running schedule passes, in order; after the last comes the first.
    const std::vector<std::string>& route() const { return mRoute; }
    /// Where the present leg ends.
    const std::string& lastTarget() const { return mLastTarget; }
    /// Null once the first schedule runs.
    const Ref<TutorialTrainIndicator>& indicator() const { return mIndicator; }
    /// The connection that the train is drawn on now; null on a leg that is not drawn.
    const Ref<TutorialTrackList>& connection() const { return mConnection; }
    /// Whether engine and waggons are in the scene.
    bool isShown() const;

    /// What its deliveries have paid, in the last hour and in all, which its properties also hold as the revenue of
    /// the last hour and of today.
    int earnedLastHour() const;
    int earnedInAll() const { return mEarnedInAll; }

    /// Not on a leg.
    bool isIdle() const;
    Ref<SoundChannel> getSoundChannel() const;

private:
    void onCreate() override;
    Ref<AbstractRegion> region() const override;
    /// The leg timer's tick: the train is where its leg ends.
    void nextReached();
    void serve(const std::string& location);
    /// What arriving at the place does to the cargo, `load` units of a good at a time: the goods that a city takes,
    /// and what it pays for them.
    struct Served {
        std::vector<int> delivered;
        int money = 0;
    };
    static Served serveCargo(std::map<int, int>& cargo, const MapObject& place, int load);
    /// The places that a list of stops passes, and where in them each stop lies.
    struct Route {
        std::vector<std::string> places;
        std::vector<std::size_t> stopAt;
    };
    Route routeOf(const std::vector<TutorialStop>& stops) const;
    Estimate estimateOf(const std::vector<TutorialStop>& schedule, int load) const;
    Value legRecord(const std::string& from, const std::string& to) const;
    /// A path over owned tracks; empty when there is none.
    std::vector<std::string> findPath(const std::string& from, const std::string& to) const;
    void removeIndicator();

    Ref<TrainProperties> mProperties;
    Ref<TutorialTrainProperties> mStops;
    Ref<TrainNavigation> mNavigation;
    Ref<TrainVisual> mVisual;
    Ref<TrainVoice> mVoice;
    Ref<TutorialTrainIndicator> mIndicator;
    /// Owned by the track network.
    Ref<TutorialTrackList> mConnection;
    Ref<TimerObject> mLegTimer;
    int mScheduleLoad = 0;
    std::map<int, int> mCargo;
    /// When each delivery was paid, in milliseconds, and how much.
    std::vector<std::pair<std::int64_t, int>> mEarnings;
    int mEarnedInAll = 0;
    void noteEarning(int money);
    std::vector<std::string> mRoute;
    /// The place in `mRoute` where the present leg ends. A place may come more than once in a route, so the train
    /// knows where it is by its position, not by the place.
    std::size_t mRouteIndex = 0;
    std::string mLastTarget;
    std::map<int, bool> mUpgrades;
    bool mIndicatorRemoved = false;
};
