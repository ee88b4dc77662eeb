/*
 * Serves the tutorial's step table by row position. `init` stores the parsed document under
 * `STEPS_KEY`, and the two getters read it from there, so they find no rows until it is stored.
 * The static lookups between names and ids read the document itself and need no `init`.
 */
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
    // Must come before the range check, which would answer -1 with an empty record.
    if (id == -1)
        return steps;
    return id >= 0 && id < steps.size() ? steps[id] : Value::record();
}

int TutorialStepsManager::stepNamed(std::string_view name) {
    const ValueList steps = tableDocument("tutorial_steps").items();
    for (std::size_t id = 0; id < steps.size(); ++id)
        if (steps[id]["name"].toString() == name)
            return static_cast<int>(id);
    return -1;
}

std::string TutorialStepsManager::stepName(int id) {
    const ValueList steps = tableDocument("tutorial_steps").items();
    return id >= 0 && id < std::ssize(steps) ? steps[id]["name"].toString() : std::string();
}
