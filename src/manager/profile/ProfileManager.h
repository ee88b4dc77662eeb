#pragma once

#include "manager/profile/AbstractProfileManager.h"
#include "system/network/DataObject.h"

struct GameModel;

/// Loads the player's profile, follows the resources that every answer reports, and carries the profile's server
/// calls. A call that fails runs no callback.
class ProfileManager final : public AbstractProfileManager {
public:
    static constexpr int MIN_NAME_CHARS = 3;
    static constexpr int MAX_NAME_CHARS = 16;
    /// On the profile, after every full answer.
    static constexpr const char* UPDATE_EVENT = "_kvProfileUpdate";
    /// On the profile, after `update`.
    static constexpr const char* UPDATE_RESOURCE_EVENT = "_kvProfileResourceUpdate";

    /// Lets a player without an avatar make one, and calls its argument once that is registered.
    using AvatarCreation = Callback<const Callback<>&>;

    /// Before `init`.
    void setAvatarCreation(const AvatarCreation& creation) { mAvatarCreation = creation; }
    /// `onReady` sees the profile record, but not yet the resources.
    void init(const Value& data = {}, const Callback<>& onReady = {});
    /// Fetches the full profile again.
    void update(const Callback<>& onUpdated = {});
    /// Merges the model's "resources": amounts by id, and perhaps the "interfaceName" and "functionName" of the cause.
    void updateProfile(const GameModel& model);
    /// Also true when `resources` holds no money.
    bool hasMoneyChanged(const Value& resources) const;

    int getPlayerLevel() const;
    int getLotteryLevelByPlayerLevel() const;
    /// 0 when no level follows.
    int getPrestigeForNextLotteryLevel() const;
    bool isStartPackageAvailable() const;

    int getMTXTransferable() const;
    void setLastJoinedCorporation(int secondsAgo);
    /// The place in the ranking, from 0.
    void setPosition(int position);
    /// The player's id in the analytics.
    const std::string& swrveId() const { return mSwrveId; }

    void getEfficiency(const ServerCallback& onSuccess, const ServerCallback& onFail = {});
    /// Gives a record of bonus data by id, or none when no bonus waits.
    void getRegistrationBonus(const Callback<const Value&>& callback);
    void getNewsletterSettings(const ServerCallback& callback = {});
    void setNewsletterSettings(const Value& settings, const ServerCallback& callback = {});
    /// Ends in `EVENT_INVITE_BONI_UPDATE`, whose "data" is a boxed `DataObject`.
    void getInviteBoni();
    /// [bonus id, id of the invited account]
    void setInviteBonus(const ValueList& params);
    // These three take [bonus id].
    void useRegistrationBonus(const ValueList& params, const Callback<>& onUsed = {});
    void useLoginBonus(const ValueList& params, const Callback<>& onUsed = {});
    void useExtraBonus(const ValueList& params, const Callback<>& onUsed = {});
    // These two take [code].
    void paymentCheckCoupon(const ValueList& params, const ServerCallback& callback = {});
    void paymentUseCoupon(const ValueList& params, const ServerCallback& callback = {});

private:
    void onOwnCard(VCard& card);
    void onInitialProfile(const DataObject& answer);
    void onAvatarCreated(const Value& profile);
    void start(const Value& profile);
    void onFailed(const DataObject& answer);
    void storeResources();
    void announceFreeTicket();
    void followLotteryLevel();
    void usePayment(std::string_view function, const ValueList& params, const Callback<>& onUsed);

    AvatarCreation mAvatarCreation;
    Callback<> mOnReady;
    std::string mSwrveId;
};
