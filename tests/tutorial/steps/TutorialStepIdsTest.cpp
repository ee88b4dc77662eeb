#include "tutorial/steps/TutorialStepIds.h"

#include "base/Json.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

ValueList stepTable() {
    std::ostringstream text;
    text << std::ifstream(sourceFolder() + "/content/tables/tutorial_steps.json").rdbuf();
    return parseJson(text.str()).value_or(Value()).items();
}

// A step moved or added in the table without its name following it, or the other way round, fails here.
TEST(TutorialStepIds, EachNamedStepIsTheRowThatCarriesItsNameAndNoOtherRowCarriesOne) {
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
    for (std::size_t id = 0; id < steps.size(); ++id) {
        if (steps[id].has("name")) {
            EXPECT_TRUE(names.contains(steps[id]["name"].toString()))
                << "row " << id << " names a step the code does not";
        }
    }
}

} // namespace
