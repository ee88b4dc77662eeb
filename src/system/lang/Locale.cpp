/*
 * Turns text ids and raw values into the strings shown to the player. Texts come from
 * `LocalisationManager`, lose their translators' note and then have their numbered markers filled.
 * Numbers, money and speeds are formatted first and passed in as parameters. Dates and durations
 * both end in `fillClockPattern`; they differ in whether the clock fields are read in local time
 * or in UTC.
 */
#include "system/lang/Locale.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "system/lang/LocalisationManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

constexpr std::string_view EXTRA_MARKERS[] = {"_VALUE", "_MONEY", "_PERCENT", "_COUNTER", "_PLAYER", "_CORPORATION"};

/// What follows a "#" is a note for translators.
std::string withoutNote(std::string text) {
    // The search starts at 1 to keep a leading "#": "#1 of all#rank" becomes "#1 of all". Without
    // a note `find` gives `npos`, and the minimum leaves the text as it is.
    text.resize(std::min(text.find('#', 1), text.size()));
    return text;
}

void fillMarker(std::string& text, std::string_view prefix, const std::string& index, const std::string& value) {
    const std::string marker = std::string(prefix) + index;
    // Only the first occurrence is filled, so a text that shows a value twice needs two
    // parameters.
    if (const size_t position = text.find(marker); position != text.npos)
        text.replace(position, marker.size(), value);
}

std::string fillClockPattern(std::string_view patternId, const std::tm& clock) {
    struct Placeholder {
        std::string_view name;
        int value;
        int digits;
    };
    // "H" comes last, as it is part of "HH".
    const Placeholder placeholders[] = {
        {"DD", clock.tm_mday, 2}, {"MM", clock.tm_mon + 1, 2}, {"YYYY", clock.tm_year + 1900, 1},
        {"JJ", clock.tm_hour, 2}, {"NN", clock.tm_min, 2},     {"SS", clock.tm_sec, 2},
        {"HH", clock.tm_hour, 2}, {"H", clock.tm_hour, 1},
    };
    // Values go in as digits, so a later placeholder cannot match inside an earlier value.
    // `digits` is a minimum width: 5 becomes "05" for "MM" and 5 for "H".
    std::string text = Locale::translate(patternId);
    for (const auto& [name, value, digits] : placeholders) {
        if (contains(text, name))
            text = replaceAll(text, name, fmt::format("{:0{}}", value, digits));
    }
    return text;
}

std::string fillWithLocalTime(std::string_view patternId, Locale::Date instant) {
    // Rounding down matters before 1970: half a second before the start belongs to second -1,
    // where a plain cast would give 0.
    const auto seconds = static_cast<std::time_t>(std::floor(static_cast<double>(instant.wallMs) / MS_PER_SECOND));
    std::tm clock{};
    localtime_r(&seconds, &clock);
    return fillClockPattern(patternId, clock);
}

std::string fillWithDuration(std::string_view patternId, std::time_t seconds) {
    std::tm clock{};
    // The duration is read as an instant after the start of 1970. UTC is needed here, since local
    // time would add the zone's offset to it.
    gmtime_r(&seconds, &clock);
    return fillClockPattern(patternId, clock);
}

std::string leadingDays(int seconds, const char* separator) {
    const int days = seconds / SECONDS_PER_DAY;
    return days > 0 ? Locale::getDays(days) + separator : "";
}

} // namespace

std::string Locale::translate(std::string_view id, const ValueList& params, bool extraParamReplace) {
    // `translate_f` has already cut the note of the text itself. This second cut also reaches the
    // parameters, so a value "Clan #7" ends as "Clan "; use `translate_f` where it must survive.
    return withoutNote(translate_f(id, params, extraParamReplace));
}

std::string Locale::translate_f(std::string_view id, const ValueList& params, bool extraParamReplace) {
    std::string text = withoutNote(LocalisationManager::getInstance()->translate(id));
    for (size_t position = 0; position < params.size(); ++position) {
        const std::string index = std::to_string(position);
        const std::string value = params[position].toString();
        fillMarker(text, "%", index, value);
        // All marker kinds share the parameter's position, so parameter 0 can fill both "%0" and
        // "_VALUE0". Texts without an underscore skip the extra searches.
        if (!extraParamReplace || !contains(text, "_"))
            continue;
        for (const std::string_view prefix : EXTRA_MARKERS)
            fillMarker(text, prefix, index, value);
    }
    return text;
}

bool Locale::exists(std::string_view id) {
    return LocalisationManager::getInstance()->exists(id);
}

std::string Locale::number(double value, int precision, bool withSign) {
    const std::string digits = LocalisationManager::getInstance()->formatNumber(value, precision);
    // Zero gets no plus.
    return withSign && value > 0 ? translate("IDS_MATH_PLUS") + digits : digits;
}

std::string Locale::percentage(double value, int precision, bool withSign) {
    return translate("IDS_PERCENTAGE", {number(value, precision, withSign)});
}

std::string Locale::currency(double value, int precision, bool withSign) {
    // A debt gets the minus alone: with `withSign` its absolute value would add a plus.
    const bool isDebt = value < 0;
    // The minus stands before the currency symbol, which is why the number is formatted from its
    // absolute value.
    return (isDebt ? "-" : "") + translate("IDS_CURRENCY_SYMBOL") +
           number(std::abs(value), precision, withSign && !isDebt);
}

std::string Locale::times(double factor) {
    return translate("IDS_TIMES_VALUE", {number(factor, 2)});
}

std::string Locale::speed(double speed) {
    return translate("IDS_KMH_VALUE", {number(speed)});
}

std::string Locale::speedOfMax(double speed, double maxSpeed) {
    // The pair is joined first and then passed as one value, so that the unit appears once.
    return translate("IDS_KMH_VALUE", {translate("IDS_X_OF_Y", {number(speed), number(maxSpeed)})});
}

std::string Locale::string(const Value& value, std::string_view nullDefault) {
    return value.isNone() ? std::string(nullDefault) : value.toString();
}

std::string Locale::resource(int id) {
    // Ids are padded to three digits: 7 looks up "IDS_RESS_007".
    return translate(fmt::format("IDS_RESS_{:03}", id));
}

Locale::Date Locale::getDate(double seconds) {
    // Widened before multiplying, because present-day seconds times 1000 overflow 32 bits.
    return {std::int64_t{toInt32(seconds)} * MS_PER_SECOND};
}

std::string Locale::date(Date instant) {
    return fillWithLocalTime("FRMT_DATE", instant);
}

std::string Locale::dateWithoutYear(Date instant) {
    return fillWithLocalTime("FRMT_DATE_WITHOUT_YEAR", instant);
}

std::string Locale::time(Date instant) {
    return fillWithLocalTime("FRMT_TIME", instant);
}

std::string Locale::dateTime(Date instant) {
    return fillWithLocalTime("FRMT_DATE_TIME", instant);
}

std::string Locale::sdate(double seconds, bool withTime, bool withSeconds) {
    // `getDate` serves here only to turn the offset into whole seconds of milliseconds.
    // `withSeconds` has no effect unless `withTime` is set.
    const Date instant{wallNowMs() + getDate(seconds).wallMs};
    if (!withTime)
        return date(instant);
    return withSeconds ? dateTime(instant) : fillWithLocalTime("FRMT_DATE_TIME_WITHOUT_SECONDS", instant);
}

std::string Locale::countdown(double seconds) {
    // Without the lower bound, -1 would be read as the last second of 1969 and show 23:59:59.
    return fillWithDuration("FRMT_COUNT_DOWN", std::max(toInt32(seconds), 0));
}

std::string Locale::countdownWithoutHours(double seconds) {
    return fillWithDuration("FRMT_COUNT_DOWN_NS", toInt32(seconds));
}

std::string Locale::countdownHoursOnly(double seconds) {
    return fillWithDuration("FRMT_COUNT_DOWN_H", toInt32(seconds));
}

std::string Locale::countdownTotalHours(double seconds) {
    // Goes round the clock fields, whose hours stop at 23: 360000 seconds give 100.
    return replaceFirst(translate("FRMT_COUNT_DOWN_H"), "H", std::to_string(toInt32(seconds) / SECONDS_PER_HOUR));
}

std::string Locale::countdownDays(double seconds) {
    const int days = toInt32(seconds) / SECONDS_PER_DAY;
    return days == 0 ? translate("IDS_LESS_ONE_DAY") : getDays(days);
}

std::string Locale::countdownDHNS(double seconds) {
    // 176523 seconds split into 2 days and a rest of 3723, which reads "01:02:03".
    return leadingDays(toInt32(seconds), ", ") + countdown(toInt32(seconds) % SECONDS_PER_DAY);
}

std::string Locale::countdownDH(double seconds) {
    return leadingDays(toInt32(seconds), " ") + countdownHoursOnly(toInt32(seconds) % SECONDS_PER_DAY);
}

std::string Locale::getDays(int days) {
    // Only 1 takes the singular; 0 takes the plural.
    return fmt::format("{} {}", days, translate(days == 1 ? "IDS_TIME_DAY" : "IDS_TIME_DAYS"));
}

std::string Locale::datediff(Date start, Date end) {
    // An end before the start shows as zero, since `countdown` cuts off negative values.
    return countdown(static_cast<double>(end.wallMs - start.wallMs) / MS_PER_SECOND);
}
