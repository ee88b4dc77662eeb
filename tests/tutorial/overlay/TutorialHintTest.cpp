#include "tutorial/overlay/TutorialHint.h"

#include "drive/ElementQuery.h"
#include "drive/Lint.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/interfaces/SMSData.h"
#include "region/objects/MapObject.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/station/StationPictures.h"
#include "screens/station/StationScene.h"
#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXContainer.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapIconLayer.h"
#include "tutorial/screens/factory/TutorialFactoryDetails.h"
#include "tutorial/screens/station/TutorialStation.h"
#include "tutorial/screens/vehicles/TutorialTrainListContainer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A guest in the tutorial on an upright phone, at the town's details that the lessons open at their fourth step.
class TutorialConductorUpright : public RunningGameTest {
protected:
    TutorialConductorUpright() : RunningGameTest(drive::Start::FRESH, true) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\n"
             "until-step WELCOME\ntap mBtTutorialBubble\nuntil-step INPUT_UNLOCKED\ntap mBtTutorialBubble\n"
             "until-step FIRST_MAP_TAP\ntap-map city 1\nuntil TutorialCityDetails\nuntil-step TOWN_GOODS\nwait 300\n");
    }

    static Rect conductor() {
        return TutorialCore::getInstance()->gameOverlay()->tutorialHint()->require("mBtTutorial")->getAbsoluteBounds();
    }
    static Ref<FXElement> goodsWindow() {
        return FXUI::getInstance()->require("TutorialCityDetails")->require("mScrollableArea");
    }
};

/// The same on a landscape display, where the town's details open as a panel on the left.
class TutorialConductorLandscape : public RunningGameTest {
protected:
    TutorialConductorLandscape() : RunningGameTest(drive::Start::FRESH, false) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\n"
             "until-step WELCOME\ntap mBtTutorialBubble\nuntil-step INPUT_UNLOCKED\ntap mBtTutorialBubble\n"
             "until-step FIRST_MAP_TAP\ntap-map city 1\nuntil TutorialCityDetails\nuntil-step TOWN_GOODS\nwait 300\n");
    }
};

/// A guest on an upright phone whose lessons have been passed over as far as the step after `step`.
class TutorialGuestUprightPast : public RunningGameTest {
protected:
    explicit TutorialGuestUprightPast(const char* step) : RunningGameTest(drive::Start::FRESH, true) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\n"
             "until-step WELCOME\n");
        const Ref<TutorialCtrl> machine = TutorialCore::getInstance()->tutorialCtrl();
        while (machine->currentStepNumber() < tutorialStep(step))
            machine->nextStep(true);
        machine->nextStep();
    }
};

/// A guest on an upright phone once the town's lessons are over, at a factory's details.
class TutorialConductorUprightAtAFactory : public TutorialGuestUprightPast {
protected:
    TutorialConductorUprightAtAFactory() : TutorialGuestUprightPast("TRAINS_INTRO") {
        TutorialCore::getInstance()->gameOverlay()->addScreen(
            make<TutorialFactoryDetails>(TutorialProperties::MAPOBJECT_PLANKS));
        play("until TutorialFactoryDetails\nuntil mTextCapacity\nwait 500\n");
    }
};

/// A guest on an upright phone with both trains of the lessons, at the fleet where the lesson asks for a worn train.
class TutorialConductorUprightAtTheFleet : public TutorialGuestUprightPast {
protected:
    TutorialConductorUprightAtTheFleet() : TutorialGuestUprightPast("WEAR_HINT") {
        play("until-step OPEN_TRAINS_FOR_SERVICE\ntap mBtTrainList\nuntil TutorialVehicles\n"
             "until-step OPEN_WORN_TRAIN\nwait 1000\n");
    }
};

/// A guest on a landscape display (or an upright one) who has followed the arrow and the conductor's words as far as
/// that step.
class TutorialFollowedLandscape : public RunningGameTest {
protected:
    explicit TutorialFollowedLandscape(const std::string& step, bool portrait = false, int settleMs = 1000)
        : RunningGameTest(drive::Start::FRESH, portrait) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\nfollow-arrow until " + step +
             "\nwait " + std::to_string(settleMs) + "\n");
    }

    static Ref<GameOverlayTutorial> hud() { return TutorialCore::getInstance()->gameOverlay(); }
    /// What the panel on the left, the bar above and he and his words below leave of the map, on the stage.
    static Rect mapFreeOfHim() {
        const Ref<FXElement> panel = hud()->sidePanel();
        const double left = panel ? panel->getAbsoluteBounds().right() : 0;
        const double top = hud()->getTopStatusBar()->getAbsoluteBounds().bottom();
        double bottom = FXUI::getInstance()->getAbsoluteHeight();
        for (const char* figure : {"mBtTutorial", "mGroupFullscreen.mBtTutorialBubble",
                                   "mGroupFullscreenTablet.mBtTutorialBubble", "mGroupStandard.mBtTutorialBubble"}) {
            if (const Ref<FXElement> shown = hud()->tutorialHint()->getElementByName(figure);
                shown && shown->getAbsoluteVisibility())
                bottom = std::min(bottom, shown->getAbsoluteBounds().y);
        }
        return {left, top, FXUI::getInstance()->getAbsoluteWidth() - left, bottom - top};
    }
    static Ref<FXElement> smallBubble() {
        return hud()->tutorialHint()->require("mGroupStandard")->require("mBtTutorialBubble");
    }
};

/// At the schedule editor's first confirmation, whose button stands at the panel's foot under its figures.
class TutorialAtTheEditorsDepart : public TutorialFollowedLandscape {
protected:
    TutorialAtTheEditorsDepart() : TutorialFollowedLandscape("START_SCHEDULE") {}
};

/// On the station, where the lesson asks for the lottery.
class TutorialAtTheStationsLottery : public TutorialFollowedLandscape {
protected:
    TutorialAtTheStationsLottery() : TutorialFollowedLandscape("TAP_LOTTERY") {}
};

/// The same on an upright phone, where the lottery stands at the foot of the station beside the conductor.
class TutorialAtTheStationsLotteryUpright : public TutorialFollowedLandscape {
protected:
    TutorialAtTheStationsLotteryUpright() : TutorialFollowedLandscape("TAP_LOTTERY", true) {}
};

/// On an upright phone, where the lesson asks for the research tab at his feet and the arrow over it.
class TutorialAtTheResearchTabUpright : public TutorialFollowedLandscape {
protected:
    TutorialAtTheResearchTabUpright() : TutorialFollowedLandscape("OPEN_RESEARCH", true) {}
};

/// On an upright phone, from the first frame of the engine house's lesson to upgrade it, its button low beside him.
class TutorialAtTheEngineHouseUpgradeUpright : public TutorialFollowedLandscape {
protected:
    TutorialAtTheEngineHouseUpgradeUpright() : TutorialFollowedLandscape("UPGRADE_ENGINE_HOUSE", true, 0) {}
};

/// A schedule editor's lesson that speaks of the town, and the bubble that says it.
struct TownLesson {
    const char* step;
    const char* bubbleGroup;
};

void PrintTo(const TownLesson& lesson, std::ostream* out) {
    *out << lesson.step;
}

/// On an upright phone, where the schedule editor's lesson speaks of the town: as the next stop of the wood, then as
/// the stop to tap, beside the conductor.
class TutorialAtTheTownsLessonUpright : public TutorialFollowedLandscape,
                                        public testing::WithParamInterface<TownLesson> {
protected:
    TutorialAtTheTownsLessonUpright() : TutorialFollowedLandscape(GetParam().step, true) { play("wait 1500\n"); }
};

/// On an upright phone, at one of the town's lessons on its goods, which the page shows above the conductor.
class TutorialAtTheTownsGoodsUpright : public TutorialFollowedLandscape,
                                       public testing::WithParamInterface<const char*> {
protected:
    TutorialAtTheTownsGoodsUpright() : TutorialFollowedLandscape("FIRST_MAP_TAP", true) {
        play("tap-map city 1\nuntil TutorialCityDetails\nuntil-step TOWN_GOODS\nwait 1000\n");
        while (TutorialCore::getInstance()->tutorialCtrl()->currentStepNumber() < tutorialStep(GetParam()))
            play("tap mBtTutorialBubble\nwait 1000\n");
    }
};

/// On an upright phone, where the schedule editor asks whether to buy waggons for the farm's grain.
class TutorialAtTheGrainQuestionUpright : public TutorialFollowedLandscape {
protected:
    TutorialAtTheGrainQuestionUpright() : TutorialFollowedLandscape("GRAIN_HINT", true) {
        play("until TutorialBuyWaggon\nwait 1000\n");
    }
};

/// On an upright phone, where the lesson tells of the train's details: its speed, its load and its condition.
class TutorialAtTheTrainsDetailsUpright : public TutorialFollowedLandscape {
protected:
    TutorialAtTheTrainsDetailsUpright() : TutorialFollowedLandscape("TRAIN_DETAILS_INTRO", true) {}
};

/// On an upright phone, where the lesson asks for the fleet's free slot below the first train's card.
class TutorialAtTheSecondSlotUpright : public TutorialFollowedLandscape {
protected:
    TutorialAtTheSecondSlotUpright() : TutorialFollowedLandscape("TAP_SECOND_SLOT", true) {}
};

/// On an upright phone, where the lesson asks for the trains tab while the coal race's panel stands on the map.
class TutorialAtTheCoalRaceUpright : public TutorialFollowedLandscape {
protected:
    TutorialAtTheCoalRaceUpright() : TutorialFollowedLandscape("OPEN_TRAINS_FOR_COAL", true) {}
};

/// Where the track to the sawmill is being built, on a landscape display and on an upright phone.
class TutorialAtTheTrackBeingBuilt : public TutorialFollowedLandscape, public testing::WithParamInterface<bool> {
protected:
    TutorialAtTheTrackBeingBuilt() : TutorialFollowedLandscape("TRACK_BUILDING", GetParam(), 2000) {}

    static Rect clock() {
        const Ref<FXElement> marker = FXUI::getInstance()->searchElementByName("tUITracksUnderContruction");
        return marker && marker->getAbsoluteVisibility() ? marker->getAbsoluteBounds() : Rect{};
    }
    static Rect sawmill() {
        const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
        const Rect area = map->spokenArea(*map->tutorialObject(TutorialProperties::MAPOBJECT_PLANKS)).value();
        const double scale = map->scaleX();
        return {map->x() + area.x * scale, map->y() + area.y * scale, area.width * scale, area.height * scale};
    }
};

} // namespace

TEST_P(TutorialAtTheTrackBeingBuilt, TheMapKeepsTheClockOfTheTrackThatHisWordsSpeakOfInView) {
    // Whole beside the panel on the left, below the bar and above him and his words, and not at an edge of what they
    // leave, as where the player looked before: near its middle.
    const Rect free = mapFreeOfHim();
    EXPECT_TRUE(free.contains(clock()));
    EXPECT_TRUE(free.inflated(-free.width / 4, -free.height / 4).contains(clock().center()));
    play("lint\n");
}

TEST_P(TutorialAtTheTrackBeingBuilt, TheSawmillThatTheTrackJoinsShowsWholeAndTheClockComesToItThere) {
    play("follow-arrow until TRACK_JOINS_SAWMILL\nwait 1000\n");
    EXPECT_TRUE(mapFreeOfHim().contains(sawmill()));
    play("lint\nwait 8000\n");
    EXPECT_TRUE(mapFreeOfHim().contains(sawmill()));
    EXPECT_TRUE(mapFreeOfHim().contains(clock()));
    play("lint\n");
}

INSTANTIATE_TEST_SUITE_P(Orientations, TutorialAtTheTrackBeingBuilt, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Upright" : "Landscape");
                         });

/// On an upright phone, where the lesson speaks of the train that has just set out, out of the view it leaves.
class TutorialAtTheDepartedTrainUpright : public TutorialFollowedLandscape {
protected:
    TutorialAtTheDepartedTrainUpright() : TutorialFollowedLandscape("WOOD_PAID", true) {}

    static Rect shown(const Ref<MapObject>& object) {
        const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
        const std::optional<Rect> area = object ? map->spokenArea(*object) : std::nullopt;
        if (!area)
            return {};
        const double scale = map->scaleX();
        return {map->x() + area->x * scale, map->y() + area->y * scale, area->width * scale, area->height * scale};
    }
    static Rect train() { return shown(TutorialCore::getInstance()->regionTutorial()->spokenObject("train1")); }
    static Rect town() {
        return shown(TutorialCore::getInstance()->regionTutorial()->tutorialObject(TutorialProperties::MAPOBJECT_CITY));
    }
};

TEST_F(TutorialAtTheDepartedTrainUpright, TheMapFollowsTheTrainThatHisWordsSpeakOfWhileTheyDo) {
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    // The town that the words name beside the train stays whole, its name too, as the train runs off towards the wood
    // beyond what the phone's width holds of both.
    EXPECT_TRUE(mapFreeOfHim().contains(town()));
    play("wait 5000\n");
    EXPECT_TRUE(mapFreeOfHim().contains(town()));
    play("lint\nfollow-arrow until ENGINE_WEARS\nwait 5000\n");
    EXPECT_TRUE(mapFreeOfHim().contains(train()));
    const Point before = map->getPos();
    play("wait 3000\n");
    EXPECT_TRUE(mapFreeOfHim().contains(train()));
    EXPECT_NE(map->getPos(), before);
    // The lesson that asks for the station no longer speaks of it: the map stays where it was left.
    play("follow-arrow until SCHEDULE_EXPLAINED_END\nwait 1000\n");
    const Point left = map->getPos();
    play("wait 5000\n");
    EXPECT_EQ(map->getPos(), left);
}

/// On the sawmill's page, opened while the track to it is still being built.
class TutorialAtTheSawmillWhileTheTrackIsBuilt : public TutorialFollowedLandscape {
protected:
    TutorialAtTheSawmillWhileTheTrackIsBuilt() : TutorialFollowedLandscape("SAWMILL_INTRO", false, 3000) {}
};

TEST_F(TutorialAtTheSawmillWhileTheTrackIsBuilt, TheMapStaysWhereTheFactorysPageBroughtIt) {
    const Ref<FXElement> marker = FXUI::getInstance()->searchElementByName("tUITracksUnderContruction");
    ASSERT_TRUE(marker && marker->getAbsoluteVisibility());
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    const Point before = map->getPos();
    play("wait 1500\n");
    ASSERT_TRUE(marker->getAbsoluteVisibility());
    EXPECT_NEAR(map->getPos().x, before.x, 1);
    EXPECT_NEAR(map->getPos().y, before.y, 1);
}

TEST_F(TutorialAtTheEditorsDepart, TheArrowLiesBesideTheButtonOffItsFiguresAndHeStepsAlongForIt) {
    const std::optional<Rect> arrow = hud()->arrowBesideBox();
    ASSERT_TRUE(arrow);
    const Rect depart =
        FXUI::getInstance()->require("TutorialTabTrainScheduleDialog")->require("mBtOK")->getAbsoluteBounds();
    EXPECT_NEAR(arrow->x, depart.right(), 1);
    EXPECT_GT(depart.center().y, arrow->y);
    EXPECT_LT(depart.center().y, arrow->bottom());
    EXPECT_GE(hud()->tutorialHint()->require("mBtTutorial")->getAbsoluteBounds().x, arrow->right());
    EXPECT_TRUE(smallBubble()->getAbsoluteVisibility());
    play("lint\nfollow-arrow once\nuntil-step TRAIN_ON_ITS_WAY\n");
}

TEST_F(TutorialAtTheStationsLottery, HisWordsShowOverTheSceneOffTheBuildingAndItsLabelTakesTheTap) {
    const Ref<FXElement> label = hud()->arrowTargetElement();
    ASSERT_TRUE(label);
    ASSERT_TRUE(smallBubble()->getAbsoluteVisibility());
    EXPECT_THAT(drive::shownText(*smallBubble()), HasSubstr("lottery"));
    EXPECT_TRUE(smallBubble()->getAbsoluteBounds().intersection(label->getAbsoluteBounds()).isEmpty());
    // Nor over the arrow's head, which lies on the building.
    ASSERT_FALSE(hud()->arrowCover().empty());
    EXPECT_TRUE(smallBubble()->getAbsoluteBounds().intersection(hud()->arrowCover().back()).isEmpty());
    play("lint\n");
    player.tapAt(label->getAbsoluteBounds().center());
    play("until TutorialStationLottery\nuntil-step SCRATCH_HINT\n");
}

/// From the first frame of the lesson that asks for the lottery, on an upright phone, while the station turns to it.
class TutorialAsTheStationTurnsToTheLotteryUpright : public TutorialFollowedLandscape {
protected:
    TutorialAsTheStationTurnsToTheLotteryUpright() : TutorialFollowedLandscape("TAP_LOTTERY", true, 0) {}
};

TEST_F(TutorialAsTheStationTurnsToTheLotteryUpright, HisWordsStayOnScreenWhileTheStationGlides) {
    // Once they show, they stay, though the buildings' names pass beneath them; and no name lies on another.
    const Ref<StationScene> scene = hud()->tutorialStation()->scene();
    int shown = 0;
    for (int frame = 0; frame < 150; ++frame) {
        play("wait 16\n");
        if (smallBubble()->getAbsoluteVisibility())
            ++shown;
        else if (shown > 0)
            ADD_FAILURE() << "his words went at frame " << frame;
        for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
            for (int other = slot + 1; other < StationPictures::NUM_SLOTS; ++other) {
                const Ref<FXElement> one = scene->label(slot);
                const Ref<FXElement> two = scene->label(other);
                if (!one || !two || !one->getAbsoluteVisibility() || !two->getAbsoluteVisibility())
                    continue;
                EXPECT_TRUE(one->getAbsoluteBounds().intersection(two->getAbsoluteBounds()).inflated(-1, -1).isEmpty())
                    << drive::shownText(*one) << " on " << drive::shownText(*two) << " at frame " << frame;
            }
        }
    }
    EXPECT_GT(shown, 140);
    play("lint\n");
}

/// On the station, where the lessons speak of its buildings before they turn to the lottery.
class TutorialAtTheStationsBuildings : public TutorialFollowedLandscape {
protected:
    TutorialAtTheStationsBuildings() : TutorialFollowedLandscape("STATION_BUILDINGS") {}
};

TEST_F(TutorialAtTheStationsBuildings, ANameStaysWhereItStandsWhileTheNextWordsLeaveItFree) {
    const Ref<StationScene> scene = hud()->tutorialStation()->scene();
    std::vector<std::optional<double>> before;
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        const Ref<FXElement> label = scene->label(slot);
        before.push_back(label && label->getAbsoluteVisibility() ? std::optional(label->getAbsoluteY()) : std::nullopt);
    }
    const auto words = [] {
        return hud()->tutorialHint()->require("mGroupFullscreenTablet")->require("mBtTutorialBubble");
    };
    const Rect then = words()->getAbsoluteBounds();
    play("follow-arrow once\nuntil-step LOTTERY_INTRO\nwait 1000\n");
    // The next words rise off the lottery that they tell of: the names that they come over move, the others stay.
    const Rect now = words()->getAbsoluteBounds();
    ASSERT_LT(now.y, then.y);
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        const Ref<FXElement> label = scene->label(slot);
        if (!label || !label->getAbsoluteVisibility() || !before[size_t(slot)])
            continue;
        Rect stayed = label->getAbsoluteBounds();
        stayed.y = *before[size_t(slot)];
        if (stayed.intersection(now).isEmpty()) {
            EXPECT_NEAR(label->getAbsoluteY(), *before[size_t(slot)], 1) << drive::shownText(*label);
        }
    }
    play("lint\n");
}

/// At the lesson that tells of the station's lottery before it asks for it, in either orientation.
class TutorialAtTheLotterysIntroduction : public TutorialFollowedLandscape, public testing::WithParamInterface<bool> {
protected:
    TutorialAtTheLotterysIntroduction() : TutorialFollowedLandscape("LOTTERY_INTRO", GetParam(), 1500) {}

    static Ref<FXElement> words() {
        return hud()
            ->tutorialHint()
            ->require(GetParam() ? "mGroupFullscreen" : "mGroupFullscreenTablet")
            ->require("mBtTutorialBubble");
    }
};

TEST_P(TutorialAtTheLotterysIntroduction, TheTentHisWordsTellOfShowsWholeBesideThemAndLintTellsWhereItIsHidden) {
    const Ref<TutorialStation> station = hud()->tutorialStation();
    const std::optional<Rect> tent = station->spokenBuilding();
    ASSERT_TRUE(tent);
    const Rect conductor = hud()->tutorialHint()->require("mBtTutorial")->getAbsoluteBounds();
    EXPECT_TRUE(FXUI::getInstance()->getAbsoluteBounds().contains(*tent));
    EXPECT_TRUE(tent->intersection(words()->getAbsoluteBounds()).isEmpty());
    EXPECT_TRUE(tent->intersection(conductor).isEmpty());
    play("lint\n");
    // His words laid on it, or the scene dragged away, hide what they tell of.
    const Ref<FXElement> bubble = words();
    const double y = bubble->y();
    bubble->setY(y + (tent->bottom() - bubble->getAbsoluteBounds().bottom()) / bubble->getAbsoluteScaleY());
    bubble->calc();
    EXPECT_THAT(drive::lintInterface(), Contains(HasSubstr("mMarker12: lies under the tutorial's")));
    bubble->setY(y);
    bubble->calc();
    const double x = station->scene()->box()->x();
    station->scene()->moveTo(x + FXUI::getInstance()->getAbsoluteWidth());
    station->scene()->box()->calc();
    EXPECT_THAT(drive::lintInterface(), Contains(HasSubstr("mMarker12: is out of view")));
    station->scene()->moveTo(x);
    play("wait 500\nlint\n");
}

INSTANTIATE_TEST_SUITE_P(Orientations, TutorialAtTheLotterysIntroduction, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Upright" : "Landscape"; });

/// Upright on the station, once the track works has been raised.
class TutorialAtTheRaisedTrackWorksUpright : public TutorialFollowedLandscape {
protected:
    TutorialAtTheRaisedTrackWorksUpright() : TutorialFollowedLandscape("BUILDERS_AT_WORK", true) {}
};

TEST_F(TutorialAtTheRaisedTrackWorksUpright, ItsNameMovedOutFromUnderHisWordsStaysAsTheNextWordsShow) {
    const Ref<FXElement> label = hud()->tutorialStation()->getBuildingContainer(2);
    ASSERT_TRUE(label && label->getAbsoluteVisibility());
    const Rect words = hud()->tutorialHint()->require("mGroupFullscreen.mBtTutorialBubble")->getAbsoluteBounds();
    const double y = label->getAbsoluteY();
    // Moved above the words that would hide it.
    ASSERT_LT(label->getAbsoluteBounds().bottom(), words.y);
    // The next words take as many lines, once they have taken their width.
    for (const char* step : {"HALL_DETAILS_LOCKED", "LEVEL_COSTS"}) {
        play(std::string("follow-arrow once\nuntil-step ") + step + "\nwait 1000\n");
        EXPECT_NEAR(label->getAbsoluteY(), y, 1) << step;
    }
    play("lint\n");
}

TEST_F(TutorialAtTheStationsLotteryUpright, TheStationTurnsTheLotteryBesideHisWords) {
    const Ref<FXElement> label = hud()->arrowTargetElement();
    ASSERT_TRUE(label);
    ASSERT_TRUE(smallBubble()->getAbsoluteVisibility());
    const Rect words = smallBubble()->getAbsoluteBounds();
    EXPECT_LE(words.right(), label->getAbsoluteBounds().x + 1);
    for (const Rect& part : hud()->arrowCover())
        EXPECT_TRUE(words.intersection(part).isEmpty());
    play("lint\n");
    player.tapAt(label->getAbsoluteBounds().center());
    play("until TutorialStationLottery\nuntil-step SCRATCH_HINT\n");
}

TEST_F(TutorialAtTheResearchTabUpright, HisWordsShowWhereTheArrowBobsOverNoneOfThem) {
    ASSERT_TRUE(smallBubble()->getAbsoluteVisibility());
    EXPECT_THAT(drive::shownText(*smallBubble()), HasSubstr("research"));
    ASSERT_FALSE(hud()->arrowCover().empty());
    const Ref<FXText> words = smallBubble()->require("mTextDialog").as<FXText>();
    ASSERT_TRUE(words);
    Rect letters = words->getTextBounds();
    letters.x += words->getAbsoluteX();
    letters.y += words->getAbsoluteY();
    for (const Rect& part : hud()->arrowCover())
        EXPECT_TRUE(letters.intersection(part).isEmpty());
    play("lint\nfollow-arrow once\nuntil TutorialTechTree\n");
}

TEST_F(TutorialAtTheSecondSlotUpright, TheFreeSlotComesIntoTheWindowThatGaveWayToHim) {
    const Ref<FXElement> slot = hud()->arrowTargetElement();
    ASSERT_TRUE(slot);
    const Ref<FXElement> fleet = FXUI::getInstance()->require("TutorialVehicles");
    const Ref<FXListBox> list = fleet->require("mLbTrains").as<FXListBox>();
    ASSERT_TRUE(list);
    const Rect window = list->getAbsoluteBounds();
    EXPECT_GE(slot->getAbsoluteBounds().y, window.y - 1);
    EXPECT_LE(slot->getAbsoluteBounds().bottom(), window.bottom() + 1);
    // Both fit above him, who stands over the bare part of the footer beside its button: the list does not scroll
    // the first train's card away for the slot.
    EXPECT_EQ(list->getScrollY(), 0);
    EXPECT_GE(fleet->require("tUIContainerTrainModified")->getAbsoluteBounds().y, window.y - 1);
    const Rect conductor = hud()->tutorialHint()->require("mBtTutorial")->getAbsoluteBounds();
    EXPECT_GT(conductor.bottom(), fleet->require("mGroupFooter")->getAbsoluteBounds().y);
    EXPECT_LE(smallBubble()->getAbsoluteBounds().bottom(), fleet->require("BtBuyEngine")->getAbsoluteBounds().y + 1);
    play("lint\nfollow-arrow once\nuntil-step BUY_SECOND_ENGINE\n");
}

TEST_F(TutorialAtTheTrainsDetailsUpright, ThePageShowsTheLoadAndTheSpeedLitAndTheConditionAboveThemWhole) {
    const Ref<FXElement> details = FXUI::getInstance()->require("TutorialTrainDetails");
    const Rect window = details->require("mScrollableArea")->getAbsoluteBounds();
    const Ref<FXElement> figures = details->require("mGroupFigures");
    EXPECT_EQ(hud()->tutorialHint()->spotlight(), figures);
    for (const char* name : {"mGroupFigures", "mBarCondition"}) {
        const Rect bounds = details->require(name)->getAbsoluteBounds();
        EXPECT_GE(bounds.y, window.y - 1) << name;
        EXPECT_LE(bounds.bottom(), window.bottom() + 1) << name;
    }
    // The goods that the train hauls do not fit above him, so their heading goes below the window's foot with them.
    const Rect goods = details->require("mGoods")->getAbsoluteBounds();
    const Rect heading = details->require("mTextLabelRessources")->getAbsoluteBounds();
    ASSERT_GT(goods.bottom(), window.bottom());
    EXPECT_GE(heading.y, window.bottom() - 1);
    play("lint\n");
}

TEST_F(TutorialAtTheCoalRaceUpright, HeStandsOverTheMapsMarkersAsOverTheMap) {
    // His picture, to the top of his cap, stands over the coal race's panel on the map.
    const Rect conductor = hud()->tutorialHint()->require("mBtTutorial.mSkin")->getAbsoluteBounds();
    const Ref<FXElement> race = FXUI::getInstance()->require("mBtContainerCompetition");
    ASSERT_FALSE(conductor.intersection(race->getAbsoluteBounds()).isEmpty());
    play("lint\n");
    // Where a step waits for the panel, it takes the tap that the arrow shows.
    play("follow-arrow until COMPETITION_STARTED\nfollow-arrow once\n");
}

TEST_F(TutorialConductorLandscape, HeAndHisLargeBubbleStandBetweenThePanelAndTheMapsButtonsWhileTheStepDimsTheScreen) {
    const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay();
    const Ref<TutorialHint> hint = hud->tutorialHint();
    const Ref<FXElement> bubble = hint->require("mGroupFullscreenTablet")->require("mBtTutorialBubble");
    ASSERT_TRUE(bubble->getAbsoluteVisibility());
    const double panelEnd = FXUI::getInstance()->require("TutorialCityDetails")->getAbsoluteBounds().right();
    EXPECT_GE(hint->require("mBtTutorial")->getAbsoluteBounds().x, panelEnd - 1);
    EXPECT_GE(bubble->getAbsoluteBounds().x, panelEnd - 1);
    // It narrows before the map's locate and zoom buttons rather than cover them, and its text still fits.
    EXPECT_LT(bubble->getAbsoluteBounds().right(), hud->require("mGroupMapButtons")->getAbsoluteBounds().x);
    EXPECT_GE(bubble->getAbsoluteBounds().bottom(), bubble->require("mTextDialog")->getAbsoluteBounds().bottom() + 1);
    play("lint\n");
}

TEST_F(TutorialConductorLandscape, ANoticeBesideThePanelStandsAboveHisLargeBubbleWhereItHasNoRoomBesideIt) {
    const Ref<TutorialCore> tutorial = TutorialCore::getInstance();
    const Ref<FXElement> bubble =
        tutorial->gameOverlay()->tutorialHint()->require("mGroupFullscreenTablet")->require("mBtTutorialBubble");
    ASSERT_TRUE(bubble->getAbsoluteVisibility());
    tutorial->tutorialSMSWidget()->addSMS(SMSData::NOTIFICATION_SERVICE);
    play("wait 1000\n");
    const Ref<FXElement> toast = tutorial->tutorialSMSWidget()->require("mNotificationDefault");
    const Rect notice = toast->getAbsoluteBounds();
    EXPECT_TRUE(notice.intersection(bubble->getAbsoluteBounds()).isEmpty());
    EXPECT_LT(notice.bottom(), bubble->getAbsoluteBounds().y);
    EXPECT_GE(notice.x, FXUI::getInstance()->require("TutorialCityDetails")->getAbsoluteBounds().right());
    play("lint\n");
}

TEST_F(TutorialConductorLandscape, HisLargeBubbleDropsBelowAPanelOverItButNotForOneBelowIt) {
    const Ref<TutorialHint> hint = TutorialCore::getInstance()->gameOverlay()->tutorialHint();
    const Ref<FXElement> bubble = hint->require("mGroupFullscreenTablet")->require("mBtTutorialBubble");
    const Rect rest = bubble->getAbsoluteBounds();
    const double scale = FXUI::getInstance()->getAbsoluteScaleY();
    const auto panelAt = [&](double y, double height) {
        const Ref<FXElement> panel = make<FXElement>();
        panel->setX(rest.x / scale);
        panel->setY(y / scale);
        panel->setWidth(rest.width / scale);
        panel->setHeight(height / scale);
        FXUI::getInstance()->addChild(panel);
        hint->keepBubbleBelow(panel);
        play("wait 100\n");
        return panel;
    };
    // A strip under its foot, such as a notice's, takes nothing from it.
    const Ref<FXElement> below = panelAt(rest.bottom() + 2, 8);
    EXPECT_EQ(bubble->getAbsoluteBounds().y, rest.y);
    below->dispose();
    // A panel reaching down over its top sends it lower.
    const Ref<FXElement> over = panelAt(rest.y - 100, 110);
    EXPECT_GT(bubble->getAbsoluteBounds().y, rest.y + 10);
    over->dispose();
    play("wait 100\n");
    EXPECT_EQ(bubble->getAbsoluteBounds().y, rest.y);
}

TEST_F(TutorialConductorLandscape, TheLessonOfTheTownsGrowthPointsAtTheBarOfTheGoodItLacks) {
    for (const std::string step : {"TOWN_WOOD", "TOWN_GROWS", "TOWN_GRAIN"})
        play("tap mBtTutorialBubble\nuntil-step " + step + "\nwait 300\n");
    const Ref<FXElement> arrow = TutorialCore::getInstance()->gameOverlay()->highlightArrow();
    ASSERT_TRUE(arrow && arrow->getAbsoluteVisibility());
    // The goods come by their price, so the first bar is the grain's, the one short of the mark.
    const Ref<FXElement> details = FXUI::getInstance()->require("TutorialCityDetails");
    const Ref<FXElement> rows = details->require("mLbRequiredGoods");
    const Rect bar = rows->require("mBarSupply")->getAbsoluteBounds();
    EXPECT_EQ(rows->require("mBarSupply.mBar")->image(), "SpriteUIMeterStandardRed");
    Rect reach = arrow->getAbsoluteBounds();
    EXPECT_GT(reach.center().x, bar.x);
    EXPECT_LT(reach.center().x, bar.right());
    EXPECT_LE(reach.bottom(), bar.y + 1);
    // It stands in the gap between the lines' names and their values above the row, also at the top of its bob.
    const double bob = 50 * arrow->getAbsoluteScaleX();
    reach = {reach.x, reach.y - bob, reach.width, reach.height + bob};
    for (const Ref<FXElement>& element : drive::shownElements()) {
        const Ref<FXText> text = element.as<FXText>();
        if (!text || !details->isDescendant(element) || text->displayText().empty())
            continue;
        Rect letters = text->getTextBounds();
        letters.x += text->getAbsoluteX();
        letters.y += text->getAbsoluteY();
        EXPECT_TRUE(letters.intersection(reach).inflated(-1, -1).isEmpty()) << text->displayText();
    }
}

TEST_F(TutorialConductorLandscape, TheLessonsOnWoodAndGrainPointAtTheRowsOfThoseGoodsAndLieOnNoOther) {
    const Ref<FXElement> details = FXUI::getInstance()->require("TutorialCityDetails");
    const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay();
    const auto pointsAt = [&](const std::string& good) {
        const Ref<FXElement> arrow = hud->highlightArrow();
        ASSERT_TRUE(arrow && arrow->getAbsoluteVisibility()) << good;
        const Rect row = details->require(good)->getAbsoluteBounds();
        if (const std::optional<Rect> beside = hud->arrowBesideBox()) {
            // Beside the panel, its tip at the row's end.
            EXPECT_NEAR(beside->x, row.right(), 1) << good;
            EXPECT_GT(beside->center().y, row.y) << good;
            EXPECT_LT(beside->center().y, row.bottom()) << good;
        } else {
            const Rect reach = arrow->getAbsoluteBounds();
            const double bob = 50 * arrow->getAbsoluteScaleX();
            EXPECT_GT(reach.center().x, row.x) << good;
            EXPECT_LT(reach.center().x, row.right()) << good;
            // Its tip comes down to the row, or up to it from below, at one end of its bob.
            EXPECT_TRUE(std::abs(reach.bottom() + bob - row.y) < row.height ||
                        std::abs(reach.y - bob - row.bottom()) < row.height)
                << good << " arrow " << reach.y << ".." << reach.bottom() << ", row " << row.y << ".." << row.bottom();
        }
        // Nowhere it bobs does it lie on the row of another good, which it would seem to point at.
        for (const std::string other : {"mGood1", "mGood2", "mGood4"}) {
            if (other == good)
                continue;
            const Rect otherRow = details->require(other)->getAbsoluteBounds();
            for (const Rect& part : hud->arrowCover())
                EXPECT_TRUE(part.intersection(otherRow).inflated(-1, -1).isEmpty()) << good << " on " << other;
        }
    };
    play("tap mBtTutorialBubble\nuntil-step TOWN_WOOD\nwait 300\n");
    pointsAt("mGood4");
    play("tap mBtTutorialBubble\nuntil-step TOWN_GROWS\ntap mBtTutorialBubble\nuntil-step TOWN_GRAIN\nwait 300\n");
    pointsAt("mGood2");
}

TEST_F(TutorialConductorLandscape, TheTownsPanelEndsBelowItsGoodsRatherThanRunEmptyToTheFoot) {
    const Ref<FXElement> page = FXUI::getInstance()->require("TutorialCityDetails");
    const Rect panel = page->getAbsoluteBounds();
    const Rect goods = page->require("mLbRequiredGoods")->getAbsoluteBounds();
    EXPECT_GE(panel.bottom(), goods.bottom());
    EXPECT_LE(panel.bottom(), goods.bottom() + 40);
    EXPECT_LT(panel.bottom(), FXUI::getInstance()->getAbsoluteBounds().bottom() - 100);
    play("lint\n");
}

TEST_F(TutorialConductorLandscape, TheDimLeavesLitWhatTheTownsLessonsSpeakOf) {
    const Ref<TutorialHint> hint = TutorialCore::getInstance()->gameOverlay()->tutorialHint();
    const Ref<FXElement> details = FXUI::getInstance()->require("TutorialCityDetails");
    const auto dimmedAt = [&](Point point) { return tutorialDimCovers(*hint, point); };
    for (const auto& [step, lit] : {std::pair<std::string, std::string>{"TOWN_GOODS", "mLbRequiredGoods"},
                                    {"TOWN_WOOD", "mGood4"},
                                    {"TOWN_GROWS", "mLbRequiredGoods"},
                                    {"TOWN_GRAIN", "mGood2"}}) {
        if (step != "TOWN_GOODS")
            play("tap mBtTutorialBubble\nuntil-step " + step + "\nwait 300\n");
        ASSERT_TRUE(hint->spotlight()) << step;
        EXPECT_EQ(hint->spotlight()->name(), lit) << step;
        const Rect row = details->require(lit)->getAbsoluteBounds();
        EXPECT_FALSE(dimmedAt(row.center())) << step;
        EXPECT_TRUE(dimmedAt({row.center().x, row.y - 40})) << step << ": the line above it";
        EXPECT_TRUE(dimmedAt({row.right() + 40, row.center().y})) << step << ": the map beside it";
    }
    // Where the lesson asks for a tap, nothing is dimmed.
    play("tap mBtTutorialBubble\nuntil-step TOWN_FACTORIES\ntap mBtTutorialBubble\nuntil-step TOWN_CLOSE_HINT\n"
         "tap mBtTutorialBubble\nuntil-step CITY_CLOSEABLE\nwait 300\n");
    EXPECT_FALSE(hint->spotlight());
    EXPECT_FALSE(dimmedAt(details->require("mGood4")->getAbsoluteBounds().center()));
}

TEST_F(TutorialConductorLandscape, ALineThatComesUnderTheArrowSendsItElsewhereAndLintTellsOfItMeanwhile) {
    for (const std::string step : {"TOWN_WOOD", "TOWN_GROWS", "TOWN_GRAIN"})
        play("tap mBtTutorialBubble\nuntil-step " + step + "\nwait 300\n");
    const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay();
    const std::vector<Rect> cover = hud->arrowCover();
    ASSERT_FALSE(cover.empty());
    play("lint\n");
    // A line written late, as a list fills its rows, right where the arrow's shaft bobs.
    const Ref<FXUI> root = FXUI::getInstance();
    const double scale = root->scaleX();
    const auto line = make<FXText>();
    line->setText("Grain");
    line->setTextSize(24);
    line->setX(cover.front().center().x / scale - 100);
    line->setY(cover.front().center().y / scale - 20);
    line->setWidth(200);
    line->setHeight(40);
    hud->tutorialHint()->addChild(line);
    line->calc();
    EXPECT_THAT(drive::lintInterface(), Contains(HasSubstr("lies under the tutorial's arrow")));
    play("wait 1000\nlint\n");
    EXPECT_NE(hud->arrowCover(), cover);
}

namespace {

/// A line of a given text whose letters stand round a point of the stage, in a parent of the interface.
Ref<FXText> lineAt(FXElement& parent, Point middle, const std::string& words) {
    const auto line = make<FXText>();
    line->setText(words);
    line->setTextSize(24);
    const double scaleX = parent.getAbsoluteScaleX();
    const double scaleY = parent.getAbsoluteScaleY();
    line->setX((middle.x - parent.getAbsoluteX()) / scaleX - 100);
    line->setY((middle.y - parent.getAbsoluteY()) / scaleY - 20);
    line->setWidth(200);
    line->setHeight(40);
    parent.addChild(line);
    line->calc();
    return line;
}

/// A ground over the whole stage beneath the conductor's layer, as a dialog lays its dim or its panel.
Ref<FXImage> groundUnderTheHint(double alpha) {
    const Ref<FXUI> root = FXUI::getInstance();
    const auto ground = make<FXImage>();
    ground->setImage("Shapes/ShpFill");
    ground->setWidth(root->getAbsoluteWidth() / root->scaleX());
    ground->setHeight(root->getAbsoluteHeight() / root->scaleY());
    ground->setAlpha(alpha);
    // It takes the taps, as a dialog's ground does.
    ground->setClickable(true);
    root->addChildAt(ground, root->getChildIndex(TutorialCore::getInstance()->gameOverlay()->tutorialHint()));
    return ground;
}

} // namespace

TEST_F(TutorialConductorLandscape, LintTellsOfWordsUnderTheArrowThatShowThroughADimButNotOfHiddenOnes) {
    play("tap mBtTutorialBubble\nuntil-step TOWN_WOOD\nwait 300\n");
    const std::vector<Rect> cover = TutorialCore::getInstance()->gameOverlay()->arrowCover();
    ASSERT_FALSE(cover.empty());
    lineAt(*FXUI::getInstance()->require("TutorialCityDetails"), cover.front().center(), "Coal");
    const Ref<FXImage> ground = groundUnderTheHint(0.6);
    play("wait 100\n");
    EXPECT_THAT(drive::lintInterface(), Contains(HasSubstr("lies under the tutorial's arrow")));
    ground->setAlpha(1);
    play("wait 100\n");
    EXPECT_THAT(drive::lintInterface(), testing::Not(Contains(HasSubstr("lies under the tutorial's arrow"))));
}

TEST_F(TutorialConductorLandscape, LintTellsOfAControlOrTheSmallBubbleUnderTheArrowButNotOfItsTarget) {
    for (const std::string step : {"TOWN_WOOD", "TOWN_GROWS", "TOWN_GRAIN", "TOWN_FACTORIES", "TOWN_CLOSE_HINT"})
        play("tap mBtTutorialBubble\nuntil-step " + step + "\n");
    play("tap mBtTutorialBubble\nuntil-step CITY_CLOSEABLE\nwait 1000\nlint\n");
    const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay();
    const std::vector<Rect> cover = hud->arrowCover();
    ASSERT_FALSE(cover.empty());
    const auto underArrow = [] { return Contains(HasSubstr("lies under the tutorial's arrow")); };
    // A control that a stranger could tap where the arrow lies, as the next tab.
    const Ref<FXUI> root = FXUI::getInstance();
    const auto control = make<FXButton>();
    control->setWidth(100);
    control->setHeight(100);
    control->setX(std::max(0.0, cover.front().center().x / root->scaleX() - 50));
    control->setY(std::max(0.0, cover.front().center().y / root->scaleY() - 50));
    root->addChild(control);
    control->calc();
    EXPECT_THAT(drive::lintInterface(), underArrow());
    control->setEnable(false);
    control->calc();
    EXPECT_THAT(drive::lintInterface(), testing::Not(underArrow())) << "one that takes no tap";
    control->removeFromParent();
    control->dispose();
    // His small bubble where the arrow lies.
    const Ref<FXElement> bubble = hud->tutorialHint()->getElementByName("mGroupStandard.mBtTutorialBubble");
    ASSERT_TRUE(bubble && bubble->visible());
    const Rect shown = bubble->getAbsoluteBounds();
    bubble->setX(bubble->x() + (cover.front().center().x - shown.x) / bubble->getAbsoluteScaleX() * bubble->scaleX());
    bubble->setY(bubble->y() + (cover.front().center().y - shown.y) / bubble->getAbsoluteScaleY() * bubble->scaleY());
    bubble->calc();
    EXPECT_THAT(drive::lintInterface(), Contains(HasSubstr("mBtTutorialBubble: lies under the tutorial's arrow")));
}

TEST_F(TutorialAtTheStationsLottery, LintTellsOfTheScenesWordsUnderHimUnlessADialogDimsThem) {
    const Ref<FXElement> scene = hud()->tutorialStation()->scene()->box();
    const Ref<FXElement> conductor = hud()->tutorialHint()->require("mBtTutorial");
    ASSERT_TRUE(conductor->getAbsoluteVisibility());
    play("lint\n");
    lineAt(*scene, conductor->getAbsoluteBounds().center(), "Engine house");
    play("wait 100\n");
    EXPECT_THAT(drive::lintInterface(), Contains(HasSubstr("lies under the tutorial's")));
    groundUnderTheHint(0.6);
    play("wait 100\n");
    EXPECT_THAT(drive::lintInterface(), testing::Not(Contains(HasSubstr("lies under the tutorial's"))));
}

TEST_F(TutorialConductorUpright, PageEndsAboveHimAndStillScrollsToItsLastLine) {
    EXPECT_LE(goodsWindow()->getAbsoluteBounds().bottom(), conductor().y + 1);
    play("lint\n");
    // Once the lesson lets the page go, its last good's row comes into the shortened window.
    for (const std::string step :
         {"TOWN_WOOD", "TOWN_GROWS", "TOWN_GRAIN", "TOWN_FACTORIES", "TOWN_CLOSE_HINT", "CITY_CLOSEABLE"})
        play("tap mBtTutorialBubble\nuntil-step " + step + "\n");
    play("drag-on mScrollableArea 0 -600 400\nwait 1500\n");
    const Ref<FXElement> rows = FXUI::getInstance()->require("TutorialCityDetails")->require("mLbRequiredGoods");
    EXPECT_LE(rows->getAbsoluteBounds().bottom(), goodsWindow()->getAbsoluteBounds().bottom() + 1);
}

TEST_F(TutorialConductorUpright, WhileAPageHidesTheBarHeAndHisWordsStandOnTheFootOfTheScreenAndThePageEndsAboveThem) {
    const Ref<TutorialHint> hint = TutorialCore::getInstance()->gameOverlay()->tutorialHint();
    const Rect bubble = hint->require("mGroupFullscreen")->require("mBtTutorialBubble")->getAbsoluteBounds();
    const double foot = FXUI::getInstance()->getAbsoluteBounds().bottom();
    EXPECT_NEAR(conductor().bottom(), foot, 1);
    EXPECT_LE(bubble.bottom(), foot);
    EXPECT_GT(bubble.bottom(), conductor().y);
    EXPECT_LE(goodsWindow()->getAbsoluteBounds().bottom(), std::min(conductor().y, bubble.y) + 1);
}

TEST_F(TutorialConductorUpright, AListWhoseRowsAreFilledAnewEndsBelowItsNewRows) {
    for (const std::string step :
         {"TOWN_WOOD", "TOWN_GROWS", "TOWN_GRAIN", "TOWN_FACTORIES", "TOWN_CLOSE_HINT", "CITY_CLOSEABLE"})
        play("tap mBtTutorialBubble\nuntil-step " + step + "\n");
    play("tap mBtClose\nuntil-step TRAINS_INTRO\ntap mBtTutorialBubble\nuntil-step FIRST_FREE_MAP\n"
         "tap mBtTrainList\nuntil TutorialVehicles\nuntil-step FREE_SLOT_HINT\ntap mBtTutorialBubble\n"
         "until-step TAP_FREE_SLOT\nwait 500\ntap tUIContainerFreeSlotModified\nuntil-step ENGINE_OFFER\n"
         "tap mBtTutorialBubble\nuntil-step BUY_ENGINE\ntap mBtBuy\nuntil-step FIRST_TRAIN\n"
         "tap mBtTutorialBubble\nuntil-step OPEN_WAGGONS\ntap TutorialBuyTrain.mBtClose\nwait 500\n");
    // The window was measured over the free slot; the bought train's taller card now takes that row.
    const Ref<FXElement> fleet = FXUI::getInstance()->require("TutorialVehicles");
    const Ref<FXElement> train = fleet->require("tUIContainerTrainModified");
    ASSERT_LE(train->getAbsoluteBounds().bottom(), conductor().y);
    EXPECT_LE(train->getAbsoluteBounds().bottom(), fleet->require("mLbTrains")->getAbsoluteBounds().bottom() + 1);
}

TEST_F(TutorialConductorUpright, ADimmedPageScrollsUnderADragAndOnlyATapGoesOn) {
    const Rect window = goodsWindow()->getAbsoluteBounds();
    const Ref<FXElement> rows = FXUI::getInstance()->require("TutorialCityDetails")->require("mLbRequiredGoods");
    const auto at = [](double x, double y) { return std::to_string(int(x)) + " " + std::to_string(int(y)); };
    const std::string top = at(window.center().x, window.y + 20);
    const std::string foot = at(window.center().x, window.bottom() - 20);
    // Down to the page's top, whatever the lesson scrolled into view, then up again.
    play("drag " + top + " " + foot + " 500\nwait 1500\n");
    const double atTop = rows->getAbsoluteBounds().y;
    play("drag " + foot + " " + top + " 500\nwait 1500\n");
    EXPECT_LT(rows->getAbsoluteBounds().y, atTop);
    EXPECT_EQ(TutorialCore::getInstance()->tutorialCtrl()->currentStepNumber(), tutorialStep("TOWN_GOODS"));
    play("tap-at " + at(window.center().x, window.center().y) + "\nuntil-step TOWN_WOOD\n");
}

TEST_F(TutorialConductorUprightAtAFactory, TheFiguresShowAboveHimThoughTheyStandInOneBlock) {
    const Ref<FXElement> details = FXUI::getInstance()->require("TutorialFactoryDetails");
    const Rect window = details->require("mScrollableArea")->getAbsoluteBounds();
    const double head =
        TutorialCore::getInstance()->gameOverlay()->tutorialHint()->require("mBtTutorial")->getAbsoluteBounds().y;
    EXPECT_LE(window.bottom(), head + 1);
    EXPECT_LE(details->require("mBarOccupancy")->getAbsoluteBounds().bottom(), window.bottom() + 1);
    play("lint\n");
}

TEST_F(TutorialConductorUpright, LintTellsOfALineThatHeStandsOver) {
    // As the page stood before it gave way to him.
    goodsWindow()->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_BOTTOM, 0);
    play("wait 100\n");
    EXPECT_THAT([&] { play("lint\n"); }, ThrowsMessage<std::runtime_error>(HasSubstr(
                                             "lies under the tutorial's tutorial/GameOverlayTutorialMOB.xml")));
}

TEST_F(TutorialConductorUpright, ThePageStandsWithALinesTopUnderTheTabsAndLintTellsOfALineCutThere) {
    const Ref<FXContainer> window = goodsWindow().as<FXContainer>();
    ASSERT_TRUE(window);
    const Rect shown = window->getAbsoluteBounds();
    // Scrolled to the goods that the lesson speaks of, the line above them is out of view whole, not half under the
    // tabs.
    for (const char* name : {"mTextActivePlayers", "mTextMinimum"}) {
        const Rect line = FXUI::getInstance()->require("TutorialCityDetails")->require(name)->getAbsoluteBounds();
        EXPECT_TRUE(line.bottom() <= shown.y + 1 || line.y >= shown.y - 1) << name << " at " << line.y;
    }
    play("lint\n");
    window->setScrollY(window->getScrollY() + 20);
    play("wait 100\n");
    EXPECT_THAT(drive::lintInterface(), Contains(HasSubstr("is cut by the edge of its window")));
}

TEST_F(TutorialConductorUpright, LintTellsOfAListsRowUnderHisLargeBubble) {
    const Ref<FXElement> bubble = TutorialCore::getInstance()
                                      ->gameOverlay()
                                      ->tutorialHint()
                                      ->require("mGroupFullscreen")
                                      ->require("mBtTutorialBubble");
    const Ref<FXListBox> rows =
        FXUI::getInstance()->require("TutorialCityDetails")->require("mLbRequiredGoods").as<FXListBox>();
    ASSERT_TRUE(bubble->getAbsoluteVisibility() && rows && rows->getNumRows() > 0);
    EXPECT_THAT(drive::lintInterface(), testing::IsEmpty());
    // Words over the goods' first row, as over a page that gave way to him too little; the row's words alone tell of
    // it, as on a row without a control, such as an installed upgrade's.
    const Ref<FXElement> row = rows->getRow(0);
    row->require("mBtCenter")->setVisible(false);
    bubble->setY(bubble->y() + (row->getAbsoluteY() - bubble->getAbsoluteY()) / bubble->getAbsoluteScaleY());
    bubble->calc();
    EXPECT_THAT(
        drive::lintInterface(),
        Contains(testing::AllOf(HasSubstr(row->name() + " tContainerGood.mTextPrice: lies under the tutorial's"),
                                HasSubstr("mGroupFullscreen.mBtTutorialBubble"))));
}

TEST_F(TutorialConductorUprightAtTheFleet, TheFleetEndsBelowAWholeCardAboveHisWords) {
    const Ref<FXElement> fleet = FXUI::getInstance()->require("TutorialVehicles");
    const Ref<FXListBox> list = fleet->require("mLbTrains").as<FXListBox>();
    ASSERT_TRUE(list);
    ASSERT_GE(list->getRows().size(), 2U);
    const Rect window = list->getAbsoluteBounds();
    const Ref<TutorialHint> hint = TutorialCore::getInstance()->gameOverlay()->tutorialHint();
    ASSERT_TRUE(hint->roomTop());
    EXPECT_LE(window.bottom(), *hint->roomTop() + 1);
    // Both trains' cards show whole above him, who stands over the bare part of the footer.
    for (const Ref<FXElement>& card : list->getRows()) {
        const Rect bounds = card->getAbsoluteBounds();
        EXPECT_TRUE(bounds.y >= window.y - 1 && bounds.bottom() <= window.bottom() + 1)
            << bounds.y << ".." << bounds.bottom() << " in a window of " << window.y << ".." << window.bottom();
    }
    play("lint\n");
}

/// Where the lesson tells of the coal train over the fleet, in which both trains of the lessons bear one name.
class TutorialAtTheRunningCoalTrain : public TutorialFollowedLandscape, public testing::WithParamInterface<bool> {
protected:
    TutorialAtTheRunningCoalTrain() : TutorialFollowedLandscape("COAL_TRAIN_RUNS", GetParam(), 1500) {}
};

TEST_P(TutorialAtTheRunningCoalTrain, TheCoalTrainsCardShowsLitAndWholeInTheFleet) {
    const Ref<FXElement> lit = hud()->tutorialHint()->spotlight();
    ASSERT_TRUE(lit);
    const Ref<TutorialTrainListContainer> card = lit.as<TutorialTrainListContainer>();
    ASSERT_TRUE(card && card->getTrain());
    EXPECT_THAT(TutorialTrainListContainer::scheduleGoods(*card->getTrain()), Contains(vestrel::ResourceIDs::COAL));
    // Upright only one card fits above his words: the list brings the coal train's up in place of the first.
    const Rect window = FXUI::getInstance()->require("TutorialVehicles")->require("mLbTrains")->getAbsoluteBounds();
    const Rect bounds = card->getAbsoluteBounds();
    EXPECT_TRUE(bounds.y >= window.y - 1 && bounds.bottom() <= window.bottom() + 1)
        << bounds.y << ".." << bounds.bottom() << " in a window of " << window.y << ".." << window.bottom();
    play("lint\n");
}

INSTANTIATE_TEST_SUITE_P(Orientations, TutorialAtTheRunningCoalTrain, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Upright" : "Landscape"; });

/// Where the lesson speaks of the first train's old route of four stops on its schedule page.
class TutorialAtTheOldRoute : public TutorialFollowedLandscape, public testing::WithParamInterface<bool> {
protected:
    TutorialAtTheOldRoute() : TutorialFollowedLandscape("OLD_ROUTE", GetParam(), 1500) {}

    /// Every stop of the page's list stands whole in its window and, upright, above him and his words.
    void expectWholeRoute(const char* step) {
        const Ref<FXListBox> list =
            FXUI::getInstance()->require("TutorialTabTrainSchedule")->require("mLbSchedule").as<FXListBox>();
        ASSERT_TRUE(list) << step;
        ASSERT_EQ(list->getRows().size(), 4U) << step;
        const Rect window = list->getAbsoluteBounds();
        for (const Ref<FXElement>& stop : list->getRows()) {
            const Rect bounds = stop->getAbsoluteBounds();
            EXPECT_TRUE(bounds.y >= window.y - 1 && bounds.bottom() <= window.bottom() + 1)
                << step << ": " << bounds.y << ".." << bounds.bottom() << " in a window of " << window.y << ".."
                << window.bottom();
        }
        if (const std::optional<double> room = hud()->tutorialHint()->roomTop()) {
            EXPECT_LE(window.bottom(), *room + 1) << step;
        }
        play("lint\n");
    }
};

TEST_P(TutorialAtTheOldRoute, TheWholeRouteThatHisWordsSpeakOfShowsAboveHim) {
    expectWholeRoute("OLD_ROUTE");
    // The lesson that asks to edit it shows its button and the route's figures again, the arrow on the button.
    play("follow-arrow until EDIT_BOARDS_SCHEDULE\nwait 1000\nexpect mBtEdit shown\nexpect mTextProfit shown\nlint\n"
         "follow-arrow until NEW_ROUTE_RUNS\nwait 1500\n");
    expectWholeRoute("NEW_ROUTE_RUNS");
}

INSTANTIATE_TEST_SUITE_P(Orientations, TutorialAtTheOldRoute, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Upright" : "Landscape"; });

/// The device's language, as the game reads it at its first launch, for as long as a test runs.
class DeviceLanguage {
protected:
    explicit DeviceLanguage(const char* language) { setenv("LANGUAGE", language, 1); }
    ~DeviceLanguage() { unsetenv("LANGUAGE"); }
};

/// A guest on an upright phone, in English or German, at the town's lesson on its grain.
class TutorialAtTheTownsGrainUpright : private DeviceLanguage,
                                       public RunningGameTest,
                                       public testing::WithParamInterface<const char*> {
protected:
    TutorialAtTheTownsGrainUpright() : DeviceLanguage(GetParam()), RunningGameTest(drive::Start::FRESH, true) {
        play("until mLbLanguages\ntap mBtOk\nuntil mBtRegister\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\n"
             "follow-arrow until TOWN_GRAIN\nwait 1500\n");
    }
};

TEST_P(TutorialAtTheTownsGrainUpright, TheTownsPageStaysWhereItIsAsTheNextLessonSpeaksOfTheFactories) {
    const Ref<FXElement> page = FXUI::getInstance()->require("TutorialCityDetails");
    const Ref<FXContainer> window = page->require("mScrollableArea").as<FXContainer>();
    ASSERT_TRUE(window);
    const double scroll = window->getScrollY();
    play("tap mBtTutorialBubble\nuntil-step TOWN_FACTORIES\nwait 1500\n");
    EXPECT_EQ(window->getScrollY(), scroll);
    play("lint\n");
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialAtTheTownsGrainUpright, testing::Values("en_GB", "de_DE"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 2);
                         });

TEST_F(TutorialAtTheGrainQuestionUpright, HeSaysTheStepsWordsBelowTheQuestionOverTheDimmedEditor) {
    // The question stands over the editor and does not say what comes after it: he and his words stand below it, over
    // the editor's bar that it dims, off its panel and its buttons.
    const Ref<TutorialHint> hint = hud()->tutorialHint();
    EXPECT_TRUE(hint->conductorShows());
    ASSERT_TRUE(smallBubble()->getAbsoluteVisibility());
    EXPECT_THAT(drive::shownText(*smallBubble()), HasSubstr("Depart"));
    const Ref<FXElement> question = FXUI::getInstance()->require("TutorialBuyWaggon");
    EXPECT_GE(hint->require("mBtTutorial")->getAbsoluteBounds().y,
              question->require("mImgPanel")->getAbsoluteBounds().bottom());
    for (const char* control : {"mBtConfirm", "mBtCancel"})
        EXPECT_TRUE(
            smallBubble()->getAbsoluteBounds().intersection(question->require(control)->getAbsoluteBounds()).isEmpty())
            << control;
    play("lint\n");
    // Answered, it leaves the editor to him again, with his words on the Depart that they ask for.
    play("follow-arrow once\nuntil TutorialBuyWaggon hidden\nwait 1000\n");
    EXPECT_TRUE(hint->conductorShows());
    ASSERT_TRUE(smallBubble()->getAbsoluteVisibility());
    EXPECT_THAT(drive::shownText(*smallBubble()), HasSubstr("Depart"));
    play("lint\n");
}

TEST_F(TutorialAtTheGrainQuestionUpright, OnceTheWaggonsAreBoughtTheArrowTurnsToTheTownThatHisWordsAskForFirst) {
    play("follow-arrow once\nwait 1500\n");
    ASSERT_EQ(TutorialCore::getInstance()->tutorialCtrl()->currentStepNumber(), tutorialStep("GRAIN_HINT"));
    ASSERT_TRUE(smallBubble()->getAbsoluteVisibility());
    EXPECT_THAT(drive::shownText(*smallBubble()), HasSubstr("town"));
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    const Ref<MapObject> town = map->tutorialObject(TutorialProperties::MAPOBJECT_CITY);
    const std::optional<Point> aim = hud()->arrowAim();
    ASSERT_TRUE(town && aim);
    const Point shown = map->stagePointAtRest(town->position());
    EXPECT_LT(std::hypot(aim->x - shown.x, aim->y - shown.y), 100);
    play("lint\n");
}

TEST_P(TutorialAtTheTownsLessonUpright, TheTownThatHisWordsSpeakOfShowsWithItsNameAboveThem) {
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    const Ref<MapObject> town = map->tutorialObject(TutorialProperties::MAPOBJECT_CITY);
    ASSERT_TRUE(town && town->nameBounds());
    const Rect name = *town->nameBounds();
    const double nameFoot = map->stagePointAtRest({name.x, name.bottom()}).y;
    const Ref<FXElement> bubble = hud()->tutorialHint()->require(GetParam().bubbleGroup)->require("mBtTutorialBubble");
    ASSERT_TRUE(bubble->getAbsoluteVisibility());
    EXPECT_LE(nameFoot, bubble->getAbsoluteBounds().y);
    const double barFoot = hud()->getTopStatusBar()->getAbsoluteBounds().bottom();
    EXPECT_GE(map->stagePointAtRest({name.x, name.y}).y, barFoot);
    // The arrow over its marker, too, stands whole below the bar.
    if (hud()->arrowAim()) {
        EXPECT_GE(hud()->highlightArrow()->getAbsoluteBounds().y, barFoot - 1);
    }
    play("lint\n");
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialAtTheTownsLessonUpright,
                         testing::Values(TownLesson{"WOOD_LOADS", "mGroupFullscreen"},
                                         TownLesson{"STOP_TOWN", "mGroupStandard"}),
                         [](const testing::TestParamInfo<TownLesson>& info) { return std::string(info.param.step); });

TEST_F(TutorialAtTheEngineHouseUpgradeUpright, TheArrowAndHisWordsTakeTheirPlacesApartFromTheFirstFrame) {
    int framesWithBoth = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const std::vector<Rect> arrow = hud()->arrowCover();
        const Ref<FXText> words = smallBubble()->require("mTextDialog").as<FXText>();
        ASSERT_TRUE(words);
        if (!arrow.empty() && smallBubble()->getAbsoluteVisibility()) {
            ++framesWithBoth;
            Rect letters = words->getTextBounds();
            letters.x += words->getAbsoluteX();
            letters.y += words->getAbsoluteY();
            for (const Rect& part : arrow)
                EXPECT_TRUE(letters.intersection(part).inflated(-1, -1).isEmpty()) << "at frame " << frame;
        }
        play("wait 16\n");
    }
    EXPECT_GT(framesWithBoth, 50);
    play("lint\n");
}

TEST_P(TutorialAtTheTownsGoodsUpright, TheGoodsAndWhatTheTownNeedsShowWholeBelowTheTabs) {
    const Ref<FXElement> page = FXUI::getInstance()->require("TutorialCityDetails");
    const Rect window = page->require("mScrollableArea")->getAbsoluteBounds();
    // The figure the lesson on growth speaks of and every row of the goods stand whole in the window.
    for (const char* name : {"mTextMinimum", "mLbRequiredGoods"}) {
        const Rect bounds = page->require(name)->getAbsoluteBounds();
        EXPECT_GE(bounds.y, window.y - 1) << name;
        EXPECT_LE(bounds.bottom(), window.bottom() + 1) << name;
    }
    // The arrow at a good's row points from inside the window, not from the tabs above it.
    if (hud()->arrowAim()) {
        EXPECT_GE(hud()->highlightArrow()->getAbsoluteBounds().y, window.y - 1);
    }
    play("lint\n");
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialAtTheTownsGoodsUpright,
                         testing::Values("TOWN_GOODS", "TOWN_WOOD", "TOWN_GROWS", "TOWN_GRAIN"));

namespace {

/// Where the fleet's list is closed, after which the lesson speaks of the train's flag beside the town.
class TutorialAtTheTrainsClose : public TutorialFollowedLandscape {
protected:
    TutorialAtTheTrainsClose() : TutorialFollowedLandscape("CLOSE_TRAINS") {}

    static Ref<RegionTutorial> map() { return TutorialCore::getInstance()->regionTutorial(); }
    static Rect conductor() { return hud()->tutorialHint()->require("mBtTutorial")->getAbsoluteBounds(); }
    static Rect largeBubble() {
        return hud()
            ->tutorialHint()
            ->require("mGroupFullscreenTablet")
            ->require("mBtTutorialBubble")
            ->getAbsoluteBounds();
    }
    /// The town's name as the map writes it, on the stage.
    static Rect townName() {
        const Rect name = *map()->tutorialObject(TutorialProperties::MAPOBJECT_CITY)->nameBounds();
        const double scale = map()->scaleX();
        return {map()->x() + name.x * scale, map()->y() + name.y * scale, name.width * scale, name.height * scale};
    }
    /// The camera jumps so that what shows at `from` shows at `to`.
    void moveMap(Point from, Point to) {
        map()->setPos(map()->getPos() + (from - to) / map()->scaleX(), true);
        play("wait 300\n");
    }
};

/// An upright phone at the engine house's first upgrade, whose figures stand above his words.
class TutorialAtTheFirstUpgradeUpright : public RunningGameTest {
protected:
    TutorialAtTheFirstUpgradeUpright() : RunningGameTest(drive::Start::FRESH, true) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\nfollow-arrow until SCRATCH_SECOND\n"
             "drag-arrow -120 40 400\nfollow-arrow until FIRST_UPGRADE\nwait 1000\n");
    }
};

} // namespace

TEST_F(TutorialAtTheTrainsClose, TheFlagHisWordsSpeakOfGlidesClearOfHimAndLintTellsWhereItIsHidden) {
    // The town under him as the player closes the list.
    const Point town = map()->stagePointAtRest(map()->tutorialObject(TutorialProperties::MAPOBJECT_CITY)->position());
    moveMap(town, conductor().center());
    play("follow-arrow once\nuntil-step TRAIN_WAITS\nwait 1500\nlint\n");
    const Ref<FXElement> flag = map()->iconLayer()->require("tUITrainFlagSleeping");
    const Rect shown = flag->getAbsoluteBounds();
    EXPECT_TRUE(FXUI::getInstance()->getAbsoluteBounds().contains(shown));
    EXPECT_TRUE(shown.intersection(conductor()).isEmpty());
    EXPECT_TRUE(shown.intersection(largeBubble()).isEmpty());
    // Dragged under him, or half out of view, it no longer shows what his words speak of.
    moveMap(shown.center(), conductor().center());
    EXPECT_THAT(drive::lintInterface(), Contains(HasSubstr("tUITrainFlagSleeping: lies under the tutorial's")));
    moveMap(flag->getAbsoluteBounds().center(), {0, FXUI::getInstance()->getAbsoluteHeight() / 2});
    EXPECT_THAT(drive::lintInterface(), Contains(HasSubstr("tUITrainFlagSleeping: is out of view")));
    // A lesson that speaks of no marker lets the map's markers and names go from under his feet, but not from under
    // his words.
    play("tap mBtTutorialBubble\nuntil-step SCHEDULE_REPEATS\nwait 500\n");
    // The name at his feet, the flag above it beside him.
    moveMap(townName().center(), {conductor().x + townName().width / 2 + 4, conductor().bottom() - townName().height});
    ASSERT_FALSE(townName().intersection(conductor()).isEmpty());
    EXPECT_THAT(drive::lintInterface(), testing::IsEmpty());
    moveMap(townName().center(), largeBubble().center());
    EXPECT_THAT(drive::lintInterface(),
                Contains(testing::AllOf(HasSubstr("the map's name \""), HasSubstr("lies under the tutorial's"),
                                        HasSubstr("mGroupFullscreenTablet.mBtTutorialBubble"))));
}

TEST_F(TutorialAtTheFirstUpgradeUpright, LintTellsOfTheUpgradesFiguresUnderHisLargeBubble) {
    const Ref<FXElement> bubble = TutorialCore::getInstance()
                                      ->gameOverlay()
                                      ->tutorialHint()
                                      ->require("mGroupFullscreen")
                                      ->require("mBtTutorialBubble");
    ASSERT_TRUE(bubble->getAbsoluteVisibility());
    play("lint\n");
    // Words over the highest level, as over a page that left him too little room.
    const Ref<FXElement> figure =
        FXUI::getInstance()->require("TutorialBuildingDetails")->require("mTextLevelMaxLevel");
    ASSERT_FALSE(figure->getParentListbox());
    // Its words wrap as narrow as they may: it comes over the figure's corner.
    bubble->setX(bubble->x() + (figure->getAbsoluteX() - bubble->getAbsoluteX()) / bubble->getAbsoluteScaleX());
    bubble->setY(bubble->y() + (figure->getAbsoluteY() - bubble->getAbsoluteY()) / bubble->getAbsoluteScaleY());
    bubble->calc();
    EXPECT_THAT(drive::lintInterface(),
                Contains(testing::AllOf(HasSubstr("mTextLevelMaxLevel: lies under the tutorial's"),
                                        HasSubstr("mGroupFullscreen.mBtTutorialBubble"))));
}

TEST_F(TutorialAtTheStationsLottery, LintTellsOfANamePlateOverAnothersWords) {
    play("lint\n");
    const auto plateOf = [](const std::string& name) {
        for (const Ref<FXElement>& element : drive::shownElements())
            if (element->hasName("mTextName") && drive::shownText(*element) == name)
                return element->parent();
        return Ref<FXElement>();
    };
    const Ref<FXElement> lottery = plateOf("Lottery");
    const Ref<FXElement> station = plateOf("Station");
    ASSERT_TRUE(lottery && station);
    ASSERT_TRUE(drive::drawnAfter(*lottery, *station));
    // The lottery's plate half over the station's name.
    const Rect over = station->getAbsoluteBounds();
    lottery->setX(lottery->x() + (over.center().x - lottery->getAbsoluteX()) / lottery->getAbsoluteScaleX());
    lottery->setY(lottery->y() + (over.y - lottery->getAbsoluteY()) / lottery->getAbsoluteScaleY());
    lottery->calc();
    EXPECT_THAT(drive::lintInterface(), Contains(testing::AllOf(HasSubstr(station->name() + ".mTextName: lies under"),
                                                                HasSubstr(lottery->name()))));
}
