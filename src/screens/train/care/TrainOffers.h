#pragma once

#include "base/Callback.h"

class Train;

/// The questions that precede an action on one train, wherever it is offered. The caller sends what was confirmed.
namespace TrainOffers {

/// In gold; 0 while the player holds a coupon for it.
int boostPrice();
int mechanicPrice();
/// Text ids, which say whether it is started or extended.
const char* boostLabel(const Train& train);
const char* mechanicLabel(const Train& train);
/// It waits at a stop of its schedule.
bool canBeDispatched(const Train& train);

void offerBoost(const Train& train, const Callback<int>& onConfirmed);
void offerMechanic(const Callback<int>& onConfirmed);
void offerDispatch(int price, const Callback<int>& onConfirmed);
void offerSale(const Train& train, const Callback<>& onConfirmed);

} // namespace TrainOffers
