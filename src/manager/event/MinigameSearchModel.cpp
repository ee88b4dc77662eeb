/*
 * Turns the prize file and a game record into the state of a game: presents with map pixels,
 * prizes with their flags, and two counters. The constructor combines the prizes with the places
 * already found. From then on find and redeem move counters and flags together, and
 * remainingObjects and isActive work out their result from them on each call. The number of
 * prizes, not of presents, is the game's total.
 */
#include "manager/event/MinigameSearchModel.h"

#include "manager/core/Core.h"
#include "manager/event/AdventCalCtrl.h"
#include "manager/event/AdventCalPrizeData.h"
#include "manager/event/MinigameSearchConfig.h"

#include <algorithm>

namespace {

constexpr const char* ADD_AVATAR_ITEM = "Character.AddItem";
/// Hiding places are kept clear of the map's right and lower margins, in tiles.
constexpr int RIGHT_MARGIN = 30;
constexpr int LOWER_MARGIN = 70;
constexpr int COLUMN_WIDTH = 120;
constexpr int ROW_HEIGHT = 80;

// Two avatar actions with the ids 7 and 9 give the values {7, 9}, while any other action replaces
// the values gathered so far with its own single one.
MinigamePrize prizeOf(const Value& actions) {
    MinigamePrize prize;
    for (const Value& action : actions.items()) {
        const Value params = action["params"];
        if (action["func"] == Value(ADD_AVATAR_ITEM)) {
            prize.name = AdventCalPrizeData::AVATAR_ITEM;
            prize.values.push_back(params[0]);
        } else {
            prize.name = params[0].toString();
            prize.values = {params[1]};
        }
    }
    return prize;
}

/// The Christmas game begins with the last door of the advent calendar.
bool isLastDoorOpen() {
    const auto calendar = core()->adventCalendarCtrl();
    const auto model = calendar ? calendar->model() : nullptr;
    // Without a calendar there is no door to wait for, so the game is not held back. A calendar
    // that lacks the last day does hold it back.
    if (!model)
        return true;
    const auto lastDoor = model->getDay(AdventCalModel::LAST_DAY);
    return lastDoor && lastDoor->opened;
}

} // namespace

MinigamePrizeLists minigamePrizeLists(const Value& file) {
    MinigamePrizeLists lists;
    for (const auto& [key, prizes] : file.members()) {
        std::vector<MinigamePrize>& list = lists[Value(key).toInt()];
        // The prizes of a type may be a record or a list. In both cases their order alone decides
        // the positions; the keys of a record are ignored.
        if (prizes.isRecord()) {
            for (const auto& entry : prizes.members())
                list.push_back(prizeOf(entry.value));
        } else {
            for (const Value& actions : prizes.items())
                list.push_back(prizeOf(actions));
        }
    }
    return lists;
}

// Odd rows are shifted by half a column. Column 10, row 5 gives x = 120 * 10 + 60 = 1260 and y =
// 80 * 5 = 400. The shift follows the limited row: on a map 200 tiles high, row 131 becomes 130
// and is not shifted.
Point presentPosition(int column, int row, int mapWidth, int mapHeight) {
    const int x = std::min(column, mapWidth - RIGHT_MARGIN);
    const int y = std::min(row, mapHeight - LOWER_MARGIN);
    return {static_cast<double>(COLUMN_WIDTH * x + (y % 2 != 0 ? COLUMN_WIDTH / 2 : 0)),
            static_cast<double>(ROW_HEIGHT * y)};
}

MinigameSearchObjectModel::MinigameSearchObjectModel(int type, const MinigameHidingPlace& place, int mapWidth,
                                                     int mapHeight)
    : type(type), found(place.found), special(place.special),
      x(static_cast<int>(presentPosition(place.column, place.row, mapWidth, mapHeight).x)),
      y(static_cast<int>(presentPosition(place.column, place.row, mapWidth, mapHeight).y)) {
    // The location becomes the model's id, which locationID() returns and the server is told on a
    // find.
    setId(place.locationID);
}

MinigameSearchRewardModel::MinigameSearchRewardModel(int type, int position, const MinigamePrize& prize)
    : name(prize.name), amount(prize.values.empty() ? 0 : prize.values.front().toInt()), position(position),
      type(type) {}

// The places must be counted before the prizes are built, as the count decides which prizes are
// unlocked.
MinigameSearchModel::MinigameSearchModel(const MinigameSearchGameRecord& record) : mType(record.type) {
    for (const MinigameHidingPlace& place : record.places) {
        mObjects.push_back(make<MinigameSearchObjectModel>(mType, place, record.mapWidth, record.mapHeight));
        mAmountFound += place.found;
    }
    for (int position = 1; const MinigamePrize& prize : record.prizes) {
        const auto reward = mRewards.emplace_back(make<MinigameSearchRewardModel>(mType, position, prize));
        // Each unlocked prize is first taken as redeemed, and the loop below takes that back for
        // the open ones. With three finds and toRedeem holding 2, prizes 1 and 3 stay redeemed,
        // prize 2 is open and the redeemed count is 2.
        reward->found = reward->redeemed = position <= mAmountFound;
        ++position;
    }
    for (const int position : record.toRedeem) {
        // Positions start at 1, so those outside the prize list are ignored before they become an
        // index.
        if (position >= 1 && position <= amountTotal())
            mRewards[position - 1]->redeemed = false;
    }
    mAmountRedeemed = static_cast<int>(std::ranges::count(mRewards, true, &MinigameSearchRewardModel::redeemed));
}

// Each call counts, so a present must be passed only once. Finds beyond the number of prizes are
// counted but unlock nothing.
void MinigameSearchModel::find(const Ref<MinigameSearchObjectModel>& object) {
    ++mAmountFound;
    object->found = true;
    if (mAmountFound <= amountTotal())
        mRewards[mAmountFound - 1]->found = true;
}

void MinigameSearchModel::redeem(const Ref<MinigameSearchRewardModel>& prize) {
    ++mAmountRedeemed;
    prize->redeemed = true;
}

std::vector<Ref<MinigameSearchObjectModel>> MinigameSearchModel::remainingObjects() const {
    std::vector<Ref<MinigameSearchObjectModel>> remaining;
    // With 12 prizes the last present stays out of the list until 11 finds are counted.
    const bool showSpecial = mAmountFound >= amountTotal() - 1;
    for (const auto& object : mObjects) {
        if (!object->found && (showSpecial || object != mObjects.back()))
            remaining.push_back(object);
    }
    return remaining;
}

bool MinigameSearchModel::isActive(bool checkConditions) const {
    // A game without prizes ends here too, since 0 >= 0.
    if (mAmountRedeemed >= amountTotal())
        return false;
    return !checkConditions || mType != MinigameSearchConfig::MINIGAME_TYPE_CHRISTMAS || isLastDoorOpen();
}

void MinigameSearchModel::dispose() {
    for (const auto& object : mObjects)
        object->dispose();
    for (const auto& reward : mRewards)
        reward->dispose();
    mObjects.clear();
    mRewards.clear();
    AbstractModel::dispose();
}

Ref<MinigameSearchModel> MinigameSearchFactory::createObject(const std::string&,
                                                             const MinigameSearchGameRecord& record) {
    return make<MinigameSearchModel>(record);
}
