#pragma once

#include "region/AbstractRegion.h"
#include "region/QuadTree.h"

class DataObject;
class EventsLayer;
class FXScreen;
class IMinimapFilter;
class Radar;
class RootObject;
class Sky;

/// The game's map. It turns the map file into cities, factories and tracks, registers the managers that need them, and
/// fades from the landscape to the overview as the player zooms out.
class Region2D final : public AbstractRegion {
public:
    /// The pictures of the atlases and the overview picture of the world's map, from the core's app folder, scenario
    /// and map: those that the view to come loads first.
    static std::vector<std::string> picturesAhead();
    /// Has them decoded and made into their textures for the view to come, which then only takes them.
    static void preparePictures();

    Region2D();
    void dispose() override;

    void onShow() override;
    void onHide() override;
    void updateMapOptions(int optionId) override;
    void setScale(double scale) override;
    void click(double stageX, double stageY) override;
    Ref<MapObject> getObjectAt(double stageX, double stageY) const override;

    void showTrackBuyLayer() override;
    void hideTrackBuyLayer() override;
    void showCityLayerGoods() override;
    void hideCityLayerGoods() override;

    const Ref<EventsLayer>& getEventsLayer() const { return mEventsLayer; }
    /// Null outside the overview and the forced icon view.
    /// An `IMinimapFilter`; null while none shows.
    const Ref<FXScreen>& getMinimapFilter() const { return mMinimapFilter; }
    /// The good chosen in the filter panel: -1 for none, and 0 when there is no panel.
    int getMinimapFilterResource() const;
    void setMinimapFilterResource(int resourceID);
    /// Shows the cities' goods over the landscape, for the schedule editor.
    void forceMinimapFilter(bool show = true);
    bool minimapIsForced() const { return mMinimapForced; }
    /// False while zoomed out so far that the detail layers, the waiting trains and the HUD's timers are hidden.
    bool showsDetails() const { return mShowsDetails; }

    /// The player whose network is shown.
    std::string currentVisibleUser() const;
    /// Shows that player's tracks and trains, or the own ones again.
    void switchWatchedPlayerOnMap(const std::string& newWatchedPlayerID);
    /// Takes over the train manager's list.
    void updateTrains();
    /// Whether the start-up has ended, with the camera on the home town.
    bool isStarted() const { return mStarted; }

private:
    void onAddedToStage() override;
    void onReady() override;
    void createObjects();
    void createTracks();
    void onTracksReady();
    void createSky();
    void onGetPlayerInfo(const DataObject& answer);
    void startAt(const std::string& locationID);
    void applyFirstLaunchPreset();
    Ref<AbstractChunk2D> createChunk(int column, int row) override;
    Ref<Texture> getProp(int id) const override;

    void onObjectSelected(Event& event) override;
    void closeScreens(bool station, bool activeScreen) override;
    void followWatchedPlayer();

    double cameraLag(double seconds) const override;
    Point deviceTilt() const override;
    void updateSky(double seconds) override;
    void updateContent(double seconds) override;
    void updatePos() override;

    void onScaleChanged() override;
    void fadeDetails(double detail);
    void fadeOverview(double detail);
    /// Far out, the panel's switches are off and cannot be used.
    void showSwitches(bool available);
    void showDetailLayers(bool show);
    void enterOverview();
    void leaveOverview();
    void showCityIcons();
    /// Null while none shows.
    IMinimapFilter* minimapFilter() const;
    void openFilter(bool withGoods);
    void endForcedView();

    /// Owns the server calls.
    Ref<RootObject> mCalls;
    Ref<EventsLayer> mEventsLayer;
    Ref<Sky> mSky;
    Ref<Radar> mRadar;
    Ref<FXScreen> mMinimapFilter;
    std::optional<QuadTree> mMapObjectTree;
    std::vector<Ref<Train>> mTrains;
    std::vector<Rect> mOpenWater;
    /// Empty while the own network is shown.
    std::string mCurrentVisibleUserID;
    bool mStoredRailSwitcherState = true;
    bool mStoredCitySwitcherState = true;
    bool mMinimapForced = false;
    bool mInOverview = false;
    bool mShowsDetails = true;
    bool mStarted = false;
};
