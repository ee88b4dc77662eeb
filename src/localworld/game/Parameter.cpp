/*
 * Reads client values, either returning a checked result or throwing a `BAD_PARAMETER` refusal
 * through `refuse`. Indexing checks nothing itself; it extends the path, so that a later refusal
 * names the exact place, such as `p[2].id must be a GUID`.
 */
#include "localworld/game/Parameter.h"

#include "base/GUIDUtil.h"
#include "base/Text.h"
#include "localworld/world/Refusal.h"

#include <cmath>
#include <fmt/format.h>

namespace localworld {

int Parameter::integer(int min, int max) const {
    const double number = mValue.toNumber();
    const bool numeric = mValue.isNumber() || !trim(mValue.textView()).empty();
    // NaN differs from its own floor and is refused here, as is 1.5. The limits also keep the cast
    // below within the range of an int.
    if (!numeric || number != std::floor(number) || number < min || number > max)
        refuse(fmt::format("a whole number from {} to {}", min, max));
    return static_cast<int>(number);
}

bool Parameter::flag() const {
    // Anything but a boolean or a missing value goes through `integer`, so `"1"` is true and 2 is
    // refused.
    return mValue.isNone() || mValue.isBool() ? mValue.toBool() : integer(0, 1) == 1;
}

std::string Parameter::text(int minLength, int maxLength) const {
    const int length = utf16Length(mValue.textView());
    if (!mValue.isText() || length < minLength || length > maxLength)
        refuse(fmt::format("a text of {} to {} characters", minLength, maxLength));
    return mValue.toString();
}

Id Parameter::id() const {
    if (!GUIDUtil::isGUID(mValue.textView()))
        refuse("a GUID");
    // Lower case makes two spellings of one GUID the same id.
    return toLowerAscii(mValue.textView());
}

std::vector<Parameter> Parameter::list(int maxItems) const {
    if (!mValue.isList() || mValue.size() > maxItems)
        refuse(fmt::format("a list of up to {} items", maxItems));
    std::vector<Parameter> items;
    for (int position = 0; position < mValue.size(); ++position)
        items.push_back((*this)[position]);
    return items;
}

std::vector<std::pair<Parameter, Parameter>> Parameter::members(int maxItems) const {
    const bool emptyList = mValue.isList() && mValue.size() == 0;
    if (!(mValue.isRecord() || emptyList) || mValue.size() > maxItems)
        refuse(fmt::format("a record of up to {} members", maxItems));
    std::vector<std::pair<Parameter, Parameter>> members;
    // The key becomes a parameter as well, so callers can check it like any value.
    for (const auto& [key, value] : mValue.members())
        members.emplace_back(Parameter(key, "a key of " + mPath), Parameter(value, "a member of " + mPath));
    return members;
}

Parameter Parameter::operator[](const char* name) const {
    return {mValue[name], fmt::format("{}.{}", mPath, name)};
}

Parameter Parameter::operator[](int position) const {
    return {mValue[position], fmt::format("{}[{}]", mPath, position)};
}

void Parameter::refuse(std::string_view expected) const {
    throw Refusal(Refusal::BAD_PARAMETER, fmt::format("{} must be {}", mPath, expected));
}

} // namespace localworld
