#pragma once

#include <string>

class FXElement;

/// One end of a connection as the route purchase shows it.
struct RoutePlace {
    std::string icon;
    std::string name;
    /// The town's level or the factory's place.
    std::string where;
};

/// Fills the route purchase ("RouteBuy"): its two places and its costs. It takes plain values, so it needs no running
/// game.
namespace RouteBuyView {

void showPlace(FXElement& row, const RoutePlace& place);
/// The costs' lines and the buy button's label.
void showPrice(FXElement& layout, int routePrice, int depotPrice);
/// The hint on how many more tracks the player may lay, in words for none and one.
std::string freeTracksHint(int free);

} // namespace RouteBuyView
