/*
 * Finds the path between two stops, lays a tinted copy over the rail pictures along it and keeps
 * the copies by leg, so that they can be taken off the map again. updateHighlight puts copies on;
 * the two remove methods and dispose take them off through takeOffMap. A leg's key joins start and
 * end in that order, so a removal must name them in the same order as the highlight did.
 */
#include "screens/train/schedule/TrainScheduleRailHighlight.h"

#include "manager/core/Core.h"
#include "region/Region2D.h"
#include "region/tracks/RailImage.h"
#include "region/tracks/TrackList.h"
#include "region/tracks/TrackManager.h"
#include "region/tracks/TrainScheduleUtils.h"

namespace {

/// Rails are dark, and a tint alone would leave them nearly black.
constexpr std::uint32_t HIGHLIGHT_GLOW = 0x403058;

Ref<RailImage> tintedCopyOf(const RailImage& rail) {
    const auto copy = make<RailImage>(rail.texture());
    copy->setPosition(rail.x(), rail.y());
    copy->setScaleX(rail.scaleX());
    copy->setScaleY(rail.scaleY());
    copy->setChunkOrigin({rail.chunkX(), rail.chunkY()});
    copy->setColor(TrainScheduleRailHighlight::RAIL_TRACK_COLOR_HIGHLIGHT);
    copy->setColorOffset(HIGHLIGHT_GLOW);
    return copy;
}

// The list is emptied before the map is told, so a second call finds nothing to remove; without a
// map the copies are simply let go.
void takeOffMap(std::vector<Ref<RailImage>>& pictures) {
    const Ref<Region2D> map = core()->region2D();
    for (const Ref<RailImage>& picture : std::exchange(pictures, {})) {
        if (map)
            map->handleRailHighlight(picture, false);
    }
}

} // namespace

TrainScheduleRailHighlight::TrainScheduleRailHighlight() = default;
TrainScheduleRailHighlight::~TrainScheduleRailHighlight() = default;

void TrainScheduleRailHighlight::updateHighlight(const std::string& start, const std::string& end) {
    const Ref<TrackManager> tracks = core()->trackManager();
    const std::vector<std::string> path = TrainScheduleUtils::findPath(start, end);
    std::vector<Ref<RailImage>>& pictures = mData[createID(start, end)];
    // Starts at 1 because a connection joins a node to the one before it: a path of three nodes
    // gives two connections, an empty path or a single node gives none.
    for (std::size_t step = 1; step < path.size(); ++step) {
        const Ref<TrackList> connection = tracks->getConnection(path[step], path[step - 1]);
        if (!connection)
            continue;
        for (const Rail& tile : connection->vecTiles()) {
            if (const Ref<RailImage> rail = tracks->getRailImage(tile.getX(), tile.getY())) {
                pictures.push_back(tintedCopyOf(*rail));
                core()->region2D()->handleRailHighlight(pictures.back(), true);
            }
        }
    }
}

void TrainScheduleRailHighlight::removeHighlight(const std::string& start, const std::string& end) {
    if (const auto leg = mData.find(createID(start, end)); leg != mData.end())
        takeOffMap(leg->second);
}

void TrainScheduleRailHighlight::removeAllHighlights() {
    for (auto& [leg, pictures] : mData)
        takeOffMap(pictures);
    mData.clear();
}

void TrainScheduleRailHighlight::dispose() {
    removeAllHighlights();
    RootObject::dispose();
}
