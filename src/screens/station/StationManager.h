#pragma once

#include "base/Geometry.h"
#include "system/basic/RootObject.h"

#include <array>
#include <memory>

class Bitmap;
class BuildingManager;
class FXImage;
class Image;
class Texture;

/// Loads the pictures of a station's eleven buildings for the levels they have, one after another in art-slot order,
/// and keeps a copy of each in main memory for hit tests. The drawn station makes one for its life and disposes it.
/// The pictures of the station last shown are kept until the next opening, which takes back those it shows again.
///
/// It knows no server: the levels come from the buildings manager that it is given, for the player it is pointed at.
class StationManager final : public RootObject {
public:
    static constexpr int STATION_OWNER = 0;
    static constexpr int STATION_VIEWER = 1;
    /// Dispatched each time the initial sequence has added one picture.
    static constexpr const char* BUILDING_IS_READY = "buildingIsReady";

    /// Files are read from `appURL` followed by "station/".
    StationManager(std::string appURL, Ref<BuildingManager> buildings, std::string userID);
    ~StationManager() override;

    /// Forgets the pictures and loads them all again.
    void initBuildings();
    void setUser(const std::string& userID);
    const std::string& userID() const { return mUserID; }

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

    void dispose() override;
    /// Frees the pictures that the station last shown left for the next opening.
    static void forgetKeptPictures();

private:
    struct Picture {
        Ref<Texture> texture;
        std::shared_ptr<const Bitmap> pixels;
        std::string file;
    };
    using PictureHandler = std::function<void(Picture)>;

    int levelOf(int slot) const;
    std::string fileFor(int slot) const;
    /// Steps down to lower art numbers while a file is missing or damaged; nothing is called when none will do.
    void loadPicture(std::string file, PictureHandler onLoaded);
    void loadNext();
    void onSequencePicture(Picture picture);
    void keep(int slot, Picture picture);
    void release(int slot);
    /// Leaves the pictures shown now for the next opening, and forgets them here.
    void handOver();

    std::string mAppURL;
    Ref<BuildingManager> mBuildings;
    std::string mUserID;
    std::string mCurrentFilename;
    bool mActive = false;
    /// How many slots the initial sequence has filled.
    int mLoaded = 0;
    std::array<Ref<Image>, 11> mPictures;
    std::array<std::shared_ptr<const Bitmap>, 11> mPixels;
    std::array<std::string, 11> mFiles;
};
