#pragma once

#include "base/Ref.h"

#include <string>

class FXElement;

/// The icons of goods, workers' effects, timed events and countries.
class IconUtils final {
public:
    static constexpr int SIZE_EXTRA_SMALL = 0;
    static constexpr int SIZE_SMALL = 1;
    static constexpr int SIZE_EXTRA_MEDIUM = 2;
    static constexpr int SIZE_MEDIUM = 3;
    static constexpr int SIZE_LARGE = 4;

    static constexpr int GROUP_RESOURCE = 0;
    static constexpr int GROUP_TRAIN = 1;
    static constexpr int GROUP_WAGGON = 2;
    static constexpr int GROUP_INFO = 3;
    static constexpr int GROUP_PERSONALITY = 4;
    static constexpr int GROUP_EFFECTS = 5;
    static constexpr int GROUP_OFFICE = 7;
    static constexpr int GROUP_EVENTS = 9;
    static constexpr int GROUP_FACTORY = 10;
    static constexpr int GROUP_BIG_TRAINS = 11;
    static constexpr int GROUP_COUNTRY_FLAG = 12;
    static constexpr int GROUP_ITEM = 13;

    // Entries of the event list that are no `EventType`.
    static constexpr int EVENT_ICON_NOOBPROTECTION = 101;
    static constexpr int EVENT_ICON_PLUS_ACC = 102;
    static constexpr int EVENT_ICON_MONEY_BONUS = 103;
    static constexpr int EVENT_ICON_DOUBLE = 104;
    static constexpr int EVENT_ICON_STATION = 105;

    IconUtils() = delete;

    /// Empty when there is no such icon. `multiplier` picks the icon of `EVENT_ICON_MONEY_BONUS`.
    static std::string getIconName(int type, int group, int size = SIZE_MEDIUM, double multiplier = 0);
    /// Leaves the image as it is when there is no such icon.
    static void setIcon(const Ref<FXElement>& image, int type, int group, int size = SIZE_MEDIUM,
                        double multiplier = 0);
};
