#pragma once

#include "base/Value.h"

class DisplayContainer;
class DisplayObject;
class Stage;

/// Small operations on the platform, times, texts, numbers and colours that code everywhere relies on.
class Utils {
public:
    /// The user id of Orvik, the advisor who sends system mail.
    static constexpr const char* ORVIK_GUID = "00000000-0000-0000-0000-000000000001";
    static constexpr int ERA_DAYS = 14;

    // Platform and display

    static Ref<Stage> stage();
    /// Fixed at first use, by `detectOrientation`.
    static bool isPortraitMode();
    /// Portrait when the window is taller than wide: on a desktop the player, not the screen's size, picks the shape.
    static void detectOrientation();
    /// Fixes the orientation whatever the window's shape.
    static void setPortraitMode(bool portrait);
    /// The game follows the rules of the Android build everywhere.
    static bool isAndroid() { return true; }
    static bool isIOS() { return false; }
    static bool isMobile() { return isAndroid() || isIOS(); }
    /// The window's diagonal in inches, at a desktop's nominal density.
    static double getDisplaySize();
    static std::string getAppVersion();
    static bool isProductionMode() { return sProductionMode; }
    static void setProductionMode(bool enabled) { sProductionMode = enabled; }

    /// These do nothing for null, and dispose nothing.
    static void removeChildren(const Ref<DisplayContainer>& disp);
    static void removeLayer2DChildren(const Ref<DisplayContainer>& disp) { removeChildren(disp); }
    static void removeFromParent(const Ref<DisplayObject>& disp);
    static void removeAndAdd(const Ref<DisplayContainer>& disp, const Ref<DisplayObject>& add);
    /// Multiplies a picture, or all pictures in a container, by 0xRRGGBB.
    static void colorize(const Ref<DisplayObject>& displayObject, std::uint32_t color);

    // Time

    /// "1 day, 01 hour, 01 minute, 01 second" or, without units, "1 day, 01:01:01". No sign is shown.
    static std::string formatTime(double seconds, bool useUnits = true, bool showSeconds = true,
                                  bool daysAsHours = false);
    /// Milliseconds since 1970. Setting the device's clock while the game runs does not change it.
    static double getCurrentTime();
    static int secToHours(double time);
    static int secToDays(double time);
    static int secToHoursMinusDays(double time);
    static int compareDates(double date1, double date2) { return (date1 > date2) - (date1 < date2); }
    /// How many local midnights lie within that many seconds from now.
    static int getUserDays(double seconds);
    static bool isLeapYear(int year);
    /// Months count from 1; without a year February has 28 days.
    static int getDaysOfMonth(int month, int year = -1);

    // Text

    /// Puts zeros in front, of a minus sign too, until the text has that many characters.
    static std::string ndigits(std::int64_t number, int digits);
    static std::string stringToCharacter(std::string_view str);
    /// These three remove every repetition of the first character of `character`.
    static std::string trimFront(std::string_view str, std::string_view character);
    static std::string trimBack(std::string_view str, std::string_view character);
    static std::string trim(std::string_view str, std::string_view character = " ");
    static int getCharCountOfOccurence(std::string_view str, std::string_view chars);
    /// The digits of the text, read as one number.
    static int currencyToInt(std::string_view text);
    /// Replaces the first occurrence, and drops everything from the second on.
    static std::string exchangeSubString(std::string_view subString, std::string_view exchangeString,
                                         std::string_view sourceString);
    static std::string escape(std::string_view source, std::string_view esc = " ", std::string_view replace = "%20");
    /// As XML element content; quotation marks stay.
    static std::string htmlEscape(std::string_view str);
    /// Turns each "%u" with its four hexadecimal digits, or fewer at the end, into that UTF-16 unit. A "%u" that is
    /// followed by anything else stays as it is.
    static std::string replaceUnicodeChars(std::string_view input);
    static bool isEmailValid(std::string_view email);
    static bool isGUID(std::string_view text);
    static std::string romanize(int num);
    static std::string getClassNameWithoutPackage(const Object& classInstance);

    // Numbers, colours and lists

    static double lerp(double p1, double p2, double f) { return p1 * (1 - f) + p2 * f; }
    static Point lerpPoint(Point p1, Point p2, double f) { return {lerp(p1.x, p2.x, f), lerp(p1.y, p2.y, f)}; }
    /// Unlike `std::clamp` it mixes types and allows `min` above `max`, where `min` is tested first.
    template <class T, class Min, class Max> static std::common_type_t<T, Min, Max> clamp(T value, Min min, Max max) {
        return value < min ? min : value > max ? max : value;
    }
    static int arrayCount(const Value& listOrRecord) { return listOrRecord.size(); }
    static std::uint32_t getRandomColor();
    /// Both ends are included, each half as likely as a value between them.
    static int randomBetween(int lowerEnd, int upperEnd);
    static double degreesToRadians(double degrees);
    static double radiansToDegrees(double radians);
    static std::uint32_t averageColour(std::uint32_t colour1, std::uint32_t colour2);
    /// Comparisons that give -1, 0 or 1: by the member "label", and true values first.
    static int sortObjectVectorByLabel(const Value& a, const Value& b);
    static int sortBoolean(bool a, bool b) { return a ? -1 : b ? 1 : 0; }
    static void shuffle(ValueList& data);

    /// A debug line that begins with the local time of day.
    static void timeTrace(std::string_view text);

private:
    static inline bool sProductionMode = false;
};
