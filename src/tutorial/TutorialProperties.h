#pragma once

#include <string_view>

/// The tutorial's shared constants: how clicks reach the step machine, the kinds of what resolves a step, the screen
/// types of the step table, the places of the tutorial's map and its timings.
namespace TutorialProperties {

/// Reports a control click to the step machine; the parameter is the record {button}.
inline constexpr const char* BUTTON_CLICKED = "OVERLAY_BUTTON_CLICKED";
inline constexpr const char* MAPOBJECT_CLICKED = "REGION_OBJECT_CLICKED";
inline constexpr const char* STATION_OBJECT_CLICKED = "STATION_OBJECT_CLICKED";

// What resolves a step: the part of its "button" before the first colon names one of these.
inline constexpr const char* BUTTON_TYPE = "BUTTON_TYPE";
inline constexpr const char* RADIONBUTTON_TYPE = "RADIOBUTTON_TYPE";
inline constexpr const char* MAPOBJECT_TYPE = "MAPOBJECT_TYPE";
inline constexpr const char* STATION_OBJECT_TYPE = "STATION_OBJECT_TYPE";
inline constexpr const char* CHALLENGE_TYPE = "CHALLENGE_TYPE";

inline constexpr const char* REWARD_PRESTIGE = "prestige";
inline constexpr const char* REWARD_GOLD = "gold";
inline constexpr const char* REWARD_MONEY = "money";

// Screen types of the step table. The five dialog types open a dialog when a text id follows them.
inline constexpr const char* SCREEN_TYPE_TUT_START = "SCREEN_TYPE_TUT_START";
inline constexpr const char* SCREEN_TYPE_TUT_DIALOG = "SCREEN_TYPE_TUT_DIALOG";
inline constexpr const char* SCREEN_TYPE_TUT_HINT = "SCREEN_TYPE_TUT_HINT";
inline constexpr const char* SCREEN_TYPE_TUT_FULLSCREEN_HINT = "SCREEN_TYPE_TUT_FULLSCREEN_HINT";
inline constexpr const char* SCREEN_TYPE_TRAINLIST = "SCREEN_TYPE_TRAINLIST";
inline constexpr const char* SCREEN_TYPE_STATION = "SCREEN_TYPE_STATION";
inline constexpr const char* SCREEN_TYPE_TUT_DIALOG_AGAIN = "SCREEN_TYPE_TUT_DIALOG_AGAIN";
inline constexpr const char* SCREEN_TYPE_TRAIN_DETAILS = "SCREEN_TYPE_TRAIN_DETAILS";
inline constexpr const char* SCREEN_TYPE_TUT_CHALLENGE_INTRO = "SCREEN_TYPE_TUT_CHALLENGE_INTRO";
inline constexpr const char* SCREEN_TYPE_TUT_STEPS = "SCREEN_TYPE_TUT_STEPS";
inline constexpr const char* SCREEN_TYPE_TUT_FINAL_SCREEN = "SCREEN_TYPE_TUT_FINAL_SCREEN";

// The places of the tutorial's map; the city is the player's home town.
inline constexpr const char* MAPOBJECT_CITY = "27ec5913-8863-4f6e-8cda-dbbd27199430";
inline constexpr const char* MAPOBJECT_WOOD = "e4742dcb-7e47-422d-bbac-c4d61637aad3";
inline constexpr const char* MAPOBJECT_COAL = "7b42a641-758f-407f-a92b-37aeae8fd4b3";
inline constexpr const char* MAPOBJECT_GRAIN = "ec19dba2-be50-4c50-a446-d9c4d8174440";
inline constexpr const char* MAPOBJECT_PLANKS = "729e1860-cfdd-4c67-b796-55531dc8f11d";

inline constexpr const char* CHALLENGE_LEVEL_CITY = "CHALLENGE__LEVEL_UP_CITY";
inline constexpr const char* CHALLENGE_COAL = "CHALLENGE__COAL";
/// Sent by the tutorial's city after each delivery.
inline constexpr const char* CITY_RES_DELIVERED = "CITY_RES_DELIVERED";

inline constexpr int CHALLENGE_FAIL_TIMER = 180000;
inline constexpr int CHALLENGE_COAL_TARGET = 10;
/// Seconds of the countdown that announces the competition on the map.
inline constexpr int CHALLENGE_COAL_ANNOUNCEMENT_TIME = 60;
/// Seconds that a bought track takes to build.
inline constexpr int TRACK_BUILD_TIME = 15;
/// Seconds that a train takes from one stop to the next.
inline constexpr int TRAIN_TRACK_TIME = 20;
/// The map's scale when the tutorial starts.
inline constexpr double DEFAULT_SCALE = 1.1553137168087972;

} // namespace TutorialProperties
