#pragma once

#include "system/basic/data/DataManager.h"

#include <string>
#include <string_view>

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

    /// The id of the row whose "name" is that, or -1 when none is. Every row carries a name for the journeys and
    /// tests that wait for or walk to a step; the program itself acts on steps through `TutorialStepIds`.
    static int stepNamed(std::string_view name);
    /// The "name" of the row of that id; empty when there is no such row.
    static std::string stepName(int id);
};
