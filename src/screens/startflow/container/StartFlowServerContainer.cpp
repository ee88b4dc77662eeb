/*
 * Builds a row from one shared template and fills it in for a world, or for the tutorial when
 * there is no world. The template is instantiated in onCreate and has to be added before anything
 * else, because the fill-in methods look up its parts by name. A world's row shows flags, era,
 * state, map and players; the tutorial hides the player bar and shortens the row.
 */
#include "screens/startflow/container/StartFlowServerContainer.h"

#include "system/UI/fxUI/FXLibrary.h"
#include "system/lang/LanguageUtils.h"
#include "system/lang/Locale.h"
#include "system/lumerd/LumerdGameWorld.h"

#include <fmt/core.h>

#include <map>

namespace {

// Keyed by what the world's getMap returns.
const std::map<std::string, const char*> MAPS = {
    {"classic", "Icons/IcoServerClassic-76x64"},
    {"usa", "Icons/IcoServerUSA-76x64"},
    {"speed", "Icons/IcoServerExpress-76x64"},
};
constexpr const char* WORLD_OPEN = "SpriteUIServerState4";
constexpr const char* WORLD_IN_MAINTENANCE = "SpriteUIServerState2";
constexpr double FLAG_SIZE = 32;
constexpr double FLAG_STEP = 40;
constexpr const char* TUTORIAL_ICON = "Icons/IcoHelp-64";
constexpr double TUTORIAL_ICON_SIZE = 64;
/// Below the era line, where a world's row has its bar.
constexpr double TUTORIAL_ROW_FOOT = 12;

} // namespace

StartFlowServerContainer::StartFlowServerContainer(const Ref<FXLibrary>& library, Ref<LumerdGameWorld> world)
    : FXElement(library), mWorld(std::move(world)) {}

void StartFlowServerContainer::onCreate() {
    FXElement::onCreate();
    const Ref<FXElement> row = getLibrary()->getTemplate("tUIContainerServer")->createInstance();
    addChild(row);
    setRelativeWidth(100);
    setHeight(row->height());
    // The template's flag only marks where the flags begin, so it stays hidden in both kinds of
    // row.
    require("mImgFlag")->setVisible(false);
    if (mWorld)
        showWorld();
    else
        showTutorial();
}

void StartFlowServerContainer::showWorld() {
    showFlags();
    require("mTextServerName")->setLiteralText(mWorld->getWorldName());
    // The era day is counted from zero, so day 0 is shown as 1.
    require("mTextEra")->setText(translate("IDS_ERA_PROGRESS_LUMERD", {mWorld->getEra(), mWorld->getEraDay() + 1}));
    require("mImgOnlineStatus")->setImage(mWorld->isOpen() ? WORLD_OPEN : WORLD_IN_MAINTENANCE);
    // A map without an entry keeps the template's picture.
    if (const auto icon = MAPS.find(mWorld->getMap()); icon != MAPS.end())
        require("mImgMap")->setImage(icon->second);

    const int players = mWorld->getAvatarCount();
    const int online = mWorld->getPlayerOnline();
    require("mProgressBar.mTextPlayers")
        ->setText(fmt::format("{} {} ({} {})", Locale::number(players), translate("IDS_PLAYERS"), online,
                              translate("IDS_ONLINE")));
    // 50 online of 200 players gives 25. Without players the bar is set to 0, which avoids a
    // division by zero.
    require("mProgressBar")->setProgress(players > 0 ? 100.0 * online / players : 0);
}

void StartFlowServerContainer::showFlags() {
    const Ref<FXElement> first = require("mImgFlag");
    // Each flag's x is 40 less than the one before: a start at 200 gives 200, 160, 120. With a
    // width of 32 this leaves a gap of 8.
    double x = first->x();
    for (const std::string& language : mWorld->getSupportedLanguages()) {
        const Ref<FXElement> flag = getLibrary()->getTemplate("tUIMarker")->createInstance();
        flag->setHalign("right");
        flag->setWidth(FLAG_SIZE);
        flag->setHeight(FLAG_SIZE);
        flag->setX(x);
        flag->setY(first->y());
        flag->setImage("Flags/" + std::to_string(LanguageUtils::getCountryIDByLanguage(language)));
        // Added to the marker's own parent, because the positions are taken from the marker.
        first->parent()->addChild(flag);
        x -= FLAG_STEP;
    }
}

void StartFlowServerContainer::showTutorial() {
    setName(TUTORIAL_ROW_NAME);
    require("mTextServerName")->setText("IDS_TUTORIAL_HEADLINE");
    require("mTextEra")->setText("IDS_HUMBLE_BEGINNINGS");
    require("mImgOnlineStatus")->setImage(WORLD_OPEN);
    // A lesson of its own, with no players to count: its own picture, and a row that ends under its words.
    const Ref<FXElement> picture = require("mImgMap");
    picture->setImage(TUTORIAL_ICON);
    // Centres the icon in the old picture's space, so it has to read the width before the next
    // line changes it. A picture 76 wide moves by (76 - 64) / 2 = 6.
    picture->setX(picture->x() + (picture->width() - TUTORIAL_ICON_SIZE) / 2);
    picture->setWidth(TUTORIAL_ICON_SIZE);
    picture->setHeight(TUTORIAL_ICON_SIZE);
    const Ref<FXElement> bar = require("mProgressBar");
    bar->setVisible(false);
    const double height = bar->y() + TUTORIAL_ROW_FOOT;
    // Both the template's instance and this row need the new height, as onCreate gave the row the
    // full one. A bar at 60 makes them 72 high.
    getChildAt(0)->setHeight(height);
    setHeight(height);
}
