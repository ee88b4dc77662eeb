#pragma once

#include "system/basic/data/DataManager.h"

/// Holds the tutorial's step table, compiled in from content/tables/tutorial_steps.json. A step's id is its
/// position in the table.
class TutorialStepsManager final : public DataManager {
public:
    static constexpr const char* STEPS_KEY = "const_tutorial_steps";

    /// Parses the table; the arguments are not used and nothing is called back.
    void init(const Value& data = {}, const Callback<>& onReady = {});

    /// The whole table, or an empty record when none is stored.
    Value getTutorialSteps() const;
    /// The row of that id, or an empty record; -1 gives the whole table.
    Value getTutorialStep(int id = -1) const;
};
