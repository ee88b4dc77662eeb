#include "tutorial/steps/TutorialStepIds.h"
#include "tutorial/steps/TutorialStepsManager.h"

#include "base/Json.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

ValueList stepTable() {
    std::ostringstream text;
    text << std::ifstream(sourceFolder() + "/content/tables/tutorial_steps.json").rdbuf();
    return parseJson(text.str()).value_or(Value()).items();
}

// A step moved or added in the table without its name following it, or the other way round, fails here.
TEST(TutorialStepIds, EachNamedStepIsTheRowThatCarriesItsName) {
    const ValueList steps = stepTable();
    ASSERT_EQ(std::ssize(steps), TutorialStepIds::LAST + 1);

    std::set<std::string_view> names;
    for (const TutorialStepIds::NamedStep& named : TutorialStepIds::NAMED) {
        SCOPED_TRACE(named.name);
        EXPECT_TRUE(names.insert(named.name).second) << "named twice";
        ASSERT_GE(named.id, 0);
        ASSERT_LT(named.id, std::ssize(steps));
        EXPECT_EQ(steps[named.id]["name"].toString(), named.name);
    }
}

// Journeys and tests wait for any step by its row's name, so each row needs one of its own.
TEST(TutorialStepIds, EveryRowCarriesANameOfItsOwnThatFindsIt) {
    const ValueList steps = stepTable();
    std::set<std::string> names;
    for (std::size_t id = 0; id < steps.size(); ++id) {
        SCOPED_TRACE(id);
        const std::string name = steps[id]["name"].toString();
        EXPECT_TRUE(std::regex_match(name, std::regex("[A-Z][A-Z0-9_]*"))) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " names two rows";
        EXPECT_EQ(TutorialStepsManager::stepNamed(name), static_cast<int>(id));
        EXPECT_EQ(TutorialStepsManager::stepName(static_cast<int>(id)), name);
    }
    EXPECT_EQ(TutorialStepsManager::stepNamed("NO_SUCH_STEP"), -1);
    EXPECT_EQ(TutorialStepsManager::stepName(std::ssize(steps)), "");
}

} // namespace
