/*
 * Holds what the lobby says about a game world, with a second class for worlds where the account
 * has an avatar. Records are filled once from a Value and then read through getters; of the stored
 * fields, only the avatar's id can be changed later. Status and maintenance are kept as the
 * lobby's own text, while age and era day are worked out in the constructor. The static
 * comparisons take references to two records and read their fields directly.
 */
#pragma once

#include "base/Value.h"

#include <optional>

/// One game world as the lobby describes it.
class LumerdGameWorld : public Object {
public:
    // The getter returns the lobby's text unchanged, so compare it by content with these
    // constants, not by pointer.
    static constexpr const char* STATUS_ACTIVE = "active";
    static constexpr const char* STATUS_FINISHED = "finished";
    static constexpr const char* STATUS_CLOSED = "closed";
    static constexpr const char* STATUS_SETUP = "setup";

    explicit LumerdGameWorld(const Value& data);

    const std::string& getCountry() const { return mCountry; }
    const std::string& getId() const { return mId; }
    const std::string& getInstanceId() const { return mInstanceId; }
    const std::string& getName() const { return mName; }
    /// The name to show.
    const std::string& getWorldName() const { return mWorldName; }
    const std::string& getUrl() const { return mUrl; }
    const std::string& getStatus() const { return mStatus; }
    /// Seconds since 1970.
    std::int64_t getStartDate() const { return mStartDateInSeconds; }
    /// Seconds from the world's start to the making of this record.
    std::int64_t getAge() const { return mAge; }
    int getAvatarCount() const { return mAvatarCount; }
    int getPlayerOnline() const { return mPlayerOnline; }
    const std::vector<std::string>& getSupportedLanguages() const { return mSupportedLanguages; }
    // Joins the tags with commas into a new string on each call.
    std::string getSupportedLanguagesString() const;
    /// As the lobby words it; see `isOpen`.
    const std::string& isInMaintenance() const { return mOnlineStatus; }
    // Only the exact text "false" counts as open. An empty text, as well as any other wording,
    // counts as not open.
    bool isOpen() const { return mOnlineStatus == "false"; }
    /// From 1.
    int getEra() const { return mEra; }
    /// From 0.
    int getEraDay() const { return mEraDay; }
    const std::string& getMap() const { return mMap; }
    const std::string& getAvatarID() const { return mAvatarID; }
    // Changes only the base record's id. The identifier that LumerdAvailableGameWorld keeps stays
    // as it was read.
    void setAvatarID(std::string id) { mAvatarID = std::move(id); }
    const std::string& getServerAge() const { return mServerAge; }
    bool isRecommended() const { return mIsRecommended; }
    /// Whether this is a public test world.
    bool isPTR() const;
    void dump() const;

    // Strict weak orders, for `std::stable_sort`.
    static bool sortByRecommendation(const Ref<LumerdGameWorld>& a, const Ref<LumerdGameWorld>& b);
    // Lower eras come first; worlds of the same era count as equal.
    static bool sortByEra(const Ref<LumerdGameWorld>& a, const Ref<LumerdGameWorld>& b);
    static bool sortByEraAndDay(const Ref<LumerdGameWorld>& a, const Ref<LumerdGameWorld>& b);

private:
    std::string mCountry;
    // Falls back to the lobby's "instanceId" when there is no "gameWorldId", so it can equal
    // mInstanceId.
    std::string mId;
    std::string mName;
    std::string mWorldName;
    std::string mUrl;
    std::string mStatus;
    // Already converted to seconds, whichever unit the lobby used.
    std::int64_t mStartDateInSeconds = 0;
    int mAvatarCount = 0;
    int mPlayerOnline = 0;
    std::vector<std::string> mSupportedLanguages;
    std::string mOnlineStatus;
    int mEra = 0;
    // Lies between 0 and Utils::ERA_DAYS - 1, even when the era and the start date contradict each
    // other.
    int mEraDay = 0;
    std::string mMap;
    std::string mAvatarID;
    std::string mServerAge;
    // Never negative. It does not grow while the record is kept.
    std::int64_t mAge = 0;
    bool mIsRecommended = false;
    // Read from "instanceId" alone, with no second name to fall back on.
    std::string mInstanceId;
};

/// A world on which the account has an avatar.
class LumerdAvailableGameWorld final : public LumerdGameWorld {
public:
    explicit LumerdAvailableGameWorld(const Value& data);

    const std::string& getAvatarIdentifier() const { return mAvatarIdentifier; }
    const std::string& getAvatarName() const { return mAvatarName; }
    /// Milliseconds since 1970.
    std::optional<std::int64_t> getAvatarLastLogin() const { return mAvatarLastLogin; }
    // Gives 0 for an unknown login, which cannot be mistaken for a stored one, since those are at
    // least 1e11.
    std::int64_t getAvatarLastLoginTime() const { return mAvatarLastLogin.value_or(0); }

    /// The longest unplayed comes first.
    static bool sortByLastLogin(const Ref<LumerdAvailableGameWorld>& a, const Ref<LumerdAvailableGameWorld>& b);

private:
    std::string mAvatarIdentifier;
    std::string mAvatarName;
    // Empty when the lobby sent no usable date-time.
    std::optional<std::int64_t> mAvatarLastLogin;
};
