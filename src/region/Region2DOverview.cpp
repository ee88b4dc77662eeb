// The level of detail of the game's map: the fade to the overview, its filter panel, and the forced icon view.

#include "manager/quest/QuestController.h"
#include "region/Region2D.h"

#include "manager/core/Core.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/options/OptionTypes.h"
#include "region/IMinimapFilter.h"
#include "region/Region2DUI.h"
#include "region/effects/FOW.h"
#include "region/effects/HardwareWater.h"
#include "region/effects/WaterArea.h"
#include "region/layer/CityIconsLayer.h"
#include "region/layer/EndgameMegacitiesLayer.h"
#include "region/layer/EventsLayer.h"
#include "region/layer/FactoryIconsLayer.h"
#include "region/layer/Radar.h"
#include "region/layer/sky/Clouds.h"
#include "region/trains/FXRegion.h"
#include "region/trains/WaitingTrainLayer.h"
#include "system/UI/fxUI/FXUI.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

/// How strongly buildings and fog show in the overview.
constexpr double OVERVIEW_STRENGTH = 0.5;

// Null while there is no HUD, so the caller tests the result before it touches the strip.
Ref<FXElement> hudEventList() {
    const IGameHud* const hud = core()->hud();
    return hud ? hud->eventStrip() : nullptr;
}

} // namespace

// Drops the zoom altogether while the extended chat is open in portrait. Otherwise the side
// effects of crossing `OVERVIEW_SCALE` come first and the scale itself is set last.
void Region2D::setScale(double scale) {
    if (const IGameHud* const hud = core()->hud(); hud && hud->chatExtended() && Utils::isPortraitMode())
        return;
    // Zooming comes here every frame, and a second report would collect the reward unseen.
    if (const auto quests = core()->questCtrl();
        quests && mStarted && scale < zoom::OVERVIEW_SCALE && !quests->isStepFinished(QuestSteps::MAP_ZOOMED_OUT))
        quests->solveStepQuest(QuestSteps::MAP_ZOOMED_OUT);
    // The forced view ends before the scale changes, while `mInOverview` still tells of the old
    // scale. `enterOverview` can then open the ordinary filter without meeting a forced one.
    if (mMinimapForced && scale < zoom::OVERVIEW_SCALE)
        endForcedView();
    AbstractRegion::setScale(scale);
}

// Turns the scale into two fades and passes them on. At scale 0.45, `detail` is 0.5 and `tracks`
// is 1; at 0.25, `detail` is 0 and `tracks` is 0.5. The switches of state come before the fades,
// because `enterOverview` opens the filter that `fadeOverview` and `showSwitches` then work on.
void Region2D::onScaleChanged() {
    AbstractRegion::onScaleChanged();
    const double detail = zoom::detailFactor(scaleX());
    const double tracks = zoom::trackFactor(scaleX());
    // Entering and leaving do their work once per crossing, not at each step of a zoom. The
    // overview starts as soon as `detail` drops below 1, but the detail layers go only when it
    // reaches 0, so between the two both are on the map.
    if (const bool inOverview = detail < 1; inOverview != mInOverview)
        inOverview ? enterOverview() : leaveOverview();
    if (const bool showsDetails = detail > 0; showsDetails != mShowsDetails)
        showDetailLayers(showsDetails);

    fadeDetails(detail);
    // With the rail switch on, the tracks outlast the details and fade between 0.3 and 0.2; with
    // it off, they go together with the details.
    fadeTrackLayers(mStoredRailSwitcherState ? tracks : detail);
    // Both branches meet at 0.5, so nothing jumps at scale 0.3. The alpha is 0.8 at scale 0.48,
    // stays at 0.5 from 0.45 down to 0.25, and falls to 0.2 at 0.22.
    mBuildingLayer->setAlpha(tracks < 1 ? std::min(tracks, OVERVIEW_STRENGTH) : std::max(detail, OVERVIEW_STRENGTH));
    core()->fow()->setAlpha(mMinimapForced ? 1 : std::lerp(OVERVIEW_STRENGTH, 1.0, detail));
    fadeOverview(detail);
    // The forced view sets its own switches in `forceMinimapFilter`, and a zoom must not overwrite
    // them.
    if (mMinimapFilter && !mMinimapForced)
        showSwitches(tracks > 0);
}

void Region2D::fadeDetails(double detail) {
    mFlatLayer->setAlpha(detail);
    mUILayer->setAlpha(detail);
    mEventsLayer->setAlpha(detail);
    if (mClouds)
        mClouds->setAlpha(detail);
    // The HUD's timers stay opaque until the overview hides them: faded, they would let the radar below them show
    // through.
    if (!scheduleDialog())
        mFXContainer->getWaitingTrainLayer()->setAlpha(detail);
    // With the rail switch on, the capitals take the fade here. With it off, their own alpha stays
    // 1 and only the visibility flag removes them here, once `detail` is 0.
    if (const Ref<EndgameMegacitiesLayer>& capitals = mFXContainer->getEndgameLayer()) {
        capitals->setAlpha(mStoredRailSwitcherState ? detail : 1);
        capitals->setVisible(detail > 0);
    }
}

// Runs opposite to `fadeDetails`: at scale 0.45 both stand at 0.5. A forced view holds icons and
// filter at full strength at any scale, while the radar still follows the zoom.
void Region2D::fadeOverview(double detail) {
    const double alpha = mMinimapForced ? 1 : 1 - detail;
    mFactoryIconsLayer->setAlpha(alpha);
    mFactoryIconsLayer->setScale(scaleX());
    mCityIconsLayer->setAlpha(alpha);
    mCityIconsLayer->setScale(scaleX());
    mRadar->setAlpha(1 - detail);
    mRadar->updateFrame(scaleX());
    if (mMinimapFilter)
        mMinimapFilter->setAlpha(alpha);
}

// Needs an open filter. When the tracks have faded out, both switches show as off, but the stored
// states keep the player's choice and bring it back on zooming in.
void Region2D::showSwitches(bool available) {
    IMinimapFilter* const filter = minimapFilter();
    filter->setTrackSwitcherAvailability(available);
    filter->setCitySwitcherAvailability(available);
    filter->setRailSwitcherState(available && mStoredRailSwitcherState);
    filter->setCitySwitcherState(available && mStoredCitySwitcherState);
    // An open schedule dialog keeps the goods on show even where the switch is unavailable.
    const bool showsGoods = mStoredCitySwitcherState && (available || scheduleDialog());
    if (showsGoods != mCityIconsLayer->getIconsVisibilityStatus())
        mCityIconsLayer->setGoodsButtonsVisible(showsGoods);
}

void Region2D::showDetailLayers(bool show) {
    // Set before the layers are touched, so that whatever is called from here already reads the
    // new state.
    mShowsDetails = show;
    mEventsLayer->setVisible(show);
    mEventsLayer->hidingPlaces()->setVisible(show);
    mFXContainer->getWaitingTrainLayer()->setVisible(show);
    if (const Ref<FXElement> events = hudEventList())
        events->setVisible(show);
    updateMapOptions(OptionTypes::VISUAL_MAP_BIRDS);
    if (show) {
        mRegionPosLayer->addChild(mUILayer);
        mRailHighlightLayer->unflatten();
    } else {
        mRailHighlightLayer->flatten();
    }
    // The overview picture covers all the water of the map.
    if (const Ref<HardwareWater> water = core()->hardwareWater())
        water->setArea(show ? mOpenWater : seaAround({0, 0, MINIMAP_WIDTH, MINIMAP_HEIGHT}));
}

void Region2D::enterOverview() {
    mInOverview = true;
    // Above the markers of the map, below the HUD and its screens.
    FXUI::getInstance()->getLayer2DDisplayContainer()->addChildAt(mRadar, mFXContainer->parent() ? 1 : 0);
    mFactoryIconsLayer->setVisible(true);
    showCityIcons();
    openFilter(true);
}

void Region2D::leaveOverview() {
    mInOverview = false;
    mRadar->removeFromParent();
    mFactoryIconsLayer->setVisible(false);
    clearIconLayer();
    // A forced view still needs the city icons and the filter; `endForcedView` removes them later.
    if (mMinimapForced)
        return;
    mCityIconsLayer->removeFromParent();
    mMinimapFilter = RootObject::kill(mMinimapFilter);
}

void Region2D::showCityIcons() {
    mFXContainer->getLayer2DDisplayContainer()->addChildAt(mCityIconsLayer, 0);
    mCityIconsLayer->updateConnections();
    fillIconLayer(mFactoryIconsLayer->getStoredResource());
}

// Null when no filter is open, so callers either test `mMinimapFilter` or have just called
// `openFilter`.
IMinimapFilter* Region2D::minimapFilter() const {
    return dynamic_cast<IMinimapFilter*>(mMinimapFilter.get());
}

// Replaces an open filter instead of adding a second one. The stored resource goes into the new
// one, so the chosen good survives the change.
void Region2D::openFilter(bool withGoods) {
    RootObject::kill(mMinimapFilter);
    mMinimapFilter = core()->requireHud().openMinimapFilter(withGoods, mFactoryIconsLayer->getStoredResource());
}

void Region2D::forceMinimapFilter(bool show) {
    if (show) {
        // Must precede the switch calls below: while it is set, `showTrackBuyLayer` and
        // `hideTrackBuyLayer` return at once and `mStoredRailSwitcherState` keeps the player's
        // choice.
        mMinimapForced = true;
        openFilter(false);
        minimapFilter()->setRailSwitcherState(mStoredRailSwitcherState);
        minimapFilter()->setCitySwitcherState(true);
        showCityIcons();
        mCityIconsLayer->setGoodsButtonsVisible(true);
        mCityIconsLayer->scheduleMode(true);
        mCityIconsLayer->setTitleVisible(false);
    } else if (mMinimapForced) {
        endForcedView();
    }
    // The alphas of fog, icons and filter depend on `mMinimapForced` too, so they need a refresh
    // even though the scale is the same.
    refreshScale();
}

void Region2D::endForcedView() {
    mMinimapForced = false;
    mCityIconsLayer->setTitleVisible(true);
    mCityIconsLayer->setGoodsButtonsVisible(false);
    mCityIconsLayer->scheduleMode(false);
    // Inside the overview the icons stay and only the filter is exchanged; outside it, nothing
    // else needs either of them.
    if (mInOverview) {
        openFilter(true);
    } else {
        mCityIconsLayer->removeFromParent();
        mMinimapFilter = RootObject::kill(mMinimapFilter);
    }
}

// 0 stands for no open filter.
int Region2D::getMinimapFilterResource() const {
    return mMinimapFilter ? minimapFilter()->getFilterResource() : 0;
}

void Region2D::setMinimapFilterResource(int resourceID) {
    if (mMinimapFilter)
        minimapFilter()->setActiveButton(resourceID);
}

void Region2D::showTrackBuyLayer() {
    if (mMinimapForced)
        return;
    mStoredRailSwitcherState = true;
    AbstractRegion::showTrackBuyLayer();
}

void Region2D::hideTrackBuyLayer() {
    if (mMinimapForced)
        return;
    mStoredRailSwitcherState = false;
    AbstractRegion::hideTrackBuyLayer();
}

void Region2D::showCityLayerGoods() {
    AbstractRegion::showCityLayerGoods();
    mStoredCitySwitcherState = true;
}

void Region2D::hideCityLayerGoods() {
    AbstractRegion::hideCityLayerGoods();
    mStoredCitySwitcherState = false;
}
