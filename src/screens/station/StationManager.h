#pragma once

#include "base/Geometry.h"
#include "system/basic/RootObject.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class Bitmap;
class FXImage;
class Image;
class Texture;

/// Loads the pictures of a station's eleven buildings for the levels they have, all at once, adds them one after
/// another in art-slot order, and keeps a copy of each in main memory for hit tests. The drawn station makes one for
/// its life and disposes it. The pictures of the station last shown are kept until the next opening, which takes back
/// those it shows again.
///
/// It knows no server: the levels come from the source that its owner gives it, so the game's station and the
/// tutorial's show the same pictures.
class StationManager final : public RootObject {
public:
    /// A building's level by its type; below 1 for a building without a record.
    using LevelSource = std::function<int(int buildingType)>;

    static constexpr int STATION_OWNER = 0;
    static constexpr int STATION_VIEWER = 1;
    /// Dispatched each time the initial sequence has added one picture.
    static constexpr const char* BUILDING_IS_READY = "buildingIsReady";

    /// Files are read from `appURL` followed by "station/". No source: every building shows its last picture.
    StationManager(std::string appURL, LevelSource levels);
    ~StationManager() override;

    /// Forgets the pictures and loads them all again.
    void initBuildings();

    /// Null while it has not loaded. It is to be shown at twice its texture's size.
    Ref<Image> getBuilding(int slot) const;
    /// Design pixels from the slot's marker to its picture, for a level; 0 is the building's level now.
    Point getPositionOffset(int slot, int level = 0) const;
    /// The building type of an art slot, or -1.
    static int getBEID(int slot);
    static int getResIDbyBEID(int buildingType);
    /// The slot's picture in main memory, at the texture's size; null while there is none.
    const Bitmap* getBitmapData(int slot) const;
    /// Loads the slot's picture for the building's level now and moves `container` from the offset of
    /// `previousLevel` (-1: the level before; 0: no move) to that of the new level.
    void updateBuildingPic(int slot, const Ref<FXImage>& container, int previousLevel = -1);
    /// Loads the slot's picture for `level`, which the source may not know yet, and moves `container` from the
    /// offset of `fromLevel` to that of `level`. A missing file leaves the container as it is.
    void updateBuildingPic(int slot, const Ref<FXImage>& container, int level, int fromLevel);

    void dispose() override;
    /// Frees the pictures that the station last shown left for the next opening.
    static void forgetKeptPictures();
    /// Loads the pictures for the levels that `levels` gives now and leaves them for the next opening, as a station
    /// that showed them would, so that a station not yet opened finds them made. What arrives while a station is
    /// open is let go: that station loads its own.
    static void preparePictures(std::string appURL, LevelSource levels);

private:
    struct Picture {
        Ref<Texture> texture;
        std::shared_ptr<const Bitmap> pixels;
        std::string file;
    };
    using PictureHandler = std::function<void(Picture)>;

    int levelOf(int slot) const;
    std::string fileFor(int slot, int level) const;
    /// `levels` gives the level shown and the one shown before, once the picture has arrived.
    void replacePicture(int slot, int level, const Ref<FXImage>& container,
                        std::function<std::pair<int, int>()> levels);
    /// Steps down to lower art numbers while a file is missing or damaged; nothing is called when none will do. False,
    /// at once, when no file of the slot is there.
    bool loadPicture(std::string file, PictureHandler onLoaded);
    /// Loads every slot's picture at once and leaves each for the next opening as it arrives.
    void prepareAll();
    void onSequencePicture(int slot, int sequence, Picture picture);
    /// Frees the pictures that have arrived ahead of their turn.
    void letArrivalsGo();
    void keep(int slot, Picture picture);
    void release(int slot);
    /// Leaves the pictures shown now for the next opening, and forgets them here.
    void handOver();

    std::string mAppURL;
    LevelSource mLevels;
    bool mActive = false;
    /// How many slots the initial sequence has filled.
    int mLoaded = 0;
    /// Which `initBuildings` the arrivals belong to.
    int mSequence = 0;
    std::array<std::optional<Picture>, 11> mArrived;
    std::array<Ref<Image>, 11> mPictures;
    std::array<std::shared_ptr<const Bitmap>, 11> mPixels;
    std::array<std::string, 11> mFiles;
};
