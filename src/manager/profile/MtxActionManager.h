#pragma once

#include <string>

/// The numbers of what gold can buy. `AccountManager` has those of the shop's offers.
namespace MtxActions {
// In the gold dialog, these two stand for the premium accounts of the same number.
inline constexpr int PLUS_ACCOUNT = 0;
inline constexpr int SCIENTIST_ACCOUNT = 1;

inline constexpr int BUILDING_FINISH = 2;
inline constexpr int SECOND_BUILDING = 3;
inline constexpr int LICENCE_FAKE = 4;
inline constexpr int LOTTERY = 5;
inline constexpr int RAIL_FINISH = 6;
inline constexpr int STARTER_PACK = 7;
inline constexpr int TRAIN_BOOST = 8;
inline constexpr int TRAIN_BUY_NEXT = 9;
inline constexpr int TRAIN_MAINTENANCE_ALL = 10;
inline constexpr int TRAIN_MECHANIC = 11;
inline constexpr int TRAIN_CANCEL_WAIT = 12;
inline constexpr int SKIN = 13;
inline constexpr int SCIENTIST = 14;
inline constexpr int TENDERING_ACCEPT = 15;
inline constexpr int PERSONALITY_SLOT = 16;
inline constexpr int AVATAR_ITEM = 17;
inline constexpr int PLUS = 18;
inline constexpr int LOTTERY_THREE = 19;
inline constexpr int CHANGE_NAME = 20;
} // namespace MtxActions

/// The gold price and the caption of each of the `MtxActions`.
class MtxActionManager final {
public:
    MtxActionManager() = delete;

    /// 0 for an action that is priced elsewhere. With `checkBonus`, less a running discount.
    static int getActionCosts(int actionType, bool checkBonus = true);
    /// What is left of any price when the running discount for that action is taken off.
    static int discounted(int price, int actionType);
    /// The action's entry in "const_payment_costs", or empty.
    static std::string getPaymentCostNameByType(int actionType);
    /// A text id, or empty.
    static std::string getActionTypeName(int actionType);
};
