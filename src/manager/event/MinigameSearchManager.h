#pragma once

#include "manager/event/MinigameSearchModel.h"
#include "system/basic/RootObject.h"

/// Loads the search games' data file and what the player has found, and reports finds and redemptions.
class MinigameSearchManager final : public RootObject {
public:
    static constexpr const char* DATA_FILE = "minigame/miniGame.json";

    using GamesCallback = Callback<const std::vector<MinigameSearchGameRecord>&, const Callback<>&>;
    using FoundCallback = Callback<const Ref<MinigameSearchObjectModel>&, const Callback<>&>;
    using RedeemedCallback = Callback<const Ref<MinigameSearchRewardModel>&, const Callback<>&>;

    /// Calls back with a record for each search event, unless the file or the server's state cannot be had.
    void init(const GamesCallback& callback, const Callback<>& additionalCb = {});
    /// These call back on success only.
    void findObject(const Ref<MinigameSearchObjectModel>& object, const FoundCallback& callback,
                    const Callback<>& additionalCb = {});
    void redeemObject(const Ref<MinigameSearchRewardModel>& prize, const RedeemedCallback& callback,
                      const Callback<>& additionalCb = {});

private:
    void onFile(const std::string& contents, const GamesCallback& callback, const Callback<>& additionalCb);
};

/// A record for each search event, in their order, with the prizes of its type.
std::vector<MinigameSearchGameRecord> minigameRecords(const std::vector<Value>& events, const Value& state,
                                                      const MinigamePrizeLists& prizes, int mapWidth, int mapHeight);
