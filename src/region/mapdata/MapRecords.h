#pragma once

#include "region/mapdata/Tile.h"

#include <string>

// The records of a map file. GUIDs are in lower case, as the game server writes them.

struct BaseMapData {
    int tileIndexX = 0;
    int tileIndexY = 0;

    Tile tile() const { return {tileIndexX, tileIndexY}; }
};

struct CityMapData : BaseMapData {
    std::string cityID;
    /// The number in the text id of the city's name.
    int lastCityNameId = 0;
};

struct FactoryMapData : BaseMapData {
    std::string factoryID;
    /// The good that the factory makes.
    int resourceType = 0;
    std::string factoryCityID;
    /// Where it lies from its city, and which of the factories there it is, from 1. Both go into its name.
    int direction = 0;
    int iteration = 0;
};

/// The two sides of a tile that its track joins.
struct TrackMapData : BaseMapData {
    int origin = 0;
    int destination = 0;
};

/// A track between two cities or factories, listed in one direction only. It has no tile.
struct ConnectionMapData : BaseMapData {
    std::string origin;
    std::string destination;
    /// What route finding minimises. In our maps it is the number of track tiles.
    int cost = 0;
};

/// A decoration. Its `tileIndexX` and `tileIndexY` are map pixels: the picture's centre lies half a tile to the right
/// of and below them.
struct PropMapData : BaseMapData {
    /// Fields lie flat on this layer, under everything that stands; the others are layered by where they stand.
    static constexpr int GROUND_LAYER = 0;
    /// The types of woods come first, then copses, then single trees and bushes.
    static constexpr int LAST_WOOD_TYPE = 10;
    static constexpr int LAST_COPSE_TYPE = 16;
    static constexpr int LAST_BUSH_TYPE = 23;

    int type = 0;
    int layer = 0;
};
