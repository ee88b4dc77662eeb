#pragma once

#include "base/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Everything that the player reads goes through here: texts by id, numbers, money, dates and durations. The patterns
/// are texts of the language files themselves. Seconds and days lose their fraction.
class Locale {
public:
    /// An instant, shown in the device's time zone.
    struct Date {
        std::int64_t wallMs = 0;
    };

    Locale() = delete;

    /// `translate("IDS_X_OF_Y", {done, Locale::number(total)})` fills the first %0 and %1, and with
    /// `extraParamReplace` also _VALUE0, _MONEY0 and their kin, which `TagReplacer` would otherwise fill.
    /// The text ends before a "#" that is not its first character. A missing text shows its id.
    static std::string translate(std::string_view id, const ValueList& params = {}, bool extraParamReplace = true);
    /// The same, except that a "#" in a parameter is kept.
    static std::string translate_f(std::string_view id, const ValueList& params, bool extraParamReplace = true);
    static bool exists(std::string_view id);

    /// With at most `precision` fraction digits. `withSign` puts a plus before a positive value.
    static std::string number(double value, int precision = 0, bool withSign = false);
    /// The value is in percent already.
    static std::string percentage(double value, int precision = 0, bool withSign = false);
    static std::string currency(double value, int precision = 0, bool withSign = false);
    /// A multiplier such as "×1.5", with at most two fraction digits.
    static std::string times(double factor);
    static std::string speed(double speed);
    static std::string speedOfMax(double speed, double maxSpeed);
    static std::string string(const Value& value, std::string_view nullDefault = {});
    /// The name of a good.
    static std::string resource(int id);

    /// That many seconds after the start of 1970, UTC.
    static Date getDate(double seconds);
    static std::string date(Date instant);
    static std::string dateWithoutYear(Date instant);
    static std::string time(Date instant);
    static std::string dateTime(Date instant);
    /// The instant that many seconds from now.
    static std::string sdate(double seconds, bool withTime = false, bool withSeconds = true);

    /// "01:02:03". The hours wrap at 24, and less than nothing is nothing.
    static std::string countdown(double seconds);
    /// "02:03"
    static std::string countdownWithoutHours(double seconds);
    /// "1 h", wrapping at 24.
    static std::string countdownHoursOnly(double seconds);
    /// "100 h"
    static std::string countdownTotalHours(double seconds);
    /// "2 days", or "less than a day".
    static std::string countdownDays(double seconds);
    /// "2 days, 01:02:03"; the days are left out when there are none.
    static std::string countdownDHNS(double seconds);
    /// "2 days 1 h"; the days are left out when there are none.
    static std::string countdownDH(double seconds);
    static std::string getDays(int days);
    static std::string datediff(Date start, Date end);
};
