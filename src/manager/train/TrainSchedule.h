#pragma once

#include "manager/train/TrainScheduleEntry.h"
#include "system/basic/RootObject.h"

class Train;

/// What the server answers to a schedule.
namespace ScheduleAnswer {

constexpr int ACCEPTED = 1;
constexpr int GOOD_NOT_ACCEPTED = -2;
constexpr int NOT_CONNECTED = -3;
constexpr int UNBALANCED = -4;
constexpr int NOT_ENOUGH_WAGGONS = -6;
constexpr int WRONG_POSITION = -7;
constexpr int IN_MUSEUM = -9;

constexpr bool isAccepted(int code) {
    return code == ACCEPTED || code == 0;
}

/// The popup text for a refusal. It is not translated.
std::string refusalText(int code);

} // namespace ScheduleAnswer

/// One train's schedule as a list of stops. It estimates a round trip, and sends the stops to the server as a table
/// that has the way to them and between them filled in. It checks nothing: the server's answer tells what is wrong.
class TrainSchedule final : public RootObject {
public:
    using Entries = std::vector<Ref<TrainScheduleEntry>>;
    /// Gets one of `ScheduleAnswer`, refusals included, and the train.
    using AnswerCallback = Callback<int, const Ref<Train>&>;

    static constexpr int ALL_STOPS = -1;
    /// The "number" of the failure for a train that is being parked.
    static constexpr int TRAIN_IS_PARKING = 6;

    /// One round trip; times are seconds, and `time` includes `wait`.
    struct Estimate {
        int profit = 0;
        double time = 0;
        double wait = 0;
    };

    /// Starts as the loop that the train runs, with the places that it only passes as stops without goods.
    explicit TrainSchedule(std::string trainID);
    ~TrainSchedule() override;

    const Entries& entries() const { return mEntries; }
    int length() const { return int(mEntries.size()); }
    /// Null without stops.
    Ref<TrainScheduleEntry> lastStation() const;
    /// Appends a stop and returns it; at the place of the last stop it merges into that one and returns null.
    Ref<TrainScheduleEntry> addEntry(const Ref<MapObject>& mo, int good, int amount);
    void removeLast();
    void clear() { mEntries.clear(); }
    /// For display: where passengers first change trains, they only board, and alight at a new last stop.
    void splitPassengerLoop();

    /// Refreshes the train, which may be another than the model's, and sends it these stops. The model must live
    /// until one of the callbacks has run.
    void apply(const AnswerCallback& onAnswer = {}, const ServerCallback& onFailed = {}, const Ref<Train>& train = {});
    void applyDelayed(const AnswerCallback& onAnswer, const ServerCallback& onFailed, const Ref<Train>& train,
                      int delayMs);

    /// Prices and waits come from the places' details, and are 0 until those have arrived. Passengers earn nothing.
    Estimate calcOverallResult() const;
    /// A coarse measure that counts the places on the way.
    int getDuration() const;

    /// The waggons that are still loaded after the first `count` stops.
    int getOverallLoad(int count = ALL_STOPS) const;
    /// The waggons that those stops load.
    int getCompleteLoad(int count = ALL_STOPS) const;
    ScheduleResourceData getLoad(ScheduleResourceData target = ScheduleResourceData(), int count = ALL_STOPS) const;
    /// The same two over the first `n` goods of all stops. A stop counts in full for each of its goods.
    int getCurrentStationLoad(int n) const;
    int getCleanLoad(int n) const;

    void dispose() override;

private:
    struct Order;

    void begin(const Order& order, int delayMs = 0);
    void addStop(const std::string& location, const ScheduleResourceData& goods);
    void send(const Order& order);
    void onAnswer(const Order& order, int code);
    void reportQuestSteps() const;
    Entries firstStops(int count) const;
    Entries stopsByGood(int n) const;

    std::string mTrainID;
    Ref<Train> mTrain;
    Entries mEntries;
};
