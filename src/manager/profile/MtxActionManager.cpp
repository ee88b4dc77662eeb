/*
 * Prices what gold can buy: an action number is looked up in one fixed table, which gives the key
 * of its price and the id of its caption. The price itself is read from the "const_payment_costs"
 * property at the moment of the call, so nothing is cached here. On request a running
 * CHEAP_MTX_PAYMENT event then takes its percentage off. No state is kept, and the core's property
 * manager must exist before a price is asked for.
 */
#include "manager/profile/MtxActionManager.h"

#include "base/Numbers.h"
#include "enums/vestrel/EventType.h"
#include "manager/core/Core.h"
#include "manager/event/EventManager.h"
#include "manager/properties/IPropertyManager.h"

#include <algorithm>

namespace {

struct GoldAction {
    int type = 0;
    const char* costName = "";
    const char* caption = "";
};

constexpr GoldAction GOLD_ACTIONS[] = {
    {MtxActions::BUILDING_FINISH, "building_finish", "IDS_PROMOTION_FINISH_BUILDING"},
    {MtxActions::SECOND_BUILDING, "building_two_simultaneously", "IDS_PROMOTION_TWO_BUILDINGS"},
    {MtxActions::LICENCE_FAKE, "licence_fake", "IDS_FAKE_LICENCE"},
    {MtxActions::LOTTERY, "lottery", "IDS_PROMOTION_LOTTERY"},
    {MtxActions::RAIL_FINISH, "rail_finish", "IDS_NEW_TRACKS"},
    {MtxActions::STARTER_PACK, "starter_pack", "IDS_STARTER_PACK"},
    {MtxActions::TRAIN_BOOST, "train_boost", "IDS_MESSAGE_CAPTION_BOOST_TRAIN"},
    {MtxActions::TRAIN_BUY_NEXT, "train_buy_next", "IDS_PROMOTION_BUY_NEXT_TRAIN"},
    {MtxActions::TRAIN_MAINTENANCE_ALL, "train_maintenance_all", "IDS_MAINTENANCE_ALL"},
    {MtxActions::TRAIN_MECHANIC, "train_mechanic", "IDS_BUY_MECHANIC"},
    {MtxActions::TRAIN_CANCEL_WAIT, "train_cancel_wait", "IDS_CANCEL_WAIT"},
    {MtxActions::SKIN, "", "IDS_SKINS"},
    {MtxActions::SCIENTIST, "", "IDS_HIRE_SCIENTIST"},
    {MtxActions::TENDERING_ACCEPT, "tendering_accept", "IDS_MESSAGE_CAPTION_ASSIGN_BID"},
    {MtxActions::PERSONALITY_SLOT, "personality_slot", "IDS_PROMOTION_PERSONALITY_SLOT"},
    {MtxActions::AVATAR_ITEM, "", "IDS_PROMOTION_AVATAR_ITEMS"},
    {MtxActions::PLUS, "", "IDS_PLUS_ACCOUNT"},
    {MtxActions::LOTTERY_THREE, "lottery_three", ""},
    {MtxActions::CHANGE_NAME, "change_name", "IDS_CHANGE_NAME"},
};

// A number without a row, such as PLUS_ACCOUNT, gives a blank GoldAction instead of an error. Its
// type is then 0, which says nothing about the number asked for.
GoldAction goldAction(int type) {
    const auto* found = std::ranges::find(GOLD_ACTIONS, type, &GoldAction::type);
    return found == std::end(GOLD_ACTIONS) ? GoldAction{} : *found;
}

int discountPercent(int actionType) {
    const auto events = core()->eventManager();
    if (!events || !events->isEvent(EventType::CHEAP_MTX_PAYMENT))
        return 0;
    return events->getEventDataByType(EventType::CHEAP_MTX_PAYMENT)->getEffect(actionType);
}

} // namespace

int MtxActionManager::getActionCosts(int actionType, bool checkBonus) {
    const Value prices = core()->propertyManager()->getProperty("const_payment_costs");
    const int price = prices[goldAction(actionType).costName].toInt();
    return checkBonus ? discounted(price, actionType) : price;
}

// Dividing by 100.0 keeps the fraction until the final conversion. A price of 80 with 25 percent
// off is 80 - 20 = 60; without an event the percentage is 0 and the price stays as it is.
int MtxActionManager::discounted(int price, int actionType) {
    return toInt32(price - price * discountPercent(actionType) / 100.0);
}

std::string MtxActionManager::getPaymentCostNameByType(int actionType) {
    return goldAction(actionType).costName;
}

std::string MtxActionManager::getActionTypeName(int actionType) {
    return goldAction(actionType).caption;
}
