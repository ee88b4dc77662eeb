#pragma once

#include "region/MapController.h"

class PropertyManagerDefault;
class RegionStartFlow;

/// Runs the start map and the home-town selection over it. The events of `RegionStartFlow` are dispatched on this.
class StartFlowRegionCtrl final : public MapController {
public:
    /// After `dispose` this makes a new one.
    static Ref<StartFlowRegionCtrl> getInstance();
    /// Ends the start map, if there is one.
    static void close();

    /// Clears the UI, and shows the map once the world's values and the map's templates are there.
    void init();
    /// Null until it is made.
    Ref<RegionStartFlow> region2D() const;
    void dispose() override;

private:
    void onTablesReady();
    void onLibraryLoaded();
    void onViewCreated();

    Ref<PropertyManagerDefault> mProperties;
    Ref<RootObject> mSelectionScreen;
};
