/*
 * Matches the system's description against a list of old device names and turns the result into
 * the name of a graphics profile.
 */
#include "manager/core/ContextProfileUtil.h"

#include "base/Text.h"
#include "utils/Utils.h"

#include <sys/utsname.h>

#include <algorithm>

Value ContextProfileUtil::contextProfile() {
    return Value::record({{"profile", profileAsString()}});
}

std::string ContextProfileUtil::profileAsString() {
    return profileFor(Utils::isIOS(), systemDescription());
}

std::string ContextProfileUtil::device() {
    return contains(toUpperAscii(systemDescription()), IPHONE4) ? IPHONE4 : "";
}

// Takes both facts as arguments, so the choice depends on nothing else. The smaller profile needs
// iOS and a listed name together; either alone gives "baselineExtended". Comparison is in
// capitals, as the list is.
std::string ContextProfileUtil::profileFor(bool isIOS, std::string_view systemDescription) {
    static constexpr const char* OLD_DEVICES[] = {"IPHONE1", "IPHONE2", "IPHONE3", IPHONE4, "IPAD1", "IPAD2"};
    const std::string description = toUpperAscii(systemDescription);
    const bool isOld = std::ranges::any_of(OLD_DEVICES, [&](const char* name) { return contains(description, name); });
    return isIOS && isOld ? "baseline" : "baselineExtended";
}

std::string ContextProfileUtil::systemDescription() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.release;
}
