/*
 * Picks colours and meter picture names for progress bars from plain numbers. A stock is first
 * rated red, yellow or green against the growth level, then the trend selects the picture family
 * to which that colour is appended. The functions keep no state; only growthLevel reads a game
 * property.
 */
#include "manager/city/BarColorUtils.h"

#include "manager/core/Core.h"
#include "manager/properties/IPropertyManager.h"
#include "system/UI/fxUI/FXProgressBar.h"

#include <cmath>

namespace {

/// Trends in percent beyond which a meter shows a change, and a strong one.
constexpr double VISIBLE_TREND = 1;
constexpr double STRONG_TREND = 2;

} // namespace

// The percentage is taken off the limit: with a limit of 200 and a property of 25, the level is
// 150.
double BarColorUtils::growthLevel(double limit) {
    const Value percent = core()->propertyManager()->getConstProperty("city_growth_minimum_resources_percent");
    return limit * (1 - percent.toDouble() / 100);
}

void BarColorUtils::setResourceBarColor(FXProgressBar& bar, double currentResources, double consumeAmount,
                                        double growResources, double trend, std::string_view fixedColor) {
    bar.require("mBar")->setImage(
        getResourceBarColor(currentResources, consumeAmount, growResources, trend, fixedColor));
    // Clipping is used only with the standard picture, so this limit must match the one in
    // getTrendGroup.
    bar.setUseProgressClipRect(std::abs(trend) <= VISIBLE_TREND);
}

std::string BarColorUtils::getResourceBarColor(double currentResources, double consumeAmount, double growResources,
                                               double trend, std::string_view fixedColor) {
    // A fixed colour replaces the rating by stock, but the trend still shows.
    if (!fixedColor.empty())
        return getTrendGroup(trend, fixedColor);
    const std::uint32_t color = getResourceColor(currentResources, consumeAmount, growResources);
    return getTrendGroup(trend, color == RED ? RED_BAR : color == YELLOW ? YELLOW_BAR : GREEN_BAR);
}

std::uint32_t BarColorUtils::getResourceColor(double currentResources, double consumeAmount, double growResources) {
    if (currentResources < growResources)
        return RED;
    // With a stock of 100, a share of 0.2 and a growth level of 90, 80 would remain, so the result
    // is yellow.
    return currentResources - consumeAmount * currentResources < growResources ? YELLOW : GREEN;
}

// The strong limits are tested before the weaker ones, which they would also satisfy. Limits are
// exclusive: a trend of exactly 2 is a plain rise.
std::string BarColorUtils::getTrendGroup(double trend, std::string_view type) {
    const std::string color(type);
    if (trend > STRONG_TREND)
        return "SpriteUIMeterRisingStrong" + color;
    if (trend > VISIBLE_TREND)
        return "SpriteUIMeterRising" + color;
    if (trend < -STRONG_TREND)
        return "SpriteUIMeterFallingStrong" + color;
    if (trend < -VISIBLE_TREND)
        return "SpriteUIMeterFalling" + color;
    return "SpriteUIMeterStandard" + (type == BLUE_BAR ? "-40" : color);
}

std::string BarColorUtils::getPassengerBarColor(double amount, double limit) {
    return amount >= limit ? "SpriteUIMeterStandardGreen" : "SpriteUIMeterStandardRed";
}

std::string BarColorUtils::getDonatorBarColor(double amount, double limit) {
    // One unit short of the limit already counts as reached.
    return amount >= limit - 1 ? "SpriteUIMeterStandardYellow" : "SpriteUIMeterStandardRed";
}
