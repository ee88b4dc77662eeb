#include "screens/startflow/container/StartFlowServerContainer.h"

#include "system/UI/fxUI/FXLibrary.h"
#include "system/lang/LanguageUtils.h"
#include "system/lang/Locale.h"
#include "system/lumerd/LumerdGameWorld.h"

#include <fmt/core.h>

#include <map>

namespace {

const std::map<std::string, const char*> MAPS = {
    {"classic", "Icons/IcoServerClassic-76x64"},
    {"usa", "Icons/IcoServerUSA-76x64"},
    {"speed", "Icons/IcoServerExpress-76x64"},
};
constexpr const char* WORLD_OPEN = "SpriteUIServerState4";
constexpr const char* WORLD_IN_MAINTENANCE = "SpriteUIServerState2";
constexpr double FLAG_SIZE = 32;
constexpr double FLAG_STEP = 40;

} // namespace

StartFlowServerContainer::StartFlowServerContainer(const Ref<FXLibrary>& library, Ref<LumerdGameWorld> world)
    : FXElement(library), mWorld(std::move(world)) {}

void StartFlowServerContainer::onCreate() {
    FXElement::onCreate();
    const Ref<FXElement> row = getLibrary()->getTemplate("tUIContainerServer")->createInstance();
    addChild(row);
    setRelativeWidth(100);
    setHeight(row->height());
    require("mImgFlag")->setVisible(false);
    if (mWorld)
        showWorld();
    else
        showTutorial();
}

void StartFlowServerContainer::showWorld() {
    showFlags();
    require("mTextServerName")->setLiteralText(mWorld->getWorldName());
    require("mTextEra")->setText(translate("IDS_ERA_PROGRESS_LUMERD", {mWorld->getEra(), mWorld->getEraDay() + 1}));
    require("mImgOnlineStatus")->setImage(mWorld->isOpen() ? WORLD_OPEN : WORLD_IN_MAINTENANCE);
    if (const auto icon = MAPS.find(mWorld->getMap()); icon != MAPS.end())
        require("mImgMap")->setImage(icon->second);

    const int players = mWorld->getAvatarCount();
    const int online = mWorld->getPlayerOnline();
    require("mProgressBar.mTextPlayers")
        ->setText(fmt::format("{} {} ({} {})", Locale::number(players), translate("IDS_PLAYERS"), online,
                              translate("IDS_ONLINE")));
    require("mProgressBar")->setProgress(players > 0 ? 100.0 * online / players : 0);
}

void StartFlowServerContainer::showFlags() {
    const Ref<FXElement> first = require("mImgFlag");
    double x = first->x();
    for (const std::string& language : mWorld->getSupportedLanguages()) {
        const Ref<FXElement> flag = getLibrary()->getTemplate("tUIMarker")->createInstance();
        flag->setHalign("right");
        flag->setWidth(FLAG_SIZE);
        flag->setHeight(FLAG_SIZE);
        flag->setX(x);
        flag->setY(first->y());
        flag->setImage("Flags/" + std::to_string(LanguageUtils::getCountryIDByLanguage(language)));
        first->parent()->addChild(flag);
        x -= FLAG_STEP;
    }
}

void StartFlowServerContainer::showTutorial() {
    setName(TUTORIAL_ROW_NAME);
    require("mTextServerName")->setText("IDS_TUTORIAL_HEADLINE");
    require("mTextEra")->setText("IDS_HUMBLE_BEGINNINGS");
    require("mImgOnlineStatus")->setImage(WORLD_OPEN);
    require("mImgMap")->setVisible(false);
    require("mProgressBar")->setVisible(false);
}
