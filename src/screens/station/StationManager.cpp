#include "screens/station/StationManager.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/gpu/Bitmap.h"
#include "platform/io/Archive.h"
#include "platform/io/FileLoader.h"
#include "platform/loop/EventLoop.h"
#include "screens/station/StationPictures.h"
#include "system/UI/fxUI/FXImage.h"

namespace {

/// The game shows the buildings' pictures at twice their pixel size.
constexpr double PICTURE_SCALE = 2;

/// The stations that are loading or showing their pictures.
int sActiveStations = 0;

/// The pictures of the station last shown, by file: players go back to their station often, and making its textures
/// again costs more than the rest of the scene. A restart or a logout frees them (`forgetKeptPictures`).
class KeptPictures final : public RootObject {
public:
    struct Kept {
        Ref<Texture> texture;
        std::shared_ptr<const Bitmap> pixels;
    };

    /// Frees what the new set does not hold again.
    void replace(std::map<std::string, Kept> pictures) {
        for (auto& [file, kept] : std::exchange(mPictures, std::move(pictures)))
            if (!mPictures.contains(file) || mPictures.at(file).texture != kept.texture)
                kept.texture->dispose();
    }

    std::optional<Kept> take(const std::string& file) {
        auto found = mPictures.extract(file);
        return found ? std::optional(std::move(found.mapped())) : std::nullopt;
    }

    /// Keeps one more picture, unless one of that file is kept already.
    void add(const std::string& file, Kept kept) {
        if (!mPictures.try_emplace(file, kept).second && mPictures.at(file).texture != kept.texture)
            kept.texture->dispose();
    }

    void dispose() override {
        if (preparer)
            preparer = kill(preparer);
        replace({});
        RootObject::dispose();
    }

    /// Loads the pictures ahead of the first opening (`StationManager::preparePictures`).
    Ref<StationManager> preparer;

private:
    std::map<std::string, Kept> mPictures;
};

} // namespace

StationManager::StationManager(std::string appURL, LevelSource levels)
    : mAppURL(std::move(appURL)), mLevels(std::move(levels)) {}

StationManager::~StationManager() = default;

int StationManager::getBEID(int slot) {
    return StationPictures::buildingType(slot);
}

int StationManager::getResIDbyBEID(int buildingType) {
    return StationPictures::slotOf(buildingType);
}

int StationManager::levelOf(int slot) const {
    return mLevels ? mLevels(getBEID(slot)) : -1;
}

std::string StationManager::fileFor(int slot, int level) const {
    return mAppURL + StationPictures::pictureFile(slot, StationPictures::artNumber(slot, level));
}

Ref<Image> StationManager::getBuilding(int slot) const {
    return slot >= 0 && slot < std::ssize(mPictures) ? mPictures[size_t(slot)] : nullptr;
}

const Bitmap* StationManager::getBitmapData(int slot) const {
    return slot >= 0 && slot < std::ssize(mPixels) ? mPixels[size_t(slot)].get() : nullptr;
}

Point StationManager::getPositionOffset(int slot, int level) const {
    return StationPictures::offset(slot, StationPictures::artNumber(slot, level == 0 ? levelOf(slot) : level));
}

// Loading

bool StationManager::loadPicture(std::string file, PictureHandler onLoaded) {
    // A missing file is an error of the loader, so the lower art numbers are tried before it is asked.
    while (!Archive::exists(file)) {
        const std::optional<std::string> lower = StationPictures::lowerPictureFile(file);
        if (!lower) {
            logError("STATION: no picture down from {}", file);
            return false;
        }
        file = *lower;
    }
    if (std::optional<KeptPictures::Kept> kept = Singleton<KeptPictures>::instance()->take(file)) {
        const auto handOver = [file, onLoaded, kept = std::move(*kept)] {
            onLoaded({kept.texture, kept.pixels, file});
        };
        EventLoop::instance()->post({this, handOver});
        return true;
    }
    const auto stepDown = [this, file, onLoaded] {
        if (const std::optional<std::string> lower = StationPictures::lowerPictureFile(file))
            loadPicture(*lower, onLoaded);
    };
    const auto decode = [this, file, onLoaded, stepDown](const std::string& bytes) {
        const auto pixels = std::make_shared<std::optional<Bitmap>>();
        const auto decoded = [file, pixels, onLoaded, stepDown] {
            if (!*pixels) {
                logError("STATION: {} is damaged", file);
                return stepDown();
            }
            auto kept = std::make_shared<const Bitmap>(std::move(**pixels));
            onLoaded({Texture::fromBitmap(*kept), std::move(kept), file});
        };
        EventLoop::instance()->runInBackground([pixels, bytes] { *pixels = Bitmap::decode(bytes); }, {this, decoded});
    };
    FileLoader::load(file, {this, decode}, {this, stepDown});
    return true;
}

void StationManager::initBuildings() {
    if (!std::exchange(mActive, true))
        ++sActiveStations;
    handOver();
    letArrivalsGo();
    mLoaded = 0;
    ++mSequence;
    // Every picture is read and decoded at once, and each is added in slot order as soon as those before it are.
    for (int slot = 0; slot < std::ssize(mPictures); ++slot) {
        const auto onLoaded = [this, slot, sequence = mSequence](Picture picture) {
            onSequencePicture(slot, sequence, std::move(picture));
        };
        // A building without any picture ends the sequence.
        if (!loadPicture(fileFor(slot, levelOf(slot)), onLoaded))
            break;
    }
}

void StationManager::onSequencePicture(int slot, int sequence, Picture picture) {
    if (!mActive || sequence != mSequence)
        return picture.texture->dispose();
    mArrived[size_t(slot)] = std::move(picture);
    while (mLoaded < std::ssize(mPictures) && mArrived[size_t(mLoaded)]) {
        Picture next = std::move(*mArrived[size_t(mLoaded)]);
        mArrived[size_t(mLoaded)].reset();
        keep(mLoaded++, std::move(next));
        dispatchEvent(BUILDING_IS_READY);
        // A listener may have closed the station or started the sequence anew.
        if (!mActive || sequence != mSequence)
            return;
    }
}

void StationManager::letArrivalsGo() {
    for (std::optional<Picture>& arrived : mArrived) {
        if (arrived)
            arrived->texture->dispose();
        arrived.reset();
    }
}

void StationManager::keep(int slot, Picture picture) {
    release(slot);
    const auto image = make<Image>(picture.texture);
    image->setSize(picture.texture->width() * PICTURE_SCALE, picture.texture->height() * PICTURE_SCALE);
    mPictures[size_t(slot)] = image;
    mPixels[size_t(slot)] = std::move(picture.pixels);
    mFiles[size_t(slot)] = std::move(picture.file);
}

void StationManager::release(int slot) {
    if (const Ref<Image> image = std::exchange(mPictures[size_t(slot)], nullptr)) {
        if (const Ref<Texture> texture = image->texture())
            texture->dispose();
        image->dispose();
    }
    mPixels[size_t(slot)] = nullptr;
    mFiles[size_t(slot)].clear();
}

void StationManager::handOver() {
    std::map<std::string, KeptPictures::Kept> pictures;
    for (size_t slot = 0; slot < mPictures.size(); ++slot) {
        if (const Ref<Image> image = std::exchange(mPictures[slot], nullptr)) {
            pictures.try_emplace(std::exchange(mFiles[slot], {}), image->texture(), std::move(mPixels[slot]));
            image->dispose();
        }
        mPixels[slot] = nullptr;
    }
    // A station that shows nothing yet leaves the last one's pictures for itself to take.
    if (!pictures.empty())
        Singleton<KeptPictures>::instance()->replace(std::move(pictures));
}

void StationManager::updateBuildingPic(int slot, const Ref<FXImage>& container, int previousLevel) {
    if (slot < 0 || slot >= std::ssize(mPictures))
        return;
    // The offsets are those of the level at arrival, which may be newer than at the request.
    replacePicture(slot, levelOf(slot), container, [this, slot, previousLevel] {
        const int level = levelOf(slot);
        return std::pair(level, previousLevel == -1 ? level - 1 : previousLevel == 0 ? level : previousLevel);
    });
}

void StationManager::updateBuildingPic(int slot, const Ref<FXImage>& container, int level, int fromLevel) {
    if (slot < 0 || slot >= std::ssize(mPictures))
        return;
    replacePicture(slot, level, container, [level, fromLevel] { return std::pair(level, fromLevel); });
}

void StationManager::replacePicture(int slot, int level, const Ref<FXImage>& container,
                                    std::function<std::pair<int, int>()> levels) {
    loadPicture(fileFor(slot, level), [this, slot, container, levels](Picture picture) {
        if (!container->isValid())
            return picture.texture->dispose();
        const auto [shown, before] = levels();
        const Point shift = getPositionOffset(slot, shown) - getPositionOffset(slot, before);
        // Stored at its own slot, whatever else arrives in between.
        const Ref<Image> old = mPictures[size_t(slot)];
        mPictures[size_t(slot)] = nullptr;
        keep(slot, std::move(picture));
        container->setX(container->x() + shift.x);
        container->setY(container->y() + shift.y);
        const Ref<Image> image = mPictures[size_t(slot)];
        container->setWidth(image->width());
        container->setHeight(image->height());
        container->setImage(image);
        if (old) {
            if (const Ref<Texture> texture = old->texture())
                texture->dispose();
            old->dispose();
        }
    });
}

void StationManager::forgetKeptPictures() {
    Singleton<KeptPictures>::reset();
}

void StationManager::preparePictures(std::string appURL, LevelSource levels) {
    const Ref<KeptPictures> kept = Singleton<KeptPictures>::instance();
    if (kept->preparer)
        kept->preparer = kill(kept->preparer);
    kept->preparer = make<StationManager>(std::move(appURL), std::move(levels));
    kept->preparer->prepareAll();
}

void StationManager::prepareAll() {
    for (int slot = 0; slot < std::ssize(mPictures); ++slot) {
        loadPicture(fileFor(slot, levelOf(slot)), [](Picture picture) {
            if (sActiveStations > 0)
                return picture.texture->dispose();
            Singleton<KeptPictures>::instance()->add(picture.file, {picture.texture, std::move(picture.pixels)});
        });
    }
}

void StationManager::dispose() {
    if (std::exchange(mActive, false))
        --sActiveStations;
    letArrivalsGo();
    handOver();
    mLevels = nullptr;
    RootObject::dispose();
}
