#pragma once

#include <string>
#include <vector>

/// The hints of the loading screen, and when each may be shown. The text of a hint is "IDS_HINT_" and its id.
class HintData final {
public:
    static constexpr int SCOPE_ALWAYS = 0;

    struct Range {
        int min = 1;
        int max = 100;
    };

    struct Hint {
        int ID = 0;
        std::vector<int> scope;
        /// Both count from 1.
        Range era;
        Range eraDay;
        bool conditional = false;
    };

    HintData() = delete;

    static const std::vector<Hint>& hints();
    static std::string ndigits(int number, int digits);

    // `era` counts from 0 here, and `eraDay` from 1.
    static std::vector<Hint> getValidHints(int era, int eraDay, int scope, bool checkHints = true);
    static bool check(int id, int era, int eraDay, int scope);
    static bool matchEra(int id, int era);
    static bool matchEraDay(int id, int eraDay);
    /// What a conditional hint needs of the running game.
    static bool checkCondition(int id);
};
