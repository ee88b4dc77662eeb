#pragma once

#include "base/Value.h"

struct TrainListFilter;

/// The modes, events and sort orders of the train lists.
struct VehicleListProperties {
    enum Mode {
        DEFAULT,
        MULTI_MAINTENANCE,
        MULTI_SELL,
        MULTI_UPGRADES,
        MULTI_MECHANIC,
        MULTI_BOOST,
        MULTI_SCHEDULE,
        MULTI_PARK,
        MUSEUM_LIST,
        MULTI_PASSENGER_ADOPT,
    };

    static constexpr const char* SELECTION_CHANGED = "selectionChanged";
    /// For a host to dispatch when it has acted on the selection.
    static constexpr const char* TRAINS_CHANGED = "trainsChanged";

    static constexpr const char* FILTER_TRAIN_NAME = "name";
    static constexpr const char* FILTER_TRAIN_ID = "techID";
    static constexpr const char* FILTER_TRAIN_WAGGONS = "resourceID";
    static constexpr const char* FILTER_TRAIN_REALIABILITY = "reliability";
    static constexpr const char* FILTER_TRAIN_PROFIT = "revenueLastHour";
    static constexpr const char* FILTER_TRAIN_AGE = "age";

    /// The condition of a train that needs no service.
    static constexpr int FULL_CONDITION = 100;

    /// The items of the sort popup: {label, type, order, extraIcon, color, ID}.
    static ValueList filterItems();
    /// The order of every list of trains that a chosen item of the sort popup, with its "idx", stands for.
    static TrainListFilter sortChoiceOf(const Value& item);
};
