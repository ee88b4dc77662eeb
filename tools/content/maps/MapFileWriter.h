#pragma once

#include "content/maps/Grid.h"
#include "region/mapdata/MapRecords.h"

namespace content::maps {

/// Everything that a map file holds.
struct MapContent {
    int width = COLUMNS;
    int height = ROWS;
    Grid<bool> isWater;
    std::vector<CityMapData> cities;
    std::vector<FactoryMapData> factories;
    std::vector<TrackMapData> tracks;
    std::vector<ConnectionMapData> connections;
    std::vector<PropMapData> props;
};

/// The bytes that `MapData` reads. The tutorial's file has its width first.
std::string writeMapFile(const MapContent& map, bool widthFirst = false);

} // namespace content::maps
