#pragma once

/// Constants that the map views share.
struct Region2DProperties final {
    /// Event of a map view and of the map object that the player tapped.
    static constexpr const char* OBJECT_SELECTED = "selectedMapObject";
    /// Event of the game's map view, once its cities and factories exist.
    static constexpr const char* EVENT_MAP_OBJECTS_LOADED = "mapObjectsLoaded";

    /// The size of every scenario's map in tiles, which the overview, the radar and the camera limits rely on.
    static constexpr int MAP_COLUMNS = 240;
    static constexpr int MAP_ROWS = 270;

    static constexpr int NUM_CUNKS_X = 11;
    static constexpr int NUM_CUNKS_Y = 14;

    static constexpr int TERRAIN_TYPE_GRAS = 0;
    static constexpr int TERRAIN_TYPE_WATER = 1;

    static constexpr int TILE_TYPE_EMPTY = 0;
    static constexpr int TILE_TYPE_PROP = 1;
    static constexpr int TILE_TYPE_CITY = 2;
    static constexpr int TILE_TYPE_FACTORY = 3;
    static constexpr int TILE_TYPE_TRACK = 4;

    /// View modes: the player's own map, or another player's.
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_OTHER_USER = 2;

    /// Map pixels to a pixel of the large atlas.
    static constexpr double TEX_SCALE = 1;
};
