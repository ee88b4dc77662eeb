/*
 * Chooses the tiles of cities and factories and what each factory makes. `Settler` gathers the
 * usable land as sites, then picks the cheapest one for each location under a cost that differs by
 * stage. `add` records each pick in `mRoom`, which steers later picks away from it. Cities come
 * first, since suppliers and industries are measured from them and `Location::city` relies on
 * their positions at the head of the list.
 */
#include "content/maps/Settlement.h"

#include "enums/vestrel/ResourceIDs.h"
#include "tables/TableDocuments.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace content::maps {

namespace {

// The city itself, its 7 suppliers and, on average, 5 later industries.
constexpr std::size_t LOCATIONS_PER_CITY = 13;
/// Room for two pictures and a visible piece of track between them.
constexpr double LOCATION_SPACING = 4.3;
constexpr double CITY_SPACING = 12;
constexpr int CITY_STEPS_TO_WATER = 4;
constexpr int FACTORY_STEPS_TO_WATER = 2;
/// Factories keep within a short ride of some city.
constexpr double HINTERLAND_RADIUS = 24;

struct Supplier {
    int good;
    double distance;
};

/// Every city has the first four, and three of the others.
constexpr Supplier SUPPLIERS[] = {
    {ResourceIDs::COAL, 5},   {ResourceIDs::CEREAL, 5}, {ResourceIDs::WOOD, 5},  {ResourceIDs::BOARDS, 6.5},
    {ResourceIDs::COTTON, 8}, {ResourceIDs::FARM, 8},   {ResourceIDs::ORE, 9.5}, {ResourceIDs::IRON, 8.5},
};
constexpr int BASIC_SUPPLIER_COUNT = 4;

std::vector<int> goodsOfLaterEras() {
    std::vector<int> goods;
    for (const Value& factory : tableDocument("factories").items()) {
        if (factory["firstEra"].toInt() > 0)
            goods.push_back(factory["ID"].toInt());
    }
    return goods;
}

// The index of the nearest point, the first one on a tie. `points` must not be empty, or the index
// names nothing.
std::size_t nearestOf(const std::vector<Point>& points, Point to) {
    return std::ranges::min_element(points, {}, [&](Point point) { return distance(point, to); }) - points.begin();
}

class Settler {
public:
    Settler(const Terrain& terrain, Random& random) : mTerrain(terrain), mRandom(random) {
        Grid<bool> isInland;
        // Land that is 4 steps from water somewhere counts as a mainland. A tile 4 or more steps
        // from such a spot lies on an islet or a thin spit and is no site, even if it is dry.
        for (const Tile tile : allTiles())
            isInland[tile] = terrain.stepsToWater[tile] >= CITY_STEPS_TO_WATER;
        const Grid<int> stepsInland = stepsTo(isInland, true);
        for (const Tile tile : allTiles()) {
            const bool isIslet = stepsInland[tile] >= CITY_STEPS_TO_WATER;
            const bool isDry = terrain.stepsToWater[tile] >= FACTORY_STEPS_TO_WATER;
            if (isDry && !isIslet && terrain.height[tile] < Terrain::MOUNTAIN_HEIGHT)
                mSites.push_back(tile);
        }
    }

    void foundCities(const Scenario& scenario) {
        // A place from the scenario is a starting point too: the settling rounds move it like the
        // others.
        for (const Scenario::City& city : scenario.cities)
            mCities.push_back(city.place.value_or(groundOf(mRandom.pick(mSites))));
        for (int round = 0; round < scenario.settlingRounds; ++round)
            moveCitiesToTheirHinterland();
        for (std::size_t city = 0; city < mCities.size(); ++city) {
            // Height counts as distance: a site at 0.25 is as dear as a level one 2 tiles further
            // away. Cities are placed in turn, each at least `CITY_SPACING` from those before it.
            const Tile site = cheapestSite([&](Tile tile) {
                const bool fits = mTerrain.stepsToWater[tile] >= CITY_STEPS_TO_WATER && mRoom[tile] >= CITY_SPACING;
                return fits ? distance(groundOf(tile), mCities[city]) + 8 * std::max(0.0, mTerrain.height[tile])
                            : UNFIT;
            });
            mCities[city] = groundOf(site);
            add({.tile = site, .city = static_cast<int>(city)});
        }
    }

    /// Good by good, so that no city's outer ring takes the room of its neighbour's inner one.
    void addSuppliers() {
        for (int rank = 0; rank < std::ssize(SUPPLIERS); ++rank) {
            for (int city = 0; city < std::ssize(mCities); ++city) {
                // Each city goes without one of the four extra suppliers: city 0 skips rank 4,
                // city 1 rank 5, and city 4 starts again with rank 4.
                if (rank != BASIC_SUPPLIER_COUNT + city % (std::ssize(SUPPLIERS) - BASIC_SUPPLIER_COUNT))
                    addSupplier(SUPPLIERS[rank], city);
            }
        }
    }

    void addLaterIndustries() {
        const std::size_t first = mLocations.size();
        // Needs the final places of the cities. From here on the sites are limited to land near
        // one.
        std::erase_if(mSites, [&](Tile tile) {
            return distance(mCities[nearestOf(mCities, groundOf(tile))], groundOf(tile)) > HINTERLAND_RADIUS;
        });
        while (mLocations.size() < mCities.size() * LOCATIONS_PER_CITY) {
            // The widest gap, with a leaning away from the shore, where the gaps always seem widest.
            const Tile site =
                cheapestSite([&](Tile tile) { return -mRoom[tile] - std::min(mTerrain.stepsToWater[tile], 4); });
            add({.tile = site, .city = static_cast<int>(nearestOf(mCities, groundOf(site)))});
        }
        // The span is taken after the loop, because adding to `mLocations` may move its elements.
        dealGoods(std::span(mLocations).subspan(first));
    }

    std::vector<Location> takeLocations() { return std::move(mLocations); }

private:
    static constexpr double UNFIT = 1e9;
    // The cap of `mRoom`. It must not be below `CITY_SPACING`, or no tile would have room for the
    // first city.
    static constexpr double FARTHEST_FELT = 16;

    void moveCitiesToTheirHinterland() {
        // Each city counts as one of its own sites. One without any stays where it is, and the
        // division below is by at least 1. In one dimension, a city at 10 with sites at 13 and 16
        // moves to 39 / 3 = 13.
        std::vector<Point> sums = mCities;
        std::vector<int> counts(mCities.size(), 1);
        for (const Tile site : mSites) {
            const std::size_t city = nearestOf(mCities, groundOf(site));
            sums[city] = sums[city] + groundOf(site);
            ++counts[city];
        }
        for (std::size_t city = 0; city < mCities.size(); ++city)
            mCities[city] = sums[city] / counts[city];
    }

    void addSupplier(const Supplier& supplier, int city) {
        const Point centre = mCities[city];
        const Tile site = cheapestSite([&](Tile tile) {
            const double away = distance(groundOf(tile), centre);
            // A site off the ring is acceptable if it has more room: 1 tile off weighs as much as
            // 3.3 tiles of room. The random part varies the rings. It is drawn for each site that
            // is tested this far, so a change in the sites shifts all later draws.
            return away > HINTERLAND_RADIUS ? UNFIT
                                            : std::abs(away - supplier.distance) - 0.3 * mRoom[tile] + mRandom.next();
        });
        add({site, supplier.good, city});
    }

    /// In turn, each good takes the free site that lies farthest from its other factories.
    void dealGoods(std::span<Location> sites) {
        std::vector<int> goods = goodsOfLaterEras();
        mRandom.shuffle(goods);
        std::vector<std::vector<Point>> placesOfGood(goods.size());
        mRandom.shuffle(sites);
        for (std::size_t dealt = 0; dealt < sites.size(); ++dealt) {
            // Goods take turns, so their numbers differ by at most one. In the first turn a good
            // has no places yet and takes whichever site comes next.
            std::vector<Point>& places = placesOfGood[dealt % goods.size()];
            if (!places.empty()) {
                // Among a few only, or all would end up at the map's rim.
                const auto choice = sites.subspan(dealt).first(std::min<std::size_t>(6, sites.size() - dealt));
                // Swaps whole locations, so a site keeps its city. Sites before `dealt` are
                // settled and stay out of the choice.
                std::swap(choice.front(), *std::ranges::max_element(choice, {}, [&](const Location& site) {
                              return distance(places[nearestOf(places, groundOf(site.tile))], groundOf(site.tile));
                          }));
            }
            sites[dealt].good = goods[dealt % goods.size()];
            places.push_back(groundOf(sites[dealt].tile));
        }
    }

    template <class Cost> Tile cheapestSite(Cost costOf) {
        Tile best;
        double lowest = UNFIT;
        for (const Tile site : mSites) {
            // Every kind of location keeps `LOCATION_SPACING`, and `costOf` is not called for
            // sites without it. Since a used tile has room 0, it cannot be chosen again.
            const double cost = mRoom[site] < LOCATION_SPACING ? UNFIT : costOf(site);
            if (cost < lowest) {
                best = site;
                lowest = cost;
            }
        }
        if (lowest == UNFIT)
            throw std::runtime_error("The scenario has too little land for its cities and their factories");
        return best;
    }

    void add(const Location& location) {
        mLocations.push_back(location);
        // Tiles further away keep their value, which is at most `FARTHEST_FELT` already.
        for (const Tile tile : tilesWithin(groundOf(location.tile), FARTHEST_FELT))
            mRoom[tile] = std::min(mRoom[tile], distance(groundOf(tile), groundOf(location.tile)));
    }

    const Terrain& mTerrain;
    Random& mRandom;
    std::vector<Tile> mSites;
    std::vector<Point> mCities;
    std::vector<Location> mLocations;
    /// The distance to the nearest location.
    Grid<double> mRoom{FARTHEST_FELT};
};

} // namespace

std::vector<Location> settle(const Scenario& scenario, const Terrain& terrain, Random& random) {
    Settler settler(terrain, random);
    settler.foundCities(scenario);
    settler.addSuppliers();
    settler.addLaterIndustries();
    return settler.takeLocations();
}

} // namespace content::maps
