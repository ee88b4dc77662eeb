#pragma once

#include "region/mapdata/MapData.h"

/// The tutorial's map file, "tutorial.dat": the format of the game's maps, but with the width before the height.
class TutorialMapData final : public MapData {
protected:
    void readRegion(MapFileReader& file) override {
        const int width = file.readInt();
        const int height = file.readInt();
        readContent(file, width, height);
    }
};
