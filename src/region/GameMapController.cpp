/*
 * Creates the game's map view and draws the effects around it. The water and smoke options are
 * kept in fields until updateMapOptions reads them again; water is enabled only while its option
 * is on and the map is shown. Within a frame, water is drawn in the pass before the 3D scene, fog
 * after the map has moved, and particles in the last pass.
 */
#include "region/GameMapController.h"

#include "manager/core/Core.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/options/OptionsManager.h"
#include "region/Region2D.h"
#include "region/effects/FOW.h"
#include "region/effects/HardwareWater.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "system/graphics3D/particles/ParticleManager.h"

void GameMapController::createMap() {
    createView([] { return make<Region2D>(); }, {this, &GameMapController::onMapCreated});
}

void GameMapController::onMapCreated(const Ref<AbstractRegion>& region) {
    // The region may be waiting for this name: if its atlases are already there, the call starts
    // the rest of the loading.
    region->setMapName(core()->mapName());
    core()->registerCtrl(CtrlTypes::REGION2D, region.as<Region2D>());
    updateMapOptions();
}

void GameMapController::showMap(bool show) {
    // mMapShown starts as true, so a first showMap(true) returns here and changes nothing.
    if (!view() || view()->isDisposed() || show == mMapShown)
        return;
    // Set before applyWaterOption, which reads it.
    mMapShown = show;
    applyWaterOption();
    show ? view()->onShow() : view()->onHide();
    setActive(show);
    Graphics3DManager::getInstance()->enableLayer2D(mapLayer(), show);
}

void GameMapController::setActive(bool active) {
    if (mapLayer())
        active ? mapLayer()->start() : mapLayer()->stop();
}

void GameMapController::updateMapOptions() {
    const Ref<OptionsManager> options = core()->optionsManager();
    if (!options)
        return;
    mUseHardwareWater = options->getBoolOption(OptionTypes::VISUAL_MAP_WATER);
    mUseParticles = options->getBoolOption(OptionTypes::VISUAL_MAP_SMOKE);
    applyWaterOption();
    if (view())
        view()->updateMapOptions(OptionTypes::VISUAL_MAP_WATER);
}

void GameMapController::applyWaterOption() const {
    if (const Ref<HardwareWater> water = core()->hardwareWater())
        water->enable(mUseHardwareWater && mMapShown);
}

bool GameMapController::allowsPinch() const {
    const auto hud = core()->hud();
    return !hud || !hud->stationOrResearchShown();
}

void GameMapController::onPre3DDrawFrame() {
    if (const Ref<HardwareWater> water = core()->hardwareWater())
        water->render();
}

void GameMapController::onDrawFrame() {
    // The base class scrolls the map and aligns the camera first, so the fog is drawn over the
    // map's new position.
    MapController::onDrawFrame();
    if (const Ref<FOW> fog = core()->fow(); fog && mMapShown)
        fog->render();
}

void GameMapController::onPost3DDrawFrame() {
    if (mUseParticles)
        ParticleManager::getInstance()->render();
}
