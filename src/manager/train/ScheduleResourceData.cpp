/*
 * Keeps the load and unload of each good at one stop and nets them as changes are merged in. Goods
 * pass through a signed amount, so at least one side of their entry is zero, while `addPassengers`
 * works on the two sides separately and can fill both.
 */
#include "manager/train/ScheduleResourceData.h"

#include "enums/vestrel/ResourceIDs.h"

#include <algorithm>

void ScheduleResourceData::addResource(int good, int amount) {
    // With 3 waggons loading, adding -5 leaves 2 to unload.
    setResource(good, getResource(good) + amount);
}

void ScheduleResourceData::addPassengers(int amount, bool loadAndUnload) {
    ScheduleRow::Transfer& passengers = mResources[ResourceIDs::PASSENGERS];
    // This case overwrites earlier amounts, while the other two change one side and leave the
    // other alone.
    if (loadAndUnload)
        passengers = {amount, amount};
    else if (amount > 0)
        passengers.load += amount;
    else
        passengers.unload -= amount;
}

void ScheduleResourceData::setResource(int good, int amount) {
    mResources[good] = {std::max(amount, 0), std::max(-amount, 0)};
}

int ScheduleResourceData::getResource(int good) const {
    const ScheduleRow::Transfer transfer = transferOf(good);
    return transfer.load - transfer.unload;
}

void ScheduleResourceData::joinObject(const Resources& resources) {
    for (const auto& [good, transfer] : resources) {
        // Equal sides mean an exchange of passengers, which a signed difference of 0 would lose.
        if (good != ResourceIDs::PASSENGERS)
            addResource(good, transfer.load - transfer.unload);
        else if (transfer.load == transfer.unload)
            addPassengers(transfer.load, true);
        else
            addPassengers(transfer.load - transfer.unload);
    }
}

int ScheduleResourceData::getCurrentOverallLoad() const {
    int sum = 0;
    for (const auto& [good, transfer] : mResources)
        sum += std::max(transfer.load, 0);
    return sum;
}

int ScheduleResourceData::getCurrentOverallUnload() const {
    int sum = 0;
    for (const auto& [good, amount] : getUnloadedRessources())
        sum -= amount;
    return sum;
}

GoodAmounts ScheduleResourceData::getUnloadedRessources() const {
    GoodAmounts unloaded;
    for (const auto& [good, transfer] : mResources) {
        if (transfer.unload > 0)
            unloaded[good] = transfer.unload;
    }
    return unloaded;
}

ScheduleRow::Transfer ScheduleResourceData::transferOf(int good) const {
    const auto found = mResources.find(good);
    return found == mResources.end() ? ScheduleRow::Transfer() : found->second;
}

bool ScheduleResourceData::hasBusiness() const {
    // A passenger entry counts even when both sides are zero, and `addPassengers` creates one even
    // for an amount of 0.
    return mResources.contains(ResourceIDs::PASSENGERS) || getCurrentOverallLoad() > 0 || getCurrentOverallUnload() < 0;
}
