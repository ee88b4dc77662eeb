/*
 * Loads what a map view needs before it is ready: first the atlases with their descriptions, then
 * the bitmap fonts, the minimap picture and the map data. The atlases and the map name may come in
 * either order; continueAfterAtlases is tried after each and goes on only when both are there.
 * From then on the steps form a chain of callbacks, from initBitmapFonts through initMap and
 * onMinimapCompleted to importMap, which ends in onReady. mDicFiles holds the files not yet turned
 * into an atlas, so it must be empty before that chain starts.
 */
#include "region/AbstractRegion.h"

#include "base/Log.h"
#include "manager/core/Core.h"
#include "manager/interfaces/ILoadingScreen.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/gpu/GpuContext.h"
#include "platform/io/FileLoader.h"
#include "region/MapLoader.h"
#include "region/MapPictures.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/manager/ZarventhalBitmapFontManager.h"

#include <algorithm>

namespace {

constexpr int LARGE_ATLAS_WIDTH = 4096;
constexpr double PROGRESS_ATLASES_MADE = 50;

} // namespace

void AbstractRegion::setMapName(std::string fileName) {
    mMapName = std::move(fileName);
    prepareMinimap();
    continueAfterAtlases();
}

std::string AbstractRegion::scenarioFolder() const {
    return mAppUrl + mSetup.scenarioType + "/";
}

void AbstractRegion::reportProgress(double percent) const {
    if (mSetup.reportsProgress)
        loadingScreen().setProgress(int(percent));
}

std::vector<AbstractRegion::AtlasSource> AbstractRegion::atlasSources(const RegionSetup& setup, bool large) {
    const std::string folder = mapsFolder(setup.appURL);
    const std::string props = folder + setup.scenarioType + "/props";
    const std::string size = large ? "big" : "small";
    // The pointer to member names the field that the finished atlas goes into, which lets
    // onFileComplete fill them all in one loop.
    const auto shared = [&folder](Ref<TextureAtlas> AbstractRegion::*atlas, const char* name) {
        const std::string path = folder + Core::sharedType() + "/" + name;
        return AtlasSource{atlas, path + ".atf", path + ".xml"};
    };
    // The two props files differ in more than their extension: props_big.atf goes with "props
    // big.xml", with a space.
    std::vector<AtlasSource> sources = {
        {&AbstractRegion::mExtendedPropAtlas, props + "_" + size + ".atf", props + " " + size + ".xml"},
        shared(&AbstractRegion::mCitiesAtlas, "cities")};
    if (setup.loadsFactoriesAndClouds) {
        sources.push_back(shared(&AbstractRegion::mFactoriesAtlas, "factories"));
        sources.push_back(shared(&AbstractRegion::mCloudAtlas, "clouds"));
    }
    return sources;
}

std::vector<std::string> AbstractRegion::atlasPictures(const RegionSetup& setup) {
    std::vector<std::string> pictures;
    for (const AtlasSource& source : atlasSources(setup, takesLargePictures(setup)))
        pictures.push_back(source.textureFile);
    return pictures;
}

// Without a GPU context the setup alone decides. With one, a texture limit of 2048 gives the small
// pictures even where the setup allows large ones.
bool AbstractRegion::takesLargePictures(const RegionSetup& setup) {
    return setup.allowsLargeAtlas &&
           (!GpuContext::exists() || GpuContext::current().maxTextureSize() >= LARGE_ATLAS_WIDTH);
}

// The name is cut at its first dot, so "north.bin" gives "north_minimap.atf" in the large mode. A
// name without a dot is kept whole, as find then returns npos.
std::string AbstractRegion::overviewFile(const std::string& scenarioFolder, const std::string& mapName, bool large) {
    return scenarioFolder + mapName.substr(0, mapName.find('.')) + (large ? "_minimap.atf" : "_minimap_small.atf");
}

void AbstractRegion::requestAtlases() {
    // Must be settled before prepareMinimap below, since the minimap's file name depends on it.
    mExtendedMode = takesLargePictures(mSetup);
    for (const AtlasSource& source : atlasSources()) {
        loadFile(source.textureFile);
        loadURLFile(source.descriptionFile);
    }
    // The base of the progress: two files for each atlas, so 4, or 8 with the factories and
    // clouds.
    mMaxLoadingCount = int(mDicFiles.size());
    mAtlasesRequested = true;
    prepareMinimap();
}

std::string AbstractRegion::minimapFile() const {
    return overviewFile(scenarioFolder(), mMapName, mExtendedMode);
}

void AbstractRegion::prepareMinimap() const {
    // Its size follows the atlases' mode. Decoded beside them, it is there when the fonts are; taken in turn, it was
    // the longest wait of the map's start.
    if (!mAtlasesRequested || mMapName.empty() || mPictures)
        return;
    if (const std::string file = minimapFile(); !file.empty())
        TextureCache::prepare(file, false);
}

void AbstractRegion::loadTexture(const std::string& fileName, const Callback<const Ref<Texture>&>& onLoaded) {
    const auto hold = [this, fileName, onLoaded](const Ref<Texture>& texture) {
        TextureCache::confirmTexture(fileName);
        mHeldTextures.push_back(fileName);
        onLoaded(texture);
    };
    TextureCache::request(fileName, {this, hold}, false);
}

void AbstractRegion::loadFile(const std::string& fileName) {
    // The empty entry marks the file as awaited; continueAfterAtlases does not go on while one is
    // left.
    mDicFiles[fileName] = {};
    loadTexture(fileName, {this, [this, fileName](const Ref<Texture>& texture) {
                               mDicFiles[fileName].texture = texture;
                               onFileComplete();
                           }});
}

void AbstractRegion::loadURLFile(const std::string& fileName) {
    mDicFiles[fileName] = {};
    FileLoader::load(fileName, {this, [this, fileName](const std::string& bytes) {
                                    mDicFiles[fileName].description = bytes;
                                    onFileComplete();
                                }});
}

// Runs after each file, whatever the order. An atlas that still lacks one of its two files stays
// null and is tried again after the next file.
void AbstractRegion::onFileComplete() {
    for (const AtlasSource& source : atlasSources()) {
        if (!(this->*source.atlas))
            this->*source.atlas = createAtlas(source.textureFile, source.descriptionFile);
    }
    // Entries leave in pairs, when an atlas is made, so a file without its partner moves nothing.
    // With 8 files, two finished atlases leave 4 entries: 50 * (1 - 4 / 8) = 25 percent.
    reportProgress(PROGRESS_ATLASES_MADE * (1 - double(mDicFiles.size()) / mMaxLoadingCount));
    continueAfterAtlases();
}

Ref<TextureAtlas> AbstractRegion::createAtlas(const std::string& textureFile, const std::string& descriptionFile) {
    const Ref<Texture> sheet = mDicFiles[textureFile].texture;
    std::optional<std::string>& description = mDicFiles[descriptionFile].description;
    if (!sheet || !description)
        return nullptr;
    // Taking the description out means that it is parsed only once: after a damaged one, later
    // calls return at the check above. The entries of a damaged atlas stay in mDicFiles, which
    // keeps the map from starting.
    const Ref<TextureAtlas> atlas = TextureAtlas::parse(sheet, *std::exchange(description, std::nullopt));
    if (!atlas) {
        logError("the atlas {} is damaged", descriptionFile);
        return nullptr;
    }
    // `description` refers into an entry that is erased here, so nothing below may use it.
    mDicFiles.erase(textureFile);
    mDicFiles.erase(descriptionFile);
    return atlas;
}

// Called from both setMapName and onFileComplete. A set mPictures also marks that this has run, so
// the fonts are started only once.
void AbstractRegion::continueAfterAtlases() {
    if (!mExtendedPropAtlas || !mDicFiles.empty() || mMapName.empty() || mPictures)
        return;
    mPictures = make<MapPictures>(mExtendedPropAtlas, mExtendedMode);
    initBitmapFonts({this, &AbstractRegion::initMap});
}

void AbstractRegion::initBitmapFonts(const Callback<>& onReady) {
    const Ref<ZarventhalBitmapFontManager> fonts = ZarventhalBitmapFontManager::getInstance();
    ZarventhalBitmapFontManager::setFolder(mSetup.appURL);
    fonts->init({this, [onReady] {
                     ZarventhalBitmapFontManager::getInstance()->registerBitmapFonts();
                     onReady();
                 }});
}

void AbstractRegion::initMap() {
    // Asks for the same file as prepareMinimap, so a picture prepared there under that name can be
    // used here.
    loadTexture(minimapFile(), {this, &AbstractRegion::onMinimapCompleted});
}

void AbstractRegion::onMinimapCompleted(const Ref<Texture>& texture) {
    mMinimapImage = make<Image>(texture);
    mMinimapImage->setSize(MINIMAP_WIDTH, MINIMAP_HEIGHT);
    mMinimapImage->setTouchable(false);
    mMinimapImage->setAlpha(0);
    // Takes the rail layer's index, which puts the minimap directly under the rails.
    addChildAt(mMinimapImage, getChildIndex(mRailLayer));
    importMap(make<MapLoader>(), scenarioFolder() + mMapName);
}

void AbstractRegion::importMap(const Ref<MapLoader>& loader, const std::string& url) {
    // The member keeps the loader alive while the file is read. If that fails, the callback is not
    // called, and neither the limits nor onReady follow.
    mMapDataBin = loader;
    loader->importMap(url, {this, [this] {
                                mLimits = calculateLimits();
                                onReady();
                            }});
}
