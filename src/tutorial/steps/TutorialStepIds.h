#pragma once

#include <string_view>

// Every step that the program acts on by its id, named once. Each row of the step table
// (content/tables/tutorial_steps.json) carries a name of its own in its "name" key, by which journeys and tests find
// any step; the program does not read it, and the table's test holds these against it. docs/tutorial.md says how to
// add or move a step.
// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define ZARVENTHAL_TUTORIAL_STEPS(STEP)                                                                                \
    /* On Android the interface's input lock is cleared as it begins. */                                               \
    STEP(INPUT_UNLOCKED, 3)                                                                                            \
    /* The map reports taps on its places from here on. */                                                             \
    STEP(FIRST_MAP_TAP, 4)                                                                                             \
    /* The city's details can be closed from here on. */                                                               \
    STEP(CITY_CLOSEABLE, 11)                                                                                           \
    /* The first step on which the player may move about the map. */                                                   \
    STEP(FIRST_FREE_MAP, 13)                                                                                           \
    /* The depot's order of its first waggons. */                                                                      \
    STEP(DEPOT, 21)                                                                                                    \
    /* The train details' schedule page opens from here on. */                                                         \
    STEP(FIRST_SCHEDULE, 28)                                                                                           \
    /* The schedule is explained from here to SCHEDULE_EXPLAINED_END: its selectors dim, and its "mBtClear" stays      \
       off up to here. */                                                                                              \
    STEP(SCHEDULE_EXPLAINED, 37)                                                                                       \
    STEP(SCHEDULE_EXPLAINED_END, 44)                                                                                   \
    /* A schedule's stop can be marked as its last from here on. */                                                    \
    STEP(LAST_STOP_MARKED, 40)                                                                                         \
    /* The last step on which a lottery ticket can be bought. */                                                       \
    STEP(LAST_TICKET, 59)                                                                                              \
    /* The lottery can be closed from here on. */                                                                      \
    STEP(LOTTERY_CLOSEABLE, 65)                                                                                        \
    /* The lottery building no longer opens the lottery from here on. */                                               \
    STEP(LOTTERY_CLOSED, 66)                                                                                           \
    /* The engine house and the maintenance hall can be raised from here on; the details of the engine house stay      \
       open here and at the next step, while the lesson waits for its upgrade. */                                      \
    STEP(FIRST_UPGRADE, 68)                                                                                            \
    /* Entering it returns the HUD to the map. */                                                                      \
    STEP(BACK_TO_MAP, 71)                                                                                              \
    /* The last step on which the depot shows no row of grain waggons. */                                              \
    STEP(LAST_WITHOUT_GRAIN, 78)                                                                                       \
    /* After the schedule's OK the bubble says whether it holds grain. */                                              \
    STEP(GRAIN_HINT, 80)                                                                                               \
    /* The city's level-up challenge. */                                                                               \
    STEP(LEVEL_UP_CHALLENGE, 83)                                                                                       \
    /* The research button is revealed. */                                                                             \
    STEP(RESEARCH_REVEALED, 88)                                                                                        \
    /* The research tree can be closed from here on, and entering it returns the HUD to the map. */                    \
    STEP(BACK_FROM_RESEARCH, 94)                                                                                       \
    /* The train details' upgrades page opens from here on. */                                                         \
    STEP(FIRST_UPGRADES, 98)                                                                                           \
    /* The arrow points at the train details' "mBtNext". */                                                            \
    STEP(NEXT_TRAIN, 106)                                                                                              \
    /* The lesson on raising the maintenance hall, whose details stay open here, at the next step and at               \
       HALL_DETAILS_LOCKED. */                                                                                         \
    STEP(HALL_LESSON, 128)                                                                                             \
    /* The last word on the maintenance hall, whose details stay open until it is told. */                             \
    STEP(HALL_DETAILS_LOCKED, 131)                                                                                     \
    /* The track to the boards is offered; buy markers show from here on. In portrait it is left at once. */           \
    STEP(TRACK_OFFER, 134)                                                                                             \
    /* Waits for the map; in portrait the map is tapped for the player. */                                             \
    STEP(TRACK_MAP, 135)                                                                                               \
    /* The first tap on the sawmill. */                                                                                \
    STEP(TAP_SAWMILL, 140)                                                                                             \
    /* The train details teach the route to the boards. */                                                             \
    STEP(BOARDS_ROUTE, 147)                                                                                            \
    /* "mBtClear" here passes over the next step and the one after it. */                                              \
    STEP(CLEAR_BOARDS_ROUTE, 153)                                                                                      \
    STEP(CLEAR_AGAIN, 155)                                                                                             \
    /* A stop chosen without the waggon offer reports "mBtConfirm". */                                                 \
    STEP(WAGGON_CONFIRM, 158)                                                                                          \
    /* The city's unloading selector for wood is off. */                                                               \
    STEP(BOARDS_ONLY, 159)                                                                                             \
    STEP(SECOND_WAGGON_CONFIRM, 163)                                                                                   \
    /* The competition is announced on the map. */                                                                     \
    STEP(COMPETITION_ANNOUNCED, 177)                                                                                   \
    /* The announcement's end; "mBtContainerCompetition" here moves on twice and counts again. */                      \
    STEP(COMPETITION_OVER, 183)                                                                                        \
    /* The competition's clock changes colour from here on. */                                                         \
    STEP(COMPETITION_STARTED, 185)                                                                                     \
    /* The coal challenge. */                                                                                          \
    STEP(COAL_CHALLENGE, 186)                                                                                          \
    /* The last step: a close here counts as finished. */                                                              \
    STEP(LAST, 190)
// NOLINTEND(cppcoreguidelines-macro-usage)

namespace TutorialStepIds {
#define ZARVENTHAL_TUTORIAL_STEP_ID(name, id) inline constexpr int name = id;
ZARVENTHAL_TUTORIAL_STEPS(ZARVENTHAL_TUTORIAL_STEP_ID)
#undef ZARVENTHAL_TUTORIAL_STEP_ID

struct NamedStep {
    std::string_view name;
    int id;
};

/// Every named step, for the table's test and the driver.
inline constexpr NamedStep NAMED[] = {
#define ZARVENTHAL_TUTORIAL_STEP_ENTRY(name, id) {#name, id},
    ZARVENTHAL_TUTORIAL_STEPS(ZARVENTHAL_TUTORIAL_STEP_ENTRY)
#undef ZARVENTHAL_TUTORIAL_STEP_ENTRY
};

} // namespace TutorialStepIds
