/*
 * Builds a world record from the lobby's data and offers the orders in which worlds can be listed.
 * The constructor takes each field from either of two spellings, then derives the age, the day of
 * the era and the final country from fields it has just read. Age and era day are measured against
 * the wall clock once, at construction, and stay fixed afterwards. The derived class for worlds
 * with an avatar reads its few extra members from the same data, after the base class is built.
 */
#include "system/lumerd/LumerdGameWorld.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

/// The transport hands date-times over as milliseconds, which no start in seconds can reach.
constexpr double SMALLEST_DATE_TIME_MS = 1e11;
constexpr std::int64_t WORLD_DAY_SECONDS = 86'400;

/// The lobby has two sets of member names.
Value eitherMember(const Value& data, const char* first, const char* second) {
    // The first name wins when both are present.
    return data[first] ? data[first] : data[second];
}

// Yields nothing for a value that is not a number or is below the threshold, so the caller can
// tell a date-time in milliseconds from a start in seconds.
std::optional<std::int64_t> dateTimeMs(const Value& value) {
    return value.isNumber() && value.toNumber() >= SMALLEST_DATE_TIME_MS ? std::optional(value.toInt64())
                                                                         : std::nullopt;
}

// Either member may hold milliseconds, so both are tested for that before a plain number is
// accepted. 1'700'000'000'000 is at least 1e11 and becomes 1'700'000'000; a member that already
// holds 1'700'000'000 is below it, fails both tests and is returned as it stands.
std::int64_t startInSeconds(const Value& data) {
    for (const char* member : {"startDate", "gameWorldStartDate"}) {
        if (const auto ms = dateTimeMs(data[member]))
            return *ms / MS_PER_SECOND;
    }
    return eitherMember(data, "gameWorldStartDate", "startDate").toInt64();
}

// None and an empty list return early and never reach the split. Anything else goes through its
// text form, so "de,en" becomes the two tags "de" and "en".
std::vector<std::string> languageTags(const Value& languages) {
    if (!languages || (languages.isList() && languages.size() == 0))
        return {};
    return split(languages.toString(), ",");
}

} // namespace

LumerdGameWorld::LumerdGameWorld(const Value& data)
    : mCountry(eitherMember(data, "gameWorldCountry", "country").toString()),
      mId(eitherMember(data, "gameWorldId", "instanceId").toString()),
      mName(eitherMember(data, "gameWorldName", "name").toString()), mWorldName(data["worldName"].toString()),
      mUrl(eitherMember(data, "gameWorldUrl", "url").toString()),
      mStatus(eitherMember(data, "gameWorldStatus", "status").toString()), mStartDateInSeconds(startInSeconds(data)),
      mAvatarCount(eitherMember(data, "gameWorldAvatarCount", "population").toInt()),
      mPlayerOnline(data["playerOnline"].toInt()), mSupportedLanguages(languageTags(data["supportedLanguages"])),
      mOnlineStatus(eitherMember(data, "onlineStatus", "isInMaintenance").toString()), mEra(data["era"].toInt()),
      mMap(data["map"].toString()), mAvatarID(data["avatarId"].toString()), mServerAge(data["serverAge"].toString()),
      mIsRecommended(data["recommended"].toBool()), mInstanceId(data["instanceId"].toString()) {
    // A start in the future gives age 0, not a negative one, and a negative start counts as 0.
    mAge = std::max<std::int64_t>(0, wallNowMs() / MS_PER_SECOND - std::max<std::int64_t>(0, mStartDateInSeconds));
    // Eras count from 1, so the full eras before this one are taken off: in era 2, a world that is
    // ERA_DAYS + 3 days old is on day 3.
    const std::int64_t dayOfEra = mAge / WORLD_DAY_SECONDS - Utils::ERA_DAYS * (std::int64_t{mEra} - 1);
    // The era comes from the lobby and the age from the local clock, so the two can disagree.
    // Clamping keeps the day within the era, and does so before the value is narrowed to int.
    mEraDay = static_cast<int>(std::clamp<std::int64_t>(dayOfEra, 0, Utils::ERA_DAYS - 1));
    // Must follow the reading of the world name, which isPTR looks at. A world named "PTR1" keeps
    // "II"; an unnamed one does too.
    if (mCountry == "II" && !mWorldName.empty() && !isPTR())
        mCountry = "EN";
}

std::string LumerdGameWorld::getSupportedLanguagesString() const {
    return join(mSupportedLanguages, ",");
}

// Goes by the beginning of the world name alone and minds upper and lower case. An empty name
// gives false.
bool LumerdGameWorld::isPTR() const {
    return mWorldName.starts_with("PTR") || mWorldName.starts_with("QA");
}

void LumerdGameWorld::dump() const {
    logDebug("country: {}\nid: {}\nname: {}\nurl: {}\nstatus: {}\nstart: {}\nplayers: {}\nonline: {}\nlanguages: {}\n"
             "maintenance: {}\nera: {}",
             mCountry, mId, mName, mUrl, mStatus, mStartDateInSeconds, mAvatarCount, mPlayerOnline,
             getSupportedLanguagesString(), mOnlineStatus, mEra);
}

// Two recommended worlds count as equal, so a stable sort leaves them in their earlier order.
bool LumerdGameWorld::sortByRecommendation(const Ref<LumerdGameWorld>& a, const Ref<LumerdGameWorld>& b) {
    return a->mIsRecommended && !b->mIsRecommended;
}

bool LumerdGameWorld::sortByEra(const Ref<LumerdGameWorld>& a, const Ref<LumerdGameWorld>& b) {
    return a->mEra < b->mEra;
}

// The day only decides within the same era: era 1, day 5 comes before era 2, day 0.
bool LumerdGameWorld::sortByEraAndDay(const Ref<LumerdGameWorld>& a, const Ref<LumerdGameWorld>& b) {
    return std::pair(a->mEra, a->mEraDay) < std::pair(b->mEra, b->mEraDay);
}

// The avatar's id is read here and again by the base class. A last login that is not a number of
// at least 1e11 is stored as none.
LumerdAvailableGameWorld::LumerdAvailableGameWorld(const Value& data)
    : LumerdGameWorld(data), mAvatarIdentifier(data["avatarId"].toString()), mAvatarName(data["avatarName"].toString()),
      mAvatarLastLogin(dateTimeMs(data["avatarLastLogin"])) {}

// A world without a known login counts as 0 and so comes before all worlds that have one.
bool LumerdAvailableGameWorld::sortByLastLogin(const Ref<LumerdAvailableGameWorld>& a,
                                               const Ref<LumerdAvailableGameWorld>& b) {
    return a->getAvatarLastLoginTime() < b->getAvatarLastLoginTime();
}
