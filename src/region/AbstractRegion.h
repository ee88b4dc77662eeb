#pragma once

#include "platform/display/DisplayContainer.h"
#include "region/ZoomRules.h"
#include "region/mapdata/Region2DProperties.h"

#include <map>
#include <string>
#include <vector>

class AbstractChunk2D;
class CityIconsLayer;
class Clouds;
class FXElement;
class FXRegion;
class FactoryIconsLayer;
class Image;
class MapData;
class MapLoader;
class MapObject;
class MapPictures;
class Object3D;
class ParticleRenderer;
class PropBatch;
class RailImage;
class Region2DUI;
class Texture;
class TextureAtlas;
class Train;

/// What sets the game's map, the start map and the tutorial's map apart before anything is loaded.
struct RegionSetup {
    /// The folder of the game's files, ending in a slash.
    std::string appURL;
    /// The folder of the props atlas, the overview picture and the map file.
    std::string scenarioType;
    /// The group of markers over the map, which the view puts at the bottom of the interface. May be null.
    Ref<FXRegion> overlay = {};
    /// Without them only the props and the cities are loaded.
    bool loadsFactoriesAndClouds = true;
    /// Off, the small pictures are used even on a GPU that could hold the large ones.
    bool allowsLargeAtlas = true;
    /// Whether loading moves the bar of the game's loading screen.
    bool reportsProgress = true;
    /// Zoom animations stop here, also those aimed farther out.
    double smallestScale = zoom::ZOOM_LEVEL_4;
    int chunkColumns = Region2DProperties::NUM_CUNKS_X;
    int chunkRows = Region2DProperties::NUM_CUNKS_Y;
};

/// The schedule editor, as the map knows it: it takes the objects that the player picks while it is open.
class IScheduleDialog {
public:
    virtual void citySelect(const Ref<MapObject>& object) = 0;
    /// The good of the map's filter has changed.
    virtual void updateScreen() = 0;
    /// The dialog's "mActionBar", above which the filter panel sits in portrait; null while there is none.
    virtual Ref<FXElement> actionBar() const = 0;

protected:
    ~IScheduleDialog() = default;
};

/// The base of the map views, and the root of a display layer: layers, atlases, chunks, the table of map objects, and
/// the camera. Positions are in map pixels unless they are said to be on the stage.
///
/// Once it is on its layer and has a map name, it loads the atlases, the bitmap fonts, the overview picture and the map
/// file, and calls `onReady`. A view then makes its objects and calls `createChunks`, `addMapObject` and `startFrames`.
class AbstractRegion : public DisplayContainer {
public:
    static constexpr int DOUBLE_TAP_DELAY = 400;
    /// For `setZoom`: no zoom animation.
    static constexpr double NO_ZOOM = -1;
    /// The size of the overview picture on the map.
    static constexpr int MINIMAP_WIDTH = 28800;
    static constexpr int MINIMAP_HEIGHT = 16200;

    using MapObjects = std::map<std::string, Ref<MapObject>, std::less<>>;

    /// The folder of the maps' files in the game's folder.
    static std::string mapsFolder(const std::string& appURL) { return appURL + "region/"; }
    /// Whether a view of this setup takes the large atlases and overview picture on this GPU.
    static bool takesLargePictures(const RegionSetup& setup);
    /// The overview picture of a map, such as "classic.dat", in the scenario's folder.
    static std::string overviewFile(const std::string& scenarioFolder, const std::string& mapName, bool large);
    /// The pictures of the atlases that a view of this setup loads, in the order in which it asks for them.
    static std::vector<std::string> atlasPictures(const RegionSetup& setup);

    explicit AbstractRegion(RegionSetup setup);
    ~AbstractRegion() override;
    /// Disposes everything that the view shows, the map objects and the overlay group included.
    void dispose() override;

    /// Such as "classic.dat".
    void setMapName(std::string fileName);
    virtual void onShow();
    virtual void onHide();
    virtual void updateMapOptions(int /*optionId*/) {}
    /// `STATE_NORMAL` or `STATE_OTHER_USER` of `Region2DProperties`.
    int state() const { return mState; }

    // Layers, from the bottom.

    const Ref<DisplayContainer>& getWaterLayer() const { return mWaterLayer; }
    const Ref<DisplayContainer>& getTileLayer() const { return mTileLayer; }
    const Ref<DisplayContainer>& getFlatLayer() const { return mFlatLayer; }
    /// All that lies on the flat layer.
    PropBatch& props() const;
    const Ref<DisplayContainer>& getRailLayer() const { return mRailLayer; }
    const Ref<DisplayContainer>& getRailHighlightLayer() const { return mRailHighlightLayer; }
    const Ref<DisplayContainer>& getBuildingLayer() const { return mBuildingLayer; }
    const Ref<Region2DUI>& getUILayer() const { return mUILayer; }
    /// In the 3D scene.
    const Ref<Object3D>& getTrainContainer() const { return mTrainContainer; }
    /// Moves with the map, but lies on the interface's layer, above the trains.
    const Ref<DisplayContainer>& getRegionPosLayer() const { return mRegionPosLayer; }
    const Ref<FXRegion>& getFX() const { return mFXContainer; }
    /// The zoomed-out map's town names and goods; null on a map without them.
    const Ref<CityIconsLayer>& cityIconsLayer() const { return mCityIconsLayer; }

    // The switches of the overview.

    /// Shows a button on each factory of that good; none for an id below 1.
    virtual void fillIconLayer(int resourceID);
    void clearIconLayer();
    virtual void showTrackBuyLayer() { fadeTrackLayers(1); }
    virtual void hideTrackBuyLayer() { fadeTrackLayers(0); }
    virtual void showCityLayerGoods();
    virtual void hideCityLayerGoods();
    /// Hides tracks, their markers and trains without remembering it.
    void hideIconLayer() { fadeTrackLayers(0); }

    // The map file. It is empty before `onReady`.

    const MapData& map() const;
    int mapWidth() const;
    int mapHeight() const;
    int getTerrainType(int column, int row) const;
    int getTileType(int column, int row) const;
    int getTrackType(int column, int row) const;

    // Pictures. They are there from `onReady` on.

    /// Off on a GPU that cannot hold the large props atlas; its pictures then have half the size.
    bool extendedTextureMode() const { return mExtendedMode; }
    /// Ground, water, props and rails.
    MapPictures& pictures() const;
    /// Null when the atlas has no such picture.
    Ref<Texture> getRail(std::string_view name) const;
    Ref<Texture> getCityTex(std::string_view name) const;
    const Ref<TextureAtlas>& getPropsAtlas() const { return mExtendedPropAtlas; }
    const Ref<TextureAtlas>& getCitiesAtlas() const { return mCitiesAtlas; }
    const Ref<TextureAtlas>& getFactoriesAtlas() const { return mFactoriesAtlas; }
    const Ref<TextureAtlas>& getCloudAtlas() const { return mCloudAtlas; }

    // Map objects.

    /// Enters it under its GUID; a city or factory is also placed in its chunk.
    void addMapObject(const Ref<MapObject>& object);
    void removeMapObject(std::string_view id);
    Ref<MapObject> getMapObject(std::string_view id) const;
    Ref<Train> getTrain(std::string_view id) const;
    const MapObjects& mapObjects() const { return mMapObjects; }
    /// Shows a copy of a chunk's rail image, which has the position and chunk origin of the original, or removes it.
    void handleRailHighlight(const Ref<RailImage>& image, bool add);

    // The camera.

    /// Where the camera is heading.
    Point getPos() const { return mTarget; }
    void setPos(Point position, bool instant = false);
    /// Stops following an object.
    void translate(Point offset, bool instant = true);
    /// Null does nothing. The active screen is closed in portrait only, where it covers the map.
    void centerOnObject(const Ref<MapObject>& object, bool instant = false, bool closeStation = false,
                        bool closeActiveScreen = false);
    /// Follows the object until the player drags the map; null stops following.
    void setCamTarget(const Ref<MapObject>& object);
    const Ref<MapObject>& camTarget() const { return mCamTarget; }
    /// The part of the map that the last frame showed.
    const Rect& visibleArea() const { return mCheckRect; }
    /// Where a map point shows on the stage once the camera has come to rest on its target.
    Point stagePointAtRest(Point mapPoint) const;

    /// At once, within the zoom levels. `scaleX` tells the result.
    virtual void setScale(double scale);
    void scale(double factor) { setScale(scaleX() * factor); }
    /// The scale last asked for, which may lie beyond the zoom levels.
    double lastScale() const { return mLastScale; }
    /// Where a zoom animation is heading, or the scale itself.
    double scaleAimedAt() const { return mTargetScale == NO_ZOOM ? scaleX() : mTargetScale; }
    /// These four animate.
    void setZoom(double scale) { mTargetScale = scale; }
    void zoomIn();
    void zoomOut();
    void zoomAndGoToObject(double scale, const Ref<MapObject>& object);

    // Taps. A pick is dispatched as `Region2DProperties::OBJECT_SELECTED`, with the object as parameter.

    /// A tap on the stage.
    virtual void click(double stageX, double stageY);
    virtual Ref<MapObject> getObjectAt(double stageX, double stageY) const = 0;
    /// Whether picks reach `onObjectSelected`.
    void enableDetailScreens(bool enable = true);
    /// Hands picks to the dialog, which must call this with false before it goes.
    void enableCityClick(bool enable = true, IScheduleDialog* dialog = nullptr);
    IScheduleDialog* scheduleDialog() const { return mScheduleDialog; }
    bool scheduleMode() const { return mScheduleMode; }
    void setScheduleMode(bool editing) { mScheduleMode = editing; }

protected:
    /// How far the middle of the view may go. Where a minimum exceeds its maximum, the maximum holds.
    struct CameraLimits {
        int minX = 0;
        int minY = 0;
        int maxX = 0;
        int maxY = 0;

        Point clamp(Point position) const;
    };

    void onCreate() override;
    /// Adds the layers and requests the atlases.
    virtual void onAddedToStage();
    /// Loads the overview picture and then the map file.
    virtual void initMap();
    /// The overview picture that `initMap` loads; none when the view has none.
    virtual std::string minimapFile() const;
    /// Reads a map file, and calls `onReady`.
    void importMap(const Ref<MapLoader>& loader, const std::string& url);
    virtual void onReady() = 0;
    /// The parameter is the object.
    virtual void onObjectSelected(Event& /*event*/) {}

    /// Makes the grid and hands the map's props to it.
    void createChunks(bool withProps = true);
    /// The base gives a chunk without rails.
    virtual Ref<AbstractChunk2D> createChunk(int column, int row);
    /// The base ignores the eras.
    virtual Ref<Texture> getProp(int id) const;
    /// For a view that has them. The clouds show after `showClouds`.
    void createSmoke();
    void createClouds();

    /// From now on each frame eases the camera, animates the zoom, shows the chunks in view and calls `updateContent`.
    void startFrames();
    /// The share of the way to its target that the camera has left after a frame.
    virtual double cameraLag(double seconds) const;
    /// Runs once the view is placed. The base moves the clouds.
    virtual void updateSky(double seconds);
    /// How the device is held, across and down.
    virtual Point deviceTilt() const { return {}; }
    /// Runs last. The base updates every map object with 0.
    virtual void updateContent(double seconds);

    virtual CameraLimits calculateLimits() const;
    /// How far right of the stage's middle the camera's point shows, in design pixels. The base leaves room for an
    /// open screen in landscape.
    virtual double sideShift() const;
    /// Places the view, and with it the position layer, the overlay group and the smoke.
    virtual void updatePos();
    /// Runs after the scale has been applied. The base fades the overview picture in below the rails.
    virtual void onScaleChanged();
    /// Applies the present scale again, with the limits and the position that follow from it.
    void refreshScale();
    /// Fades rails and their markers; at 0 the trains go, too.
    void fadeTrackLayers(double alpha);
    /// For `centerOnObject`.
    virtual void closeScreens(bool /*station*/, bool /*activeScreen*/) {}
    Point stageToMap(double stageX, double stageY) const;

    /// The folder of the maps, ending in a slash.
    std::string mAppUrl;
    std::string mMapName;
    int mState = Region2DProperties::STATE_NORMAL;

    Ref<DisplayContainer> mWaterLayer;
    Ref<DisplayContainer> mTileLayer;
    Ref<DisplayContainer> mFlatLayer;
    Ref<DisplayContainer> mRailLayer;
    Ref<DisplayContainer> mRailHighlightLayer;
    Ref<DisplayContainer> mBuildingLayer;
    Ref<Region2DUI> mUILayer;
    Ref<DisplayContainer> mRegionPosLayer;
    Ref<Object3D> mTrainContainer;
    Ref<FXRegion> mFXContainer;
    Ref<Image> mMinimapImage;
    Ref<Clouds> mClouds;
    Ref<ParticleRenderer> mSmokeRenderer;
    // Null in a view without an overview of goods.
    Ref<CityIconsLayer> mCityIconsLayer;
    Ref<FactoryIconsLayer> mFactoryIconsLayer;

    std::vector<Ref<AbstractChunk2D>> mChunks;
    /// The point that the view shows, on its way to the target.
    Point mSmoothTarget;
    CameraLimits mLimits;

private:
    struct AtlasSource {
        Ref<TextureAtlas> AbstractRegion::*atlas;
        std::string textureFile;
        std::string descriptionFile;
    };

    static std::vector<AtlasSource> atlasSources(const RegionSetup& setup, bool large);
    std::vector<AtlasSource> atlasSources() const { return atlasSources(mSetup, mExtendedMode); }
    void requestAtlases();
    void loadFile(const std::string& fileName);
    void loadURLFile(const std::string& fileName);
    void onFileComplete();
    Ref<TextureAtlas> createAtlas(const std::string& textureFile, const std::string& descriptionFile);
    void continueAfterAtlases();
    void initBitmapFonts(const Callback<>& onReady);
    /// Holds the texture in the cache until the view is disposed.
    void loadTexture(const std::string& fileName, const Callback<const Ref<Texture>&>& onLoaded);
    void onMinimapCompleted(const Ref<Texture>& texture);
    void reportProgress(double percent) const;
    std::string scenarioFolder() const;
    /// Has the overview picture decoded while the atlases load, once its name is known.
    void prepareMinimap() const;

    void setShown(bool shown);
    void distributeProps();
    void addBuilding(const Ref<MapObject>& object);
    /// The chunk that holds the top left corner of a picture centred there; null beyond the grid.
    Ref<AbstractChunk2D> chunkFor(Point centre, double width, double height) const;

    void onEnterFrame(Event& event);
    void animateZoom(double seconds);
    void onObjectSelectedScheduleDialog(Event& event);

    /// A file of an atlas: pending, or loaded and waiting for its partner.
    struct AtlasFile {
        Ref<Texture> texture;
        std::optional<std::string> description;
    };

    RegionSetup mSetup;
    bool mShown = true;
    bool mExtendedMode = true;
    bool mAtlasesRequested = false;
    std::map<std::string, AtlasFile> mDicFiles;
    int mMaxLoadingCount = 0;
    std::vector<std::string> mHeldTextures;
    Ref<TextureAtlas> mExtendedPropAtlas;
    Ref<TextureAtlas> mCitiesAtlas;
    Ref<TextureAtlas> mFactoriesAtlas;
    Ref<TextureAtlas> mCloudAtlas;
    Ref<MapPictures> mPictures;
    Ref<PropBatch> mPropBatch;
    Ref<MapLoader> mMapDataBin;
    MapObjects mMapObjects;

    Point mTarget;
    Rect mCheckRect;
    Ref<MapObject> mCamTarget;
    double mTargetScale = NO_ZOOM;
    double mLastScale = 1;
    bool mZoomAndGTO = false;
    std::optional<std::int64_t> mLastTapTime;
    bool mScheduleMode = false;
    IScheduleDialog* mScheduleDialog = nullptr;
};
