/*
 * Brings up the start map in stages, where each stage begins in the callback of the one before:
 * the property tables, then the map library, then the view. `mProperties` has to be loaded first,
 * as `onViewCreated` reads the town package name from it. The city selection is shown as soon as
 * the view has been asked for, and is kept so that `dispose` can end it together with the map.
 */
#include "screens/startflow/StartFlowRegionCtrl.h"

#include "base/Teardown.h"
#include "manager/properties/PropertyManagerDefault.h"
#include "region/RegionStartFlow.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowCitySelection.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"

Ref<StartFlowRegionCtrl> StartFlowRegionCtrl::getInstance() {
    // `dispose` leaves the singleton in place, so a disposed instance is dropped here, when the
    // next caller asks for one.
    if (const auto existing = Singleton<StartFlowRegionCtrl>::existing(); existing && existing->isDisposed())
        close();
    return Singleton<StartFlowRegionCtrl>::instance();
}

void StartFlowRegionCtrl::close() {
    Singleton<StartFlowRegionCtrl>::reset();
}

void StartFlowRegionCtrl::init() {
    StartFlow::clearUI();
    mProperties = make<PropertyManagerDefault>();
    mProperties->init({}, {this, &StartFlowRegionCtrl::onTablesReady});
}

void StartFlowRegionCtrl::onTablesReady() {
    const Ref<LibraryManager> libraries = LibraryManager::getInstance();
    // With the library already there, the view is made at once, with no listener and no load
    // request.
    if (libraries->getLibrary(StartFlow::MAP_LIBRARY))
        return onLibraryLoaded();
    registerEventListener(libraries, LibraryManager::LAST_LIBRARY_LOADED,
                          {this, &StartFlowRegionCtrl::onLibraryLoaded});
    libraries->loadLibrary(StartFlow::MAP_LIBRARY);
}

void StartFlowRegionCtrl::onLibraryLoaded() {
    // Without this, a later library load would call this method again and make a second view and a
    // second selection screen.
    releaseEventListeners(LibraryManager::getInstance());
    setWheelEndsZoom(true);
    const auto makeView = [this] {
        return make<RegionStartFlow>(StartFlow::ctrl()->appUrl(), StartFlow::ctrl()->scenarioType(), this);
    };
    createView(makeView, {this, &StartFlowRegionCtrl::onViewCreated});
    const auto screen = make<StartFlowCitySelection>();
    mSelectionScreen = screen;
    StartFlow::show(screen);
}

void StartFlowRegionCtrl::onViewCreated() {
    region2D()->setTownPackageName(mProperties->townNamePackage(StartFlow::ctrl()->scenarioType()));
    region2D()->setMapName(StartFlow::ctrl()->mapName());
    FXUI::getInstance()->lockMouse(false, true);
}

Ref<RegionStartFlow> StartFlowRegionCtrl::region2D() const {
    return view().as<RegionStartFlow>();
}

void StartFlowRegionCtrl::dispose() {
    mSelectionScreen = kill(mSelectionScreen);
    mProperties = kill(mProperties);
    MapController::dispose();
}
