#pragma once

#include "system/basic/RootObject.h"

#include <map>

/// A paint scheme of an engine.
struct TrainSkin {
    int skinID = 0;
    /// The gold that unlocks it; 0 for a free one.
    int adjustedPrice = 0;
};

/// The skins released in this world, and those the player holds.
class SkinController final : public RootObject {
public:
    /// By engine id, then by skin id.
    using UserSkins = std::map<int, std::map<int, TrainSkin>>;

    /// Calls back once the released skins are there.
    void init(const Value& data = {}, const Callback<>& callback = {});
    void updateSkins(const Callback<>& callback = {});
    void updateAllBoughtSkins(const Callback<>& callback = {});

    /// Adds a list of the server's records to what the player holds.
    void setUserSkins(const Value& skins);
    /// Null is ignored, so the result of `getSkinData` can be passed on.
    void addUserSkin(const TrainSkin* skin);
    const UserSkins& getUserSkins() const { return mUserSkins; }
    bool hasTrainSkin(int skinID) const;
    bool hasAllTrainSkins() const;

    /// The released and the held skins of an engine, by rising id.
    std::vector<TrainSkin> getSkinsByTrainID(int trainID) const;
    /// Null for a skin that is not released. Not to be kept.
    const TrainSkin* getSkinData(int skinID) const;
    const std::vector<TrainSkin>& getAvailableTrainSkins() const { return mAvailableSkinsArray; }

    void dispose() override;

private:
    void setReleasedSkins(const Value& skins);

    std::vector<TrainSkin> mAvailableSkinsArray;
    UserSkins mUserSkins;
};
