#pragma once

#include "system/basic/RootObject.h"

#include <map>

class Train;
class TrainProperties;

/// Owns the trains on the map: the player's, or those of the player being watched. It also answers for the museum and
/// the bonus engines. A call that fails changes nothing and does not call back.
class TrainManager final : public RootObject {
public:
    using Trains = std::vector<Ref<Train>>;

    static constexpr int ANY_TYPE = -1;
    static constexpr int CURRENT_ERA = -1;

    /// Loads the player's trains. The callback is not used: listen for `CoreEvents::GLOBAL_TRAIN_UPDATE`.
    void init(const Value& data = {}, const Callback<>& callback = {});
    /// Updates the held trains and adds new ones; with a user id it replaces them all by that player's.
    void updateAll(const Callback<>& callback = {}, const std::string& watchedUserID = {});

    void addTrain(const Ref<Train>& train);
    /// Disposes it and reloads the waggon stock.
    void removeTrain(const Ref<Train>& train);
    void removeTrainById(const std::string& trainID);
    void removeAllTrains();

    bool hasTrain(const std::string& trainID) const;
    /// Null when it is not held.
    Ref<Train> getTrain(const std::string& trainID) const;
    /// In order of first arrival.
    const Trains& getTrains() const { return mTrains; }
    int trainsLength() const { return int(mTrains.size()); }
    /// `type` is an engine id; every skin of it counts.
    Trains getTrainsByType(int type) const;
    /// The order in which screens number and step through trains. `withParams` keeps those in (or out of) the museum,
    /// and of one engine unless `type` is `ANY_TYPE`.
    Trains getSortedTrains(bool withParams = false, int type = ANY_TYPE, bool museum = false) const;
    std::vector<Ref<TrainProperties>> trainProperties() const;
    Trains trainsInMuseum() const;
    Trains trainsNotInMuseum() const;
    Trains passengerTrains() const;
    /// The passenger engines that the station's limit counts: bonus engines take none of its room.
    int passengerEnginesOnLimit() const;
    Trains passengerTrainsInMuseum() const;
    Trains passengerTrainsNotInMuseum() const;

    int occupiedSlotsInMuseum() const;
    /// May be negative.
    int freeMuseumSlots() const;
    /// Trains that leave the museum are placed in the city `location`.
    void moveToFromMuseum(const std::string& location, const std::vector<std::string>& toMuseum,
                          const std::vector<std::string>& fromMuseum, const Callback<>& callback = {},
                          const Callback<>& onFailed = {});

    bool hasBonusTrain(int era = CURRENT_ERA, bool person = false) const;
    /// At most one for each era so far, the oldest first.
    Trains bonusTrains(bool person = false) const;
    /// By skin id.
    std::map<int, Ref<Train>> bonusTrainsDictionary() const;
    /// One engine id or two. The callback runs at once, before any answer.
    void buyBonusTrain(const std::vector<int>& ids, int cost = 0, const Callback<>& callback = {});

    /// `type` is one of `OptionTypes`.
    void updateMapOptions(int type);
    /// Keeps the number of audible engines down; called when a train appears or hides.
    void validateTrainSound(Train& train);

    void dispose() override;

private:
    void applyTrainList(const Value& records, bool isOwn);
    void applyMuseumMoves(const Value& records);
    static void reloadWaggons();

    Trains mTrains;
};
