/*
 * Makes the tutorial's map view and joins it to the frame loop: the water is rendered before the
 * 3D pass and the particles after it. showMap switches the region, the water and the 2D map layer
 * together, so that none of them stays on alone. The frame callbacks and showMap ask hasView
 * first, so they do nothing before createMap has delivered a view or after that view is disposed.
 */
#include "tutorial/region/TutorialMapCtrl.h"

#include "region/effects/HardwareWater.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "system/graphics3D/particles/ParticleManager.h"
#include "tutorial/region/RegionTutorial.h"

TutorialMapCtrl::TutorialMapCtrl(Ref<HardwareWater> water) : mWater(std::move(water)) {
    // A release is a tap however far the finger went: the lessons wait for taps, not for drags.
    setTapDistance(ANY_DISTANCE);
}

void TutorialMapCtrl::createMap(std::function<Ref<RegionTutorial>()> factory,
                                const Callback<const Ref<RegionTutorial>&>& onCreated) {
    createView([factory] { return Ref<AbstractRegion>(factory()); },
               {this, [this, onCreated](const Ref<AbstractRegion>& view) {
                    const auto region = view.as<RegionTutorial>();
                    // The region knows its controller before onCreated runs, so the callback may
                    // use both.
                    region->setMapCtrl(this);
                    onCreated(region);
                }});
}

Ref<RegionTutorial> TutorialMapCtrl::region() const {
    return view().as<RegionTutorial>();
}

void TutorialMapCtrl::showMap(bool show) {
    if (!hasView())
        return;
    const Ref<RegionTutorial> map = region();
    show ? map->onShow() : map->onHide();
    map->setVisible(show);
    if (mWater)
        mWater->enable(show);
    Graphics3DManager::getInstance()->enableLayer2D(mapLayer(), show);
}

bool TutorialMapCtrl::hasView() const {
    // The reference can outlive the disposal of the view, so a null check alone would not do.
    const Ref<RegionTutorial> map = region();
    return map && !map->isDisposed();
}

void TutorialMapCtrl::onPre3DDrawFrame() {
    if (mWater && hasView())
        mWater->render();
}

void TutorialMapCtrl::onDrawFrame() {
    if (hasView())
        MapController::onDrawFrame();
}

void TutorialMapCtrl::onPost3DDrawFrame() {
    if (hasView())
        ParticleManager::getInstance()->render();
}

void TutorialMapCtrl::dispose() {
    mWater = nullptr;
    MapController::dispose();
}
