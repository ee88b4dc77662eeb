/*
 * Holds the layers, chunks and objects of one map and gives the chunks its data and pictures. Once
 * on the stage, the region stacks its layers and asks for its atlases. createChunks() fills the
 * grid, and chunkFor() then finds the chunk for a prop, building or highlight by its position.
 * Objects are kept by ID, and static ones are handed to a chunk as well. Trains, clouds and the
 * effects overlay hang outside the region's own display tree, so showing, hiding and disposing
 * handle them one by one.
 */
#include "region/AbstractRegion.h"

#include "platform/display/Image.h"
#include "platform/display/Layer2D.h"
#include "platform/display/TextureAtlas.h"
#include "platform/scene/Object3D.h"
#include "region/AbstractChunk2D.h"
#include "region/MapLoader.h"
#include "region/MapPictures.h"
#include "region/Region2DUI.h"
#include "region/effects/ParticleRenderer.h"
#include "region/layer/CityIconsLayer.h"
#include "region/layer/FXRailBuyLayer.h"
#include "region/layer/FactoryIconsLayer.h"
#include "region/layer/sky/Clouds.h"
#include "region/objects/StaticObject.h"
#include "region/tracks/RailImage.h"
#include "region/trains/FXRegion.h"
#include "region/trains/Train.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/Layer2DUI.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/graphics3D/Graphics3DManager.h"

#include <algorithm>

namespace {

constexpr int PROGRESS_VIEW_MADE = 25;
/// The layer of a prop that has no picture for the era, and shows its plain one under all others.
constexpr int FLAT_LAYER = -1;

Ref<DisplayContainer> makeMapLayer(const char* name) {
    const auto layer = make<DisplayContainer>();
    layer->setName(name);
    layer->setTouchable(false);
    return layer;
}

} // namespace

// Members are initialised in the order of their declaration, so mAppUrl and mFXContainer must be
// declared before mSetup, which takes the rest of the setup by move. The exchange leaves no second
// reference to the overlay in mSetup.
AbstractRegion::AbstractRegion(RegionSetup setup)
    : mAppUrl(mapsFolder(setup.appURL)), mWaterLayer(makeMapLayer("WaterLyer")), mTileLayer(makeMapLayer("TileLayer")),
      mFlatLayer(makeMapLayer("FlatLayer")), mRailLayer(makeMapLayer("RailLayer")),
      mRailHighlightLayer(makeMapLayer("RailHighlight")), mBuildingLayer(makeMapLayer("BuildingLayer")),
      mUILayer(make<Region2DUI>()), mRegionPosLayer(makeMapLayer("RegionPosLayer")), mTrainContainer(make<Object3D>()),
      mFXContainer(std::exchange(setup.overlay, nullptr)), mSetup(std::move(setup)), mMapDataBin(make<MapLoader>()) {
    mUILayer->setName("UILayer");
    mPropBatch = make<PropBatch>();
    mFlatLayer->addChild(mPropBatch);
}

AbstractRegion::~AbstractRegion() = default;

void AbstractRegion::onCreate() {
    reportProgress(PROGRESS_VIEW_MADE);
    addEventListener(ADDED_TO_STAGE, {this, &AbstractRegion::onAddedToStage});
    enableDetailScreens();
    if (mFXContainer)
        FXUI::getInstance()->addChildAt(mFXContainer, 0);
}

void AbstractRegion::onAddedToStage() {
    // Taken off first, or coming back to the stage would add the trains, the layers and the RESIZE
    // listener again.
    removeEventListener(ADDED_TO_STAGE, {this, &AbstractRegion::onAddedToStage});
    layer()->addEventListener(Layer2D::RESIZE, {this, &AbstractRegion::refreshScale});
    Graphics3DManager::getInstance()->add3DObject(mTrainContainer);
    // From the bottom up: a later layer covers the earlier ones, so rails lie on the props and
    // buildings on the rails.
    for (const auto& part : {mWaterLayer, mTileLayer, mFlatLayer, mRailLayer, mRailHighlightLayer, mBuildingLayer})
        addChild(part);
    addChild(mUILayer);
    requestAtlases();
}

void AbstractRegion::dispose() {
    if (isDisposed())
        return;
    mCamTarget = nullptr;
    mScheduleDialog = nullptr;
    // Users go before what they use: objects and chunks first, then the layers, then the map data
    // and the pictures, and the cached textures last.
    RootObject::killArray(mMapObjects);
    RootObject::killArray(mChunks);
    mFXContainer = RootObject::kill(mFXContainer);
    mSmokeRenderer = RootObject::kill(mSmokeRenderer);
    mClouds = RootObject::kill(mClouds);
    mCityIconsLayer = RootObject::kill(mCityIconsLayer);
    mFactoryIconsLayer = RootObject::kill(mFactoryIconsLayer);
    mMinimapImage = RootObject::kill(mMinimapImage);
    // The layers stay, empty, for map objects that are disposed later and still look for them.
    mRegionPosLayer->dispose();
    mTrainContainer->dispose();
    DisplayContainer::dispose();

    mMapDataBin->dispose();
    RootObject::kill(mPictures);
    mExtendedPropAtlas = mCitiesAtlas = mFactoriesAtlas = mCloudAtlas = nullptr;
    mDicFiles.clear();
    for (const std::string& fileName : std::exchange(mHeldTextures, {}))
        TextureCache::disposeTexture(fileName);
}

void AbstractRegion::onShow() {
    setShown(true);
    if (mFXContainer)
        FXUI::getInstance()->addChildAt(mFXContainer, 0);
}

void AbstractRegion::onHide() {
    setShown(false);
    if (mFXContainer)
        mFXContainer->removeFromParent();
}

void AbstractRegion::setShown(bool shown) {
    mShown = shown;
    if (mSmokeRenderer)
        mSmokeRenderer->enable(shown);
    // The trains belong to the 3D manager and are no children of the rail layer, so both
    // conditions are applied by hand, here and in fadeTrackLayers().
    mTrainContainer->setVisible(shown && mRailLayer->visible());
    mRegionPosLayer->setVisible(shown);
}

void AbstractRegion::fillIconLayer(int resourceID) {
    if (!mFactoryIconsLayer)
        return;
    clearIconLayer();
    // An ID of 0 or less is stored without making buttons, so the layer stays empty after the
    // clearing.
    if (resourceID > 0)
        mFactoryIconsLayer->updateButtons(resourceID, map().factories());
    else
        mFactoryIconsLayer->setStoredResource(resourceID);
}

void AbstractRegion::clearIconLayer() {
    if (mFactoryIconsLayer)
        mFactoryIconsLayer->removeAllButtons();
}

void AbstractRegion::fadeTrackLayers(double alpha) {
    const bool shows = alpha > 0;
    mRailLayer->setAlpha(alpha);
    mRailLayer->setVisible(shows);
    mTrainContainer->setVisible(shows && mShown);
    const Ref<FXRailBuyLayer> markers = mFXContainer ? mFXContainer->getRailButtonLayer() : nullptr;
    if (!markers)
        return;
    markers->setAlpha(alpha);
    // The schedule editor puts the markers away, and they stay away until it closes.
    if (shows && mScheduleMode)
        return;
    // Hiding gets here in schedule mode, too; showing has returned above.
    markers->setVisible(shows);
    if (!markers->parent())
        mFXContainer->addChildAt(markers, 0);
}

void AbstractRegion::showCityLayerGoods() {
    if (mCityIconsLayer)
        mCityIconsLayer->setGoodsButtonsVisible(true);
}

void AbstractRegion::hideCityLayerGoods() {
    if (mCityIconsLayer)
        mCityIconsLayer->setGoodsButtonsVisible(false);
}

const MapData& AbstractRegion::map() const {
    return mMapDataBin->map();
}

int AbstractRegion::mapWidth() const {
    return map().width();
}

int AbstractRegion::mapHeight() const {
    return map().height();
}

int AbstractRegion::getTerrainType(int column, int row) const {
    return map().getTerrainType(column, row);
}

int AbstractRegion::getTileType(int column, int row) const {
    return map().getTileType(column, row);
}

int AbstractRegion::getTrackType(int column, int row) const {
    return map().getTrackType(column, row);
}

PropBatch& AbstractRegion::props() const {
    return *mPropBatch;
}

MapPictures& AbstractRegion::pictures() const {
    return *mPictures;
}

Ref<Texture> AbstractRegion::getRail(std::string_view name) const {
    return mPictures->getTexture(name);
}

Ref<Texture> AbstractRegion::getCityTex(std::string_view name) const {
    return mCitiesAtlas->getTexture(name);
}

Ref<Texture> AbstractRegion::getProp(int id) const {
    return mPictures->getTexture(std::to_string(id));
}

void AbstractRegion::createChunks(bool withProps) {
    for (int row = 0; row < mSetup.chunkRows; ++row) {
        // Row by row: with 4 columns, the chunk in column 1 of row 2 has index 9. chunkFor()
        // counts on this order.
        for (int column = 0; column < mSetup.chunkColumns; ++column)
            mChunks.push_back(createChunk(column, row));
    }
    if (withProps)
        distributeProps();
}

Ref<AbstractChunk2D> AbstractRegion::createChunk(int column, int row) {
    return make<AbstractChunk2D>(*this, column, row);
}

void AbstractRegion::distributeProps() {
    struct Stamp {
        Ref<Image> image;
        bool isFlat;
    };
    std::map<int, Stamp> stamps;
    for (const PropMapData& prop : map().props()) {
        // One image is fetched for each type of prop and shared by all props of that type. A type
        // without any picture keeps its empty entry, so its later props are skipped without
        // another lookup.
        const auto [entry, isNew] = stamps.try_emplace(prop.type);
        Stamp& stamp = entry->second;
        if (isNew) {
            const Ref<Texture> texture = getProp(prop.type);
            stamp = {texture ? mPictures->imageOf(texture) : mPictures->getFlat(prop.type), !texture};
        }
        if (!stamp.image)
            continue;
        // Despite their names, these fields are used as pixels on the map: chunkFor() divides them
        // by a chunk's width and height.
        const Point position{double(prop.tileIndexX), double(prop.tileIndexY)};
        if (const Ref<AbstractChunk2D> chunk = chunkFor(position, stamp.image->width(), stamp.image->height()))
            chunk->addProp(position, stamp.image, stamp.isFlat ? FLAT_LAYER : prop.layer);
    }
}

Ref<AbstractChunk2D> AbstractRegion::chunkFor(Point centre, double width, double height) const {
    // Goes by the top left corner of the picture, not its centre: a picture 100 wide, centred 20
    // pixels right of a border, starts 30 left of it and belongs to the left chunk. A corner left
    // of the map or above it counts as 0.
    const int column = int(std::max(0.0, (centre.x - width / 2) / AbstractChunk2D::WIDTH));
    const int row = int(std::max(0.0, (centre.y - height / 2) / AbstractChunk2D::HEIGHT));
    // Past the right or lower edge there is no chunk, and the callers then place nothing.
    if (mChunks.empty() || column >= mSetup.chunkColumns || row >= mSetup.chunkRows)
        return nullptr;
    return mChunks[size_t(column + row * mSetup.chunkColumns)];
}

void AbstractRegion::createSmoke() {
    mSmokeRenderer = make<ParticleRenderer>();
    mSmokeRenderer->init();
    // The region may have been shown or hidden before the smoke exists, so the renderer takes the
    // state that setShown() noted.
    mSmokeRenderer->enable(mShown);
    ParticleManager::getInstance()->addRenderer(mSmokeRenderer);
}

void AbstractRegion::createClouds() {
    mClouds = make<Clouds>(mCloudAtlas);
    mRegionPosLayer->addChild(mClouds);
    // The clouds thus lie outside the region's own layers, and setShown() and dispose() must see
    // to mRegionPosLayer themselves.
    Layer2DUI::getInstance()->addChildAt(mRegionPosLayer, 0);
}

void AbstractRegion::addMapObject(const Ref<MapObject>& object) {
    if (object.as<StaticObject>())
        addBuilding(object);
    // An ID used again replaces the earlier entry. A building outside the grid gets no place in a
    // chunk, yet is still found by its ID.
    mMapObjects[object->getID()] = object;
}

void AbstractRegion::addBuilding(const Ref<MapObject>& object) {
    const Ref<DisplayContainer>& image = object->getImage();
    if (const Ref<AbstractChunk2D> chunk = chunkFor(object->position(), image->width(), image->height()))
        chunk->addBuilding(object->position(), image, object);
}

void AbstractRegion::removeMapObject(std::string_view id) {
    // Drops the entry and no more: the object is neither disposed nor taken out of its chunk here.
    mMapObjects.erase(std::string(id));
}

Ref<MapObject> AbstractRegion::getMapObject(std::string_view id) const {
    const auto found = mMapObjects.find(id);
    return found == mMapObjects.end() ? nullptr : found->second;
}

Ref<Train> AbstractRegion::getTrain(std::string_view id) const {
    return getMapObject(id).as<Train>();
}

void AbstractRegion::handleRailHighlight(const Ref<RailImage>& image, bool add) {
    if (!add) {
        image->removeFromParent();
        return;
    }
    // A rail image's position counts from its chunk's corner, a highlight's from the map's: a
    // corner at 1000 and an x of 40 give 1040. addRailHighlight() then overwrites the image's own
    // position, so the sum holds for an image not yet highlighted.
    const Point position{image->chunkX() + image->x(), image->chunkY() + image->y()};
    if (const Ref<AbstractChunk2D> chunk = chunkFor(position, image->width(), image->height()))
        chunk->addRailHighlight(position, image);
}
