/*
 * Works out which purchase is offered, what stands in its way and how many engines the stepper
 * allows, using only the fields of the struct.
 */
#include "screens/train/buy/EnginePurchase.h"

#include "base/Numbers.h"

#include <algorithm>

EnginePurchase::Offer EnginePurchase::offer() const {
    if (isBonusTrain)
        return Offer::BONUS_ENGINE;
    if (!isOwned)
        return Offer::SKIN;
    return !isResearched && isPreviousResearched ? Offer::AHEAD_OF_RESEARCH : Offer::FOR_MONEY;
}

EnginePurchase::Obstacle EnginePurchase::obstacle() const {
    if (isBonusTrain && era > currentEra)
        return Obstacle::BONUS_ENGINE_TOO_EARLY;
    if (isBonusTrain)
        return isOwned ? Obstacle::BONUS_ENGINE_OWNED : Obstacle::NONE;
    // An unowned skin is sold on its own, so research, room and money below do not matter.
    if (!isOwned)
        return Obstacle::NONE;
    if (!isResearched && (!isPreviousResearched || era > currentEra))
        return Obstacle::RESEARCH;
    if (depotRoom < slots * amount)
        return Obstacle::ENGINE_HOUSE_FULL;
    if (!isPassengerTrain && freeSlots < slots * amount)
        return Obstacle::NO_FREE_SLOT;
    if (isPassengerTrain && passengerRoom < amount)
        return Obstacle::PASSENGER_LIMIT;
    return price > money ? Obstacle::MONEY : Obstacle::NONE;
}

int EnginePurchase::amountLimit() const {
    if (isBonusTrain)
        return 1;
    // A goods engine with 7 free slots, 6 places in the depot and 2 slots each gets 3; negative
    // room still gives 1.
    const double room = std::min({freeSlots, depotRoom, isPassengerTrain ? passengerRoom : depotRoom});
    return toInt32(roundHalfUp(std::max(1.0, room / std::max(1, slots))));
}
