#pragma once

#include "base/Palette.h"

#include <cstdint>
#include <string>
#include <string_view>

class FXProgressBar;

/// The colours of stock bars and rings: red below the growth level, yellow when the next consumption takes the stock
/// below it, else green. `consumeAmount` is the share that a consumption takes.
class BarColorUtils final {
public:
    static constexpr std::string_view RED_BAR = "Red";
    static constexpr std::string_view YELLOW_BAR = "Yellow";
    static constexpr std::string_view GREEN_BAR = "Green";
    static constexpr std::string_view BLUE_BAR = "Blue";
    static constexpr std::uint32_t RED = palette::RED;
    static constexpr std::uint32_t YELLOW = 0xFFF82E;
    static constexpr std::uint32_t GREEN = 0x4EB265;

    BarColorUtils() = delete;

    /// The stock that a city needs of a good to grow: the `growResources` of the functions below.
    static double growthLevel(double limit);

    static void setResourceBarColor(FXProgressBar& bar, double currentResources, double consumeAmount,
                                    double growResources, double trend, std::string_view fixedColor = {});
    /// The name of a meter picture.
    static std::string getResourceBarColor(double currentResources, double consumeAmount, double growResources,
                                           double trend, std::string_view fixedColor = {});
    static std::string getTrendGroup(double trend, std::string_view type);
    static std::string getPassengerBarColor(double amount, double limit);
    static std::string getDonatorBarColor(double amount, double limit);

    static std::uint32_t getResourceColor(double currentResources, double consumeAmount, double growResources);
    static std::uint32_t getPassengerResourceColor(double amount, double limit) {
        return amount >= limit ? GREEN : RED;
    }
};
