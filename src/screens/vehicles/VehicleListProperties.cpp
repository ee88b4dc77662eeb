/*
 * Builds the items of the sort popup from a fixed table and turns a chosen item back into the
 * filter that the profile keeps. The two methods share the field names "type", "order" and
 * "extraIcon", so a renamed field must change in both.
 */
#include "screens/vehicles/VehicleListProperties.h"

#include "manager/profile/AbstractProfileManager.h"
#include "system/lang/Locale.h"

ValueList VehicleListProperties::filterItems() {
    // The direction is only text for the label; isDescending is what sorts. Both texts are keys,
    // translated anew at each call.
    struct SortItem {
        const char* label;
        const char* direction;
        const char* key;
        bool isDescending;
        const char* icon;
    };
    // The first two run down the alphabet and the list of goods, which is from the lowest value to the highest.
    static constexpr SortItem FILTER_ITEMS[] = {
        {"IDS_NAME", "IDS_DESCENDING", FILTER_TRAIN_NAME, false, "Shapes/ShpSortNameD"},
        {"IDS_SCHEDULE", "IDS_DESCENDING", FILTER_TRAIN_WAGGONS, false, "Shapes/ShpSortScheduleD"},
        {"IDS_TRAIN_CONDITION", "IDS_ASCENDING", FILTER_TRAIN_REALIABILITY, false, "Shapes/ShpSortConditionA"},
        {"IDS_TRAIN_CONDITION", "IDS_DESCENDING", FILTER_TRAIN_REALIABILITY, true, "Shapes/ShpSortConditionD"},
        {"IDS_PROFIT", "IDS_ASCENDING", FILTER_TRAIN_PROFIT, false, "Shapes/ShpSortProfitA"},
        {"IDS_PROFIT", "IDS_DESCENDING", FILTER_TRAIN_PROFIT, true, "Shapes/ShpSortProfitD"},
        {"IDS_AGE", "IDS_ASCENDING", FILTER_TRAIN_AGE, false, "Shapes/ShpSortAgeA"},
        {"IDS_AGE", "IDS_DESCENDING", FILTER_TRAIN_AGE, true, "Shapes/ShpSortAgeD"},
    };
    constexpr int ICON_TINT = 0x385887;

    ValueList items;
    for (const SortItem& item : FILTER_ITEMS) {
        const std::string label = Locale::translate(item.label) + " (" + Locale::translate(item.direction) + ")";
        // The size before the push is the item's position, so the IDs run from 0 to 7 in table
        // order. A stored selectedIdx refers to these positions, so moving a table entry changes
        // which item it marks.
        items.push_back(Value::record({{"label", label},
                                       {"type", item.key},
                                       {"order", item.isDescending},
                                       {"extraIcon", item.icon},
                                       {"color", ICON_TINT},
                                       {"ID", int(items.size())}}));
    }
    return items;
}

// The item needs an "idx", which filterItems does not supply and VehicleList::chooseFilter adds.
// Only an order equal to true sorts downwards.
TrainListFilter VehicleListProperties::sortChoiceOf(const Value& item) {
    return {.filter = item["type"].toString(),
            .icon = item["extraIcon"].toString(),
            .order = item["order"] == Value(true),
            .selectedIdx = item["idx"].toInt()};
}
