#pragma once

#include "manager/objectPool/ObjectPool.h"
#include "tutorial/steps/TutorialStep.h"

/// Makes the step records of the step machine's pool from the rows of the step table.
class TutorialStepFactory final : public IPoolObjectFactory<TutorialStep> {
public:
    Ref<TutorialStep> createObject(const std::string& id, const Value& row) override {
        return make<TutorialStep>(id, row);
    }
};
