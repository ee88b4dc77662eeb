#include "tutorial/steps/TutorialStepsManager.h"

#include "tables/TableDocuments.h"

void TutorialStepsManager::init(const Value&, const Callback<>&) {
    Add(STEPS_KEY, tableDocument("tutorial_steps"));
}

Value TutorialStepsManager::getTutorialSteps() const {
    const Value steps = Get(STEPS_KEY);
    return steps.isList() ? steps : Value::record();
}

Value TutorialStepsManager::getTutorialStep(int id) const {
    const Value steps = Get(STEPS_KEY);
    if (!steps.isList())
        return Value::record();
    if (id == -1)
        return steps;
    return id >= 0 && id < steps.size() ? steps[id] : Value::record();
}
