#include "base/Json.h"
#include "content/texts/TextTable.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// The tutorial's step table is content: these are what the program relies on in it.

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

class TutorialStepsTable : public testing::Test {
protected:
    TutorialStepsTable() {
        const std::string json = readFile(sourceFolder() + "/content/tables/tutorial_steps.json");
        steps = parseJson(json).value_or(Value()).items();
        for (const auto& file : std::filesystem::directory_iterator(sourceFolder() + "/content/texts"))
            if (file.path().extension() == ".tsv")
                texts.read(readFile(file.path()), file.path().filename().string());
    }

    std::string button(int id) const { return steps.at(id)["button"].toString(); }
    std::string screen(int id) const { return steps.at(id)["screenId"].toString(); }

    ValueList steps;
    content::TextTable texts;
};

TEST_F(TutorialStepsTable, RunsFromTheStartRecordToStep190) {
    ASSERT_EQ(steps.size(), 191u);
    for (std::size_t id = 0; id < steps.size(); ++id) {
        SCOPED_TRACE(id);
        EXPECT_THAT(steps[id]["button"].toString(), testing::HasSubstr(":"));
        EXPECT_EQ(steps[id].has("screenId"), id != 0);
        if (steps[id].has("nextStep")) {
            EXPECT_LT(steps[id]["nextStep"].toInt(), 191);
        }
    }
}

TEST_F(TutorialStepsTable, EveryTextExistsInEnglishAndGerman) {
    std::vector<std::string> ids = {"IDS_TUTORIAL_100", "IDS_TUTORIAL_136b", "IDS_TUTORIAL_136c", "IDS_TUTORIAL_137b"};
    for (const Value& step : steps) {
        if (const std::string text = step["bubbleText"].toString(); !text.empty())
            ids.push_back(text);
        const std::string screenId = step["screenId"].toString();
        if (const std::size_t at = screenId.find("___"); at != std::string::npos)
            ids.push_back(screenId.substr(at + 3));
    }
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const auto text = texts.texts.find(id);
        ASSERT_NE(text, texts.texts.end());
        EXPECT_FALSE(text->second.english.empty());
        EXPECT_FALSE(text->second.german.empty());
    }
}

TEST_F(TutorialStepsTable, StartRecordSetsTheAccountUpAndClosesTheBars) {
    const Value& start = steps.at(0);
    EXPECT_EQ(button(0), "Start:Start");
    EXPECT_TRUE(start["fullscreenHint"].toBool());
    EXPECT_EQ(start["centerMapObject"].toString(), "CITY");
    const Value reward = start["reward"];
    for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{{"moneyLimit", 200000},
                                                                             {"money", 0},
                                                                             {"research", 7},
                                                                             {"researchLimit", 8},
                                                                             {"rank", 1},
                                                                             {"tech", 110100},
                                                                             {"chapter", 1},
                                                                             {"trainslot", 1}})
        EXPECT_EQ(reward[key].toInt(-1), value) << key;
    EXPECT_EQ(reward["name"].toString(), "player");
    EXPECT_EQ(reward["waggon"]["4"].toInt(-1), 0);
    for (const char* bar : {"mBtTrainStation", "mBtTrainList", "mBtAssociation", "mBtLicences", "mBtCompetitions",
                            "mBtAchievements", "mBtMessenger", "mBtSupport", "mBtOptions", "mBtResearch"})
        EXPECT_THAT(start["revealButton"].toString(), testing::HasSubstr(std::string("HIDE_") + bar));
}

/// The ids that the program names act on the rows that stand there.
TEST_F(TutorialStepsTable, PinnedRowsHold) {
    const std::string SELECTOR = "Button:tGroupStationUnselected";
    const std::vector<std::pair<int, std::string>> buttons = {
        {1, "Button:mBtnCampaign01"},
        {28, "Button:tUITrainFlagSleeping"},
        {34, SELECTOR},
        {36, SELECTOR},
        {38, "Button:mBtOK"},
        {80, "Button:mBtOK"},
        {106, "Button:mBtNext"},
        {135, "RadioButton:mBtMap"},
        {157, SELECTOR},
        {158, "Button:mBtConfirm"},
        {160, SELECTOR},
        {162, SELECTOR},
        {163, "Button:mBtConfirm"},
        {165, SELECTOR},
        {167, "Button:mBtOK"},
        {185, "Button:mBtContainerCompetition"},
        {190, "Button:mBtOK"},
    };
    for (const auto& [id, expected] : buttons)
        EXPECT_EQ(button(id), expected) << id;

    // One click on "mBtClear" at 153 passes 154 and 155; at 183 the competition's button moves on to 185.
    EXPECT_NE(button(153), "Button:mBtClear");
    EXPECT_EQ(button(154), "Button:mBtClear");
    EXPECT_NE(button(183), "Button:mBtContainerCompetition");
    EXPECT_NE(button(184), "Button:mBtContainerCompetition");
    // Row 1 is left by the dialog that the start opens, which it must neither close nor open again.
    EXPECT_EQ(screen(1), "SCREEN_TYPE_TUT_START");
    EXPECT_EQ(screen(2).find("SCREEN_TYPE_TUT_START"), std::string::npos);
    EXPECT_THAT(screen(190), testing::StartsWith("SCREEN_TYPE_TUT_FINAL_SCREEN___"));

    int chapters = 0;
    for (std::size_t id = 2; id < steps.size(); ++id)
        if (screen(int(id)).starts_with("SCREEN_TYPE_TUT_START___")) {
            ++chapters;
            EXPECT_EQ(button(int(id)), "Button:mBtnCampaign02");
        }
    EXPECT_EQ(chapters, 1);
    EXPECT_THAT(button(83), testing::StartsWith("Challenge:CHALLENGE__LEVEL_UP_CITY"));
    EXPECT_THAT(button(186), testing::StartsWith("Challenge:CHALLENGE__COAL"));
}

/// A step that waits for the player to do something names what the arrow goes on and says what to do: a control, a
/// place on the map, a building, or for a schedule's marker the place whose stop it teaches.
TEST_F(TutorialStepsTable, EveryActionStepNamesItsTargetAndSaysWhatToDo) {
    const std::vector<std::string> places = {"CITY", "WOOD", "COAL", "GRAIN", "BOARDS"};
    for (std::size_t id = 1; id < steps.size(); ++id) {
        SCOPED_TRACE(id);
        const std::string kind = button(int(id)).substr(0, button(int(id)).find(':'));
        const std::string name = button(int(id)).substr(kind.size() + 1);
        if (name == "mBtTutorialBubble" || kind == "Challenge")
            continue;
        const std::string text = steps[id]["bubbleText"].toString();
        ASSERT_FALSE(text.empty());
        EXPECT_NE(texts.texts.find(text), texts.texts.end());
        EXPECT_FALSE(name.empty());
        if (name == "tGroupStationUnselected")
            EXPECT_THAT(places, testing::Contains(steps[id]["stop"].toString()));
        else
            EXPECT_FALSE(steps[id].has("stop"));
    }
}

/// A step whose words speak of something on the map names a place, a train that an earlier step granted, a building
/// of the station or a marker of the map's library; a misspelt name would leave it unwatched.
TEST_F(TutorialStepsTable, EveryMarkerNamesAPlaceATrainABuildingOrAMarkerOfTheMap) {
    const std::vector<std::string> places = {"CITY", "WOOD", "COAL", "GRAIN", "BOARDS"};
    std::string markers;
    for (const auto& file : std::filesystem::directory_iterator(sourceFolder() + "/content/libraries/LibraryMap"))
        markers += readFile(file.path());
    std::vector<std::string> trains;
    int named = 0;
    for (std::size_t id = 1; id < steps.size(); ++id) {
        const std::string marker = steps[id]["marker"].toString();
        if (!marker.empty()) {
            ++named;
            if (std::ranges::find(places, marker) == places.end() &&
                std::ranges::find(trains, marker) == trains.end() && !marker.starts_with("StationBuilding:")) {
                EXPECT_THAT(markers, testing::HasSubstr("name=\"" + marker + "\"")) << id;
            }
        }
        // A place named beside a train that the words speak of.
        if (const std::string place = steps[id]["markerPlace"].toString(); !place.empty()) {
            EXPECT_THAT(places, testing::Contains(place)) << id;
            EXPECT_THAT(trains, testing::Contains(marker)) << id;
        }
        // Granted as the step is left.
        if (const std::string train = steps[id]["reward"]["train"].toString(); !train.empty())
            trains.push_back(train);
    }
    EXPECT_GT(named, 0);
}

/// A step that opens a screen carries that screen's type, or the change of type would close it again.
TEST_F(TutorialStepsTable, AScreenKeepsItsTypeWhileItIsOpen) {
    const auto type = [&](int id) { return screen(id).substr(0, screen(id).find("__")); };
    for (int id : {13, 28, 44, 89}) {
        EXPECT_EQ(type(id), type(id + 1)) << id;
        EXPECT_NE(type(id), type(id - 1)) << id;
    }
}

} // namespace
