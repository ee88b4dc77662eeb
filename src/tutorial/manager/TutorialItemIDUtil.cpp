/*
 * Cuts decimal item ids into type, era and train digits, and uses them to find an item's static
 * data or the era it can be transported in. Lookups ask for the existing core on each call and
 * fall back quietly when there is none.
 */
#include "tutorial/manager/TutorialItemIDUtil.h"

#include "base/Numbers.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/ItemIDUtil.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"

#include <cmath>

namespace {

/// The digits of `id / unit` below `modulus`, the quotient taken as a real number and cut only at the end.
int digitsOf(int id, double unit, double modulus, int offset = 0) {
    return toInt32(std::fmod(id / unit, modulus) - offset);
}

} // namespace

int TutorialItemIDUtil::getType(int id) {
    return digitsOf(id, 100000, 10);
}

// Eras count from 0: 210102 / 10000 is 21.0102, modulo 10 leaves 1.0102, and less 1 it is cut to
// 0.
int TutorialItemIDUtil::getEra(int id) {
    return digitsOf(id, 10000, 10, 1);
}

// For 110100 the quotient is 1101, and modulo 100 that gives train 1.
int TutorialItemIDUtil::getTrain(int id) {
    return digitsOf(id, 100, 100);
}

Value TutorialItemIDUtil::getConstData(int id) {
    const Ref<TutorialCore> core = TutorialCore::existing();
    if (!core || !core->propertyManager())
        return {};
    switch (getType(id)) {
    case ITEM_TYPE_TRAIN:
    case ITEM_TYPE_BONUS:
    case ITEM_TYPE_TECH:
    case ITEM_TYPE_PERSONTRANSPORT_TECH:
        return ItemIDUtil::getConstData(*core->propertyManager(), id);
    default:
        return Value(nullptr);
    }
}

bool TutorialItemIDUtil::isCouplingForEraResearched(int era) {
    const Ref<TutorialCore> core = TutorialCore::existing();
    return core && core->tutorialAccount() && core->tutorialAccount()->isTechResearched(getCouplingID(era));
}

// With its era's coupling researched, an item of era 0 yields 1. Only that one coupling is
// checked, so the result is never more than one era ahead.
int TutorialItemIDUtil::getTransportableEra(int id) {
    const int era = getEra(id);
    return isCouplingForEraResearched(era) ? era + 1 : era;
}
