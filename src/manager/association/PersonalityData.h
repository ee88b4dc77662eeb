#pragma once

#include "system/basic/RootObject.h"

/// A kind of worker, as "const_personalities" describes it.
class PersonalityData : public RootObject {
public:
    explicit PersonalityData(int personalityID);

    int getPersonalityID() const { return mPersonalityID; }
    /// One of `PersonalityTypes`.
    int getType() const { return mType; }
    /// The goods or the resource that the effect is about; a second use of 0 is none.
    int getUse1() const { return mUse1; }
    int getUse2() const { return mUse2; }
    double getEffect() const { return mEffect; }

    std::string getName() const;
    std::string getEffectName() const;
    /// The size of the effect, as the player reads it.
    std::string getEffectUnit() const;

private:
    int mPersonalityID;
    int mType;
    int mUse1;
    int mUse2;
    double mEffect;
};
