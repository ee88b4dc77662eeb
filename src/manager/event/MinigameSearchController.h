#pragma once

#include "manager/event/MinigameSearchModel.h"
#include "system/basic/RootObject.h"

class MinigameSearchManager;
struct GameModel;

/// The world's search games, one for each season: the presents on the map, the prizes that finds unlock, and the
/// calls that report finds and redemptions. It loads once, after the first poll of the world's events.
class MinigameSearchController final : public RootObject {
public:
    using Games = std::vector<Ref<MinigameSearchModel>>;

    void findObject(const Ref<MinigameSearchObjectModel>& object, const Callback<>& callback = {});
    void redeemObject(const Ref<MinigameSearchRewardModel>& prize, const Callback<>& callback = {});

    /// Null while there is none.
    Ref<MinigameSearchModel> getModelByType(int type) const;
    bool isMinigameActive(int type) const;
    /// In no particular order.
    Games getActiveMinigames(bool checkMinigameConditions = true) const;
    /// Begins the Christmas game when the advent calendar's last door opens.
    void handleCoreEvent(const GameModel& model);

    void dispose() override;

private:
    void onCreate() override;
    void setUp();
    void onGames(const std::vector<MinigameSearchGameRecord>& records, const Callback<>& onReady);
    void onFound(const Ref<MinigameSearchObjectModel>& object, const Callback<>& callback);
    void onRedeemed(const Ref<MinigameSearchRewardModel>& prize, const Callback<>& callback);

    Ref<MinigameSearchManager> mManager;
    Ref<ObjectPool<MinigameSearchModel, MinigameSearchGameRecord>> mGames;
};
