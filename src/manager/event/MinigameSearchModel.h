#pragma once

#include "base/Value.h"
#include "manager/objectPool/AbstractModel.h"
#include "manager/objectPool/ObjectPool.h"

#include <map>
#include <vector>

/// A prize of a search game as the data file gives it.
struct MinigamePrize {
    /// A kind of `AdventCalPrizeData`.
    std::string name;
    std::vector<Value> values;
};

/// By game type, each in prize order.
using MinigamePrizeLists = std::map<int, std::vector<MinigamePrize>>;

/// The prizes of the data file. A prize applies its actions in turn: an avatar item adds its id, any other action
/// sets name and value.
MinigamePrizeLists minigamePrizeLists(const Value& file);

/// A hiding place as the event and the server's state describe it.
struct MinigameHidingPlace {
    std::string locationID;
    bool found = false;
    bool special = false;
    /// Column and row on the map.
    int column = 0;
    int row = 0;
};

/// What a game is made from.
struct MinigameSearchGameRecord {
    int type = 0;
    std::vector<MinigameHidingPlace> places;
    /// The prize positions, from 1, that are found and not redeemed.
    std::vector<int> toRedeem;
    std::vector<MinigamePrize> prizes;
    /// In tiles.
    int mapWidth = 0;
    int mapHeight = 0;
};

/// The map pixel of a hiding place; places beyond the map's right and lower margins are drawn at them.
Point presentPosition(int column, int row, int mapWidth, int mapHeight);

/// A present hidden on the map.
class MinigameSearchObjectModel final : public AbstractModel {
public:
    MinigameSearchObjectModel(int type, const MinigameHidingPlace& place, int mapWidth, int mapHeight);

    const std::string& locationID() const { return id(); }

    /// Of the game that it belongs to.
    const int type;
    bool found;
    /// The last hiding place of the game.
    const bool special;
    /// Map pixels.
    const int x;
    const int y;
};

/// A prize of a search game, unlocked by a find.
class MinigameSearchRewardModel final : public AbstractModel {
public:
    MinigameSearchRewardModel(int type, int position, const MinigamePrize& prize);

    const std::string name;
    /// The first of its values.
    const int amount;
    /// 1 for the first.
    const int position;
    const int type;
    bool found = false;
    bool redeemed = false;
};

/// One season's search game: its presents, its prizes and how far the player has come.
class MinigameSearchModel final : public AbstractModel {
public:
    explicit MinigameSearchModel(const MinigameSearchGameRecord& record);

    const std::vector<Ref<MinigameSearchObjectModel>>& objects() const { return mObjects; }
    const std::vector<Ref<MinigameSearchRewardModel>>& rewards() const { return mRewards; }
    int type() const { return mType; }
    int amountFound() const { return mAmountFound; }
    int amountRedeemed() const { return mAmountRedeemed; }
    int amountTotal() const { return static_cast<int>(mRewards.size()); }

    /// The k-th find unlocks the k-th prize, whichever present it was.
    void find(const Ref<MinigameSearchObjectModel>& object);
    void redeem(const Ref<MinigameSearchRewardModel>& prize);
    /// The presents still hidden. The special one is among them only once all prizes but one are unlocked.
    std::vector<Ref<MinigameSearchObjectModel>> remainingObjects() const;
    /// While prizes are left to redeem, and, with `checkConditions`, the season's game has begun.
    bool isActive(bool checkConditions = true) const;

    void dispose() override;

private:
    int mType;
    std::vector<Ref<MinigameSearchObjectModel>> mObjects;
    std::vector<Ref<MinigameSearchRewardModel>> mRewards;
    int mAmountFound = 0;
    int mAmountRedeemed = 0;
};

class MinigameSearchFactory final : public IPoolObjectFactory<MinigameSearchModel, MinigameSearchGameRecord> {
public:
    Ref<MinigameSearchModel> createObject(const std::string& id, const MinigameSearchGameRecord& record) override;
};
