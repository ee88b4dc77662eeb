/*
 * Answers questions about the window, formats and converts times, and does small work on display
 * objects, numbers and colours. Two values outlive a call: the orientation, fixed by the first
 * query or by an explicit set, and the offset between the wall clock and the monotonic one, taken
 * by the first call for the current time. Whoever fills either of them registers `resetUtils`,
 * which empties both at teardown, so that the next use determines them afresh.
 */
#include "utils/Utils.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Teardown.h"
#include "base/Text.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Quad.h"
#include "platform/window/Stage.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>
#include <optional>

namespace {

constexpr int HOURS_IN_A_DAY = 24;

std::optional<bool> sIsPortrait;
/// The wall clock minus the monotonic one, when first asked.
std::optional<std::int64_t> sWallClockOffset;

void resetUtils() {
    sIsPortrait.reset();
    sWallClockOffset.reset();
}

std::tm localTimeNow() {
    const auto seconds = static_cast<std::time_t>(wallNowMs() / MS_PER_SECOND);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// Only a count of exactly 1 takes the singular; 0 takes the plural.
std::string withUnit(std::int64_t count, int digits, const char* singularId, const char* pluralId) {
    return Utils::ndigits(count, digits) + " " + Locale::translate(count == 1 ? singularId : pluralId);
}

} // namespace

Ref<Stage> Utils::stage() {
    return Stage::getInstance();
}

bool Utils::isPortraitMode() {
    // `detectOrientation` stores its result through `setPortraitMode`, so the optional holds a
    // value when it is read below. An orientation set earlier is kept, even if the window has
    // changed shape since.
    if (!sIsPortrait)
        detectOrientation();
    return *sIsPortrait;
}

void Utils::detectOrientation() {
    // A square window counts as landscape.
    setPortraitMode(stage()->stageWidth() < stage()->stageHeight());
}

void Utils::setPortraitMode(bool portrait) {
    sIsPortrait = portrait;
    atTeardown(&resetUtils);
}

double Utils::getDisplaySize() {
    constexpr double DOTS_PER_INCH = 96;
    return std::hypot(stage()->stageWidth(), stage()->stageHeight()) / DOTS_PER_INCH;
}

std::string Utils::getAppVersion() {
    return ZARVENTHAL_VERSION;
}

void Utils::removeChildren(const Ref<DisplayContainer>& disp) {
    if (disp)
        disp->removeChildren();
}

void Utils::removeFromParent(const Ref<DisplayObject>& disp) {
    if (disp)
        disp->removeFromParent();
}

void Utils::removeAndAdd(const Ref<DisplayContainer>& disp, const Ref<DisplayObject>& add) {
    if (!disp)
        return;
    disp->removeChildren();
    disp->addChild(add);
}

void Utils::colorize(const Ref<DisplayObject>& displayObject, std::uint32_t color) {
    // A quad takes the colour itself; a container hands it down through all its levels. Other
    // kinds of object stay as they are.
    if (const Ref<Quad> quad = displayObject.as<Quad>()) {
        quad->setColor(color);
    } else if (const Ref<DisplayContainer> container = displayObject.as<DisplayContainer>()) {
        for (const Ref<DisplayObject>& child : container->children())
            colorize(child, color);
    }
}

std::string Utils::formatTime(double seconds, bool useUnits, bool showSeconds, bool daysAsHours) {
    // Widened to 64 bits before the sign is dropped, because the smallest 32-bit number has no
    // positive counterpart in 32 bits.
    const std::int64_t total = std::abs(std::int64_t{toInt32(seconds)});
    const std::int64_t days = daysAsHours ? 0 : total / SECONDS_PER_DAY;
    // For 90061 seconds `days` is 1 and `hours` is 25 - 24 = 1; with `daysAsHours` `days` stays 0
    // and `hours` keeps 25.
    const std::int64_t hours = total / SECONDS_PER_HOUR - HOURS_IN_A_DAY * days;
    const std::int64_t minutes = total % SECONDS_PER_HOUR / SECONDS_PER_MINUTE;
    const std::int64_t rest = total % SECONDS_PER_MINUTE;

    std::vector<std::string> parts;
    if (days > 0)
        parts.push_back(withUnit(days, 1, "IDS_TIME_DAY", "IDS_TIME_DAYS"));
    if (!useUnits) {
        parts.push_back(ndigits(hours, 2) + ":" + ndigits(minutes, 2) + (showSeconds ? ":" + ndigits(rest, 2) : ""));
        return join(parts, ", ");
    }
    // Tests the whole time and not `hours`, so that units below a larger one show even when they
    // are zero: 86400 seconds give one day, 00 hours, 00 minutes and 00 seconds.
    if (total >= SECONDS_PER_HOUR)
        parts.push_back(withUnit(hours, 2, "IDS_TIME_HOUR", "IDS_TIME_HOURS"));
    if (total >= SECONDS_PER_MINUTE)
        parts.push_back(withUnit(minutes, 2, "IDS_TIME_MINUTE", "IDS_TIME_MINUTES"));
    if (showSeconds)
        parts.push_back(withUnit(rest, 2, "IDS_TIME_SECOND", "IDS_TIME_SECONDS"));
    return join(parts, ", ");
}

double Utils::getCurrentTime() {
    // Only the first call reads the wall clock; later ones add the monotonic clock to the stored
    // offset.
    if (!sWallClockOffset) {
        sWallClockOffset = wallNowMs() - nowMs();
        atTeardown(&resetUtils);
    }
    return static_cast<double>(*sWallClockOffset + nowMs());
}

int Utils::secToHours(double time) {
    return toInt32(time / SECONDS_PER_HOUR);
}

int Utils::secToDays(double time) {
    return toInt32(time / SECONDS_PER_DAY);
}

int Utils::secToHoursMinusDays(double time) {
    return secToHours(time) - HOURS_IN_A_DAY * secToDays(time);
}

int Utils::getUserDays(double seconds) {
    const std::tm now = localTimeNow();
    // The seconds until the next local midnight. At 18:00 that is 21600: 20000 seconds from now is
    // still today and gives 0, 30000 gives 1, and 110000 passes a second midnight and gives 2.
    const int leftOfToday =
        SECONDS_PER_DAY - (now.tm_hour * SECONDS_PER_HOUR + now.tm_min * SECONDS_PER_MINUTE + now.tm_sec);
    return std::max(0, toInt32(std::ceil((seconds - leftOfToday) / SECONDS_PER_DAY)));
}

bool Utils::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Utils::getDaysOfMonth(int month, int year) {
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool hasLeapDay = month == 2 && year != -1 && isLeapYear(year);
    // A month out of range takes the nearest one: 0 counts as January, 13 as December. The flag
    // adds 1 in a leap year's February.
    return DAYS[clamp(month, 1, 12) - 1] + hasLeapDay;
}

std::uint32_t Utils::getRandomColor() {
    return toUint32(Random::shared().next() * 0xFFFFFF);
}

int Utils::randomBetween(int lowerEnd, int upperEnd) {
    // The ends are subtracted as doubles, since their distance can exceed an int. Rounding makes
    // the ends rarer: from 1 to 3, a product below 0.5 gives 1, one from 0.5 up to 1.5 gives 2,
    // and the rest gives 3.
    return toInt32(roundHalfUp(Random::shared().next() * (static_cast<double>(upperEnd) - lowerEnd)) + lowerEnd);
}

double Utils::degreesToRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double Utils::radiansToDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

std::uint32_t Utils::averageColour(std::uint32_t colour1, std::uint32_t colour2) {
    std::uint32_t average = 0;
    // Each channel is averaged by itself, and the last mask cuts off the half that would spill
    // into the channel below: 0x010000 and 0x020000 give 0x018000, masked to 0x010000. Bits above
    // the red channel are dropped.
    for (const std::uint32_t channel : {0xFF0000u, 0xFF00u, 0xFFu})
        average |= ((colour1 & channel) + (colour2 & channel)) / 2 & channel;
    return average;
}

int Utils::sortObjectVectorByLabel(const Value& a, const Value& b) {
    // `compare` may return any negative or positive number, so the clamp brings it to -1, 0 or 1.
    return clamp(a["label"].toString().compare(b["label"].toString()), -1, 1);
}

void Utils::shuffle(ValueList& data) {
    Random::shared().shuffle(data);
}

void Utils::timeTrace(std::string_view text) {
    const std::tm now = localTimeNow();
    logDebug("[{:02}:{:02}:{:02}] {}", now.tm_hour, now.tm_min, now.tm_sec, text);
}
