/*
 * Checks a map that has been read back and collects a sentence for each fault instead of stopping
 * at the first. A Validator serves one run: the locations found early are the ends between which
 * tracks are followed, and the connections then form the graph that must hang together. Tracks are
 * walked tile by tile from the map itself, so a connection's stated cost is compared with what is
 * really there.
 */
#include "content/maps/MapValidator.h"

#include "content/maps/Grid.h"
#include "enums/vestrel/ResourceIDs.h"
#include "region/mapdata/MapData.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace content::maps {

namespace {

/// The game gives up following a longer one.
constexpr int LONGEST_TRACK = 99;
// In ground units, where neighbouring tiles are one apart, so this is twelve tiles along a row.
constexpr double SUPPLIER_REACH = 12;
constexpr int STARTING_GOODS[] = {ResourceIDs::COAL, ResourceIDs::CEREAL, ResourceIDs::WOOD};
constexpr int TUTORIAL_COLUMNS = 48;
constexpr int TUTORIAL_ROWS = 40;
/// The factories of the tutorial's lessons; the boards are made of wood.
constexpr int TUTORIAL_GOODS[] = {ResourceIDs::WOOD, ResourceIDs::COAL, ResourceIDs::CEREAL, ResourceIDs::BOARDS};
constexpr std::size_t TUTORIAL_CONNECTIONS = 4;

class Validator {
public:
    // Keeps a reference, so the map must outlive the validator.
    Validator(const MapData& map, MapRules rules) : mMap(map), mRules(rules) {}

    std::vector<std::string> run() {
        // A map of the wrong size is reported with that fault alone, before any tile is looked at.
        // The game needs the exact size, the tutorial only an upper limit.
        if (mRules == MapRules::GAME && (mMap.width() != COLUMNS || mMap.height() != ROWS))
            return {fmt::format("The map is not {} x {} tiles", COLUMNS, ROWS)};
        if (mRules == MapRules::TUTORIAL && (mMap.width() > TUTORIAL_COLUMNS || mMap.height() > TUTORIAL_ROWS))
            return {fmt::format("The tutorial's map is larger than {} x {} tiles", TUTORIAL_COLUMNS, TUTORIAL_ROWS)};
        // The order matters: checkLocations fills mLocations for checkConnections, which fills
        // mNeighbours for checkNetwork.
        checkBorder();
        checkLocations();
        mRules == MapRules::GAME ? checkSupply() : checkTutorialWorld();
        checkBends();
        checkConnections();
        checkNetwork();
        return mFaults;
    }

private:
    // The format string is checked against its arguments when compiling, and the text is built
    // only on a fault. The arguments themselves are worked out at each call, even when the rule
    // holds.
    template <class... Args> void require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
        if (!holds)
            mFaults.push_back(fmt::vformat(fault, fmt::make_format_args(args...)));
    }

    bool isWater(Tile tile) const {
        return mMap.getTerrainType(tile.getX(), tile.getY()) == Region2DProperties::TERRAIN_TYPE_WATER;
    }

    void checkBorder() {
        for (const Tile tile : allTiles()) {
            // allTiles covers COLUMNS by ROWS, while the map may be smaller; the border is that of
            // the map.
            if (tile.getX() >= mMap.width() || tile.getY() >= mMap.height())
                continue;
            if (tile.getX() == 0 || tile.getX() == mMap.width() - 1 || tile.getY() == 0 ||
                tile.getY() == mMap.height() - 1)
                require(isWater(tile), "Land touches the border at {}", tile.toString());
        }
    }

    void addLocation(const std::string& guid, Tile tile) {
        // When a GUID is repeated, emplace keeps the first tile, and tracks are then followed to
        // that one.
        require(mLocations.emplace(guid, tile).second, "The GUID {} is used twice", guid);
        require(!isWater(tile), "The location at {} stands in water", tile.toString());
    }

    void checkLocations() {
        std::set<int> names;
        for (const CityMapData& city : mMap.cities()) {
            addLocation(city.cityID, city.tile());
            require(names.insert(city.lastCityNameId).second, "The city name {} is used twice", city.lastCityNameId);
        }
        for (const FactoryMapData& factory : mMap.factories()) {
            addLocation(factory.factoryID, factory.tile());
            require(std::ranges::count(mMap.cities(), factory.factoryCityID, &CityMapData::cityID) > 0,
                    "The factory at {} has no city", factory.tile().toString());
        }
    }

    void checkSupply() {
        // The goods that need a maker are numbered from 1 up to the one before PASSENGERS.
        for (int good = 1; good < ResourceIDs::PASSENGERS; ++good)
            require(std::ranges::count(mMap.factories(), good, &FactoryMapData::resourceType) > 0,
                    "Nothing makes good {}", good);
        for (const CityMapData& city : mMap.cities()) {
            for (const int good : STARTING_GOODS) {
                // Any factory within reach counts, even if it belongs to another city.
                const auto supplies = [&](const FactoryMapData& factory) {
                    return factory.resourceType == good &&
                           distance(groundOf(factory.tile()), groundOf(city.tile())) <= SUPPLIER_REACH;
                };
                require(std::ranges::any_of(mMap.factories(), supplies), "The city at {} has no good {} nearby",
                        city.tile().toString(), good);
            }
        }
    }

    void checkTutorialWorld() {
        require(mMap.cities().size() == 1, "The tutorial's map has {} cities, not one", mMap.cities().size());
        std::vector<int> goods;
        for (const FactoryMapData& factory : mMap.factories())
            goods.push_back(factory.resourceType);
        // With both lists sorted, equality asks for the same goods in the same numbers, whatever
        // their order in the file. A second coal factory fails as surely as a missing one.
        std::ranges::sort(goods);
        std::vector<int> expected(std::begin(TUTORIAL_GOODS), std::end(TUTORIAL_GOODS));
        std::ranges::sort(expected);
        require(goods == expected, "The tutorial's factories are not one each of wood, coal, grain and boards");
        require(mMap.connections().size() == TUTORIAL_CONNECTIONS, "The tutorial's map has {} connections, not {}",
                mMap.connections().size(), TUTORIAL_CONNECTIONS);
        const auto boards = std::ranges::find(mMap.factories(), ResourceIDs::BOARDS, &FactoryMapData::resourceType);
        // The comparison of goods above has already reported the missing factory.
        if (boards == mMap.factories().end())
            return;
        // The track to the boards is built while the player watches, and bridges take no part in that lesson.
        for (const ConnectionMapData& connection : mMap.connections()) {
            if (connection.origin != boards->factoryID && connection.destination != boards->factoryID)
                continue;
            // With no track there are no tiles to test here; checkConnections reports that case.
            for (const Tile tile : tilesOf(connection))
                require(!isWater(tile), "The track to the boards crosses water at {}", tile.toString());
        }
    }

    /// The track tiles of a connection, or none when no track joins it.
    std::vector<Tile> tilesOf(const ConnectionMapData& connection) const {
        // Looks up cities first, then factories; an unknown GUID gives nothing, and the search
        // over the sides below does not start.
        const auto place = [&](const std::string& id) -> std::optional<Tile> {
            for (const CityMapData& city : mMap.cities()) {
                if (city.cityID == id)
                    return city.tile();
            }
            for (const FactoryMapData& factory : mMap.factories()) {
                if (factory.factoryID == id)
                    return factory.tile();
            }
            return std::nullopt;
        };
        const std::optional<Tile> from = place(connection.origin);
        const std::optional<Tile> to = place(connection.destination);
        // Nothing in the map tells by which side a track leaves its origin, so each is tried until
        // one leads to the other end.
        for (int side = 0; from && to && side < Tile::SIDE_COUNT; ++side) {
            if (std::vector<Tile> tiles = walk(*from, side, *to); !tiles.empty())
                return tiles;
        }
        return {};
    }

    // Sides are numbered round the hexagon, so a difference of 1 or 5 means neighbouring sides and
    // 0 the same side twice. Sides 0 and 5 are refused, while 0 and 2, 0 and 3 or 0 and 4 pass.
    void checkBends() {
        for (const auto& [index, track] : mMap.tracks()) {
            const int apart = std::abs(track.origin - track.destination);
            require(apart >= 2 && apart <= Tile::SIDE_COUNT - 2, "The track at {} bends too sharply",
                    track.tile().toString());
        }
    }

    /// The track tiles of the way that leaves `from` by `side`, if that way ends at `to`; else none.
    std::vector<Tile> walk(Tile from, int side, Tile to) const {
        std::vector<Tile> tiles;
        Tile tile = from.getNext(side);
        // The limit also ends the walk on a track that runs in a circle. A track of exactly 99
        // tiles still passes, as its last tile is added and the goal tested within the same round.
        while (std::ssize(tiles) < LONGEST_TRACK) {
            const int type = mMap.getTrackType(tile.getX(), tile.getY());
            // Leaving one tile by a side means entering the next by the opposite side, so one of
            // the track's two ends must lie there. Type 0 is a tile without track.
            const int entry = Tile::opposite(side);
            if (type == 0 || (Tile::lowerSide(type) != entry && Tile::higherSide(type) != entry))
                break;
            tiles.push_back(tile);
            // Taking the entry from the sum of both ends leaves the exit: ends 1 and 4 entered by
            // 4 give 1.
            side = Tile::lowerSide(type) + Tile::higherSide(type) - entry;
            tile = tile.getNext(side);
            // Tested after the step, so the goal is not counted among the tiles. Two locations
            // side by side without track between them give none.
            if (tile == to)
                return tiles;
        }
        return {};
    }

    /// The number of track tiles on the way that leaves `from` by `side`, if that way ends at `to`.
    std::optional<int> follow(Tile from, int side, Tile to) const {
        // A way that succeeds has at least one tile, so an empty list can stand for failure.
        const std::vector<Tile> tiles = walk(from, side, to);
        return tiles.empty() ? std::nullopt : std::optional(static_cast<int>(tiles.size()));
    }

    /// A tile has two ends only, so tracks that can all be followed neither cross nor fork.
    void checkConnections() {
        std::size_t tilesInUse = 0;
        for (const ConnectionMapData& connection : mMap.connections()) {
            const std::string& from = connection.origin;
            const std::string& to = connection.destination;
            std::optional<int> length;
            // Both GUIDs are looked for first because operator[] would add an unknown one to
            // mLocations, and checkNetwork would then count it as a location.
            for (int side = 0;
                 side < Tile::SIDE_COUNT && !length && mLocations.contains(from) && mLocations.contains(to); ++side)
                length = follow(mLocations[from], side, mLocations[to]);
            // An empty length equals no cost, so a missing track and one of the wrong length give
            // the same fault.
            require(length == connection.cost, "No track of {} tiles leads from {} to {}", connection.cost, from, to);
            // Entered in both directions, so a pair listed again the other way round is caught
            // too, and checkNetwork can travel either way.
            require(mNeighbours[from].insert(to).second && mNeighbours[to].insert(from).second,
                    "The connection of {} and {} is listed twice", from, to);
            tilesInUse += length.value_or(0);
        }
        // While each connection is listed once, stray track tiles leave this sum below the number
        // of tracks.
        require(tilesInUse >= mMap.tracks().size(), "Some track tiles belong to no connection");
    }

    // Spreads out from the first location along the connections; whatever it does not reach is cut
    // off. A map without locations passes, as 0 of 0 are reached.
    void checkNetwork() {
        std::set<std::string> reached;
        std::vector<std::string> open;
        if (!mLocations.empty())
            open.push_back(mLocations.begin()->first);
        while (!open.empty()) {
            // A copy, since pop_back destroys the string in the list.
            const std::string location = open.back();
            open.pop_back();
            // A location can wait in the list several times; only its first visit adds its
            // neighbours, so circles in the network come to an end.
            if (reached.insert(location).second)
                open.insert(open.end(), mNeighbours[location].begin(), mNeighbours[location].end());
        }
        require(reached.size() >= mLocations.size(), "The network falls apart: one part has {} of {} locations",
                reached.size(), mLocations.size());
    }

    const MapData& mMap;
    MapRules mRules;
    // The tile of each location by its GUID, cities and factories alike.
    std::map<std::string, Tile> mLocations;
    // For each GUID, the GUIDs that a connection joins to it, whether or not its track could be
    // followed.
    std::map<std::string, std::set<std::string>> mNeighbours;
    std::vector<std::string> mFaults;
};

} // namespace

std::vector<std::string> findMapFaults(const MapData& map, MapRules rules) {
    return Validator(map, rules).run();
}

} // namespace content::maps
