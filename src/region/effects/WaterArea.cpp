#include "region/effects/WaterArea.h"

#include "region/effects/EffectSupport.h"
#include "region/mapdata/MapData.h"
#include "region/mapdata/Region2DProperties.h"

#include <algorithm>

std::vector<Rect> seaAround(const Rect& land) {
    constexpr double REACH = 40'000;
    const Rect all = land.inflated(REACH, REACH);
    return {{all.x, all.y, all.width, REACH},
            {all.x, land.bottom(), all.width, REACH},
            {all.x, land.y, REACH, land.height},
            {land.right(), land.y, REACH, land.height}};
}

std::vector<Rect> openWater(const MapData& map, int columns, int rows) {
    // A cell is half a tile wide and one row high. It lies under one tile of its row and the tip of one from above.
    constexpr double CELL_WIDTH = Tile::TILE_WIDTH / 2.0;
    constexpr double CELL_HEIGHT = Tile::ROW_SPACING;
    const auto isWater = [&](int cell, int row) {
        return map.getTerrainType(std::max(cell - row % 2, 0) / 2, row) == Region2DProperties::TERRAIN_TYPE_WATER;
    };
    std::vector<Rect> area = coverCells(2 * columns, rows, [&](int cell, int row) {
        return cell == 0 || row == 0 || isWater(cell, row) || isWater(cell, row - 1);
    });
    for (Rect& cells : area)
        cells = {cells.x * CELL_WIDTH, cells.y * CELL_HEIGHT, cells.width * CELL_WIDTH, cells.height * CELL_HEIGHT};
    std::ranges::copy(seaAround({0, 0, 2 * columns * CELL_WIDTH, rows * CELL_HEIGHT}), std::back_inserter(area));
    return area;
}
