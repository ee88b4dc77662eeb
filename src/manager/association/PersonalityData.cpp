/*
 * Copies one row of the property table into fields at construction and derives the displayed texts
 * from them on request.
 */
#include "manager/association/PersonalityData.h"

#include "base/Numbers.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "enums/vestrel/ResourceTypes.h"
#include "manager/core/Core.h"
#include "manager/properties/IPropertyManager.h"
#include "system/lang/Locale.h"

#include <cmath>

PersonalityData::PersonalityData(int personalityID) : mPersonalityID(personalityID) {
    // Ids start at 1 and rows at 0, so id 3 reads row 2.
    const Value row = core()->propertyManager()->getProperty("const_personalities")[personalityID - 1.0];
    mType = row["type"].toInt();
    mUse1 = row["use1"].toInt();
    mUse2 = row["use2"].toInt();
    mEffect = row["effect"].toDouble();
}

std::string PersonalityData::getName() const {
    return Locale::translate("IDS_PERSONALITY_NAME_" + std::to_string(mPersonalityID));
}

std::string PersonalityData::getEffectName() const {
    return Locale::translate("IDS_PERSONALITY_EFFECT_" + std::to_string(mPersonalityID));
}

std::string PersonalityData::getEffectUnit() const {
    // The sign is dropped: an effect of -5 reads as 5.
    const double size = std::abs(mEffect);
    switch (mType) {
    case PersonalityTypes::ACCELERATION:
        return Locale::speed(size);
    case PersonalityTypes::DAILY_RESSOURCE_FOR_USER:
        return mUse1 == ResourceTypes::PAYMENT ? Locale::currency(size) : numberToText(size);
    case PersonalityTypes::GENERATE_RESEARCH_POINTS:
        return numberToText(size);
    default:
        // The remaining types from 0 up to `INVESTMENTS` are percentages; a type outside that
        // range gives an empty text.
        return mType >= 0 && mType <= PersonalityTypes::INVESTMENTS ? Locale::percentage(size) : "";
    }
}
