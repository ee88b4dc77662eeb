#pragma once

#include "base/Geometry.h"

#include <optional>
#include <string>

/// Which picture each station building shows at a level, and where it lies in the drawn station.
///
/// The eleven pictures are held in a fixed order, the art slot. A slot's pictures are numbered by art number, which
/// grows with the building's level in runs; the number of a level past the end of its run is the run's last.
namespace StationPictures {

inline constexpr int NUM_SLOTS = 11;

/// The art slot of each building type.
inline constexpr int SERVER_BUILDING_ID[NUM_SLOTS] = {2, 6, 1, 0, 3, 5, 4, 8, 9, 7, 10};

/// The building type of an art slot, or -1.
int buildingType(int slot);
/// The art slot of a building type, or -1.
int slotOf(int buildingType);
/// The two digits in the names of a slot's scene elements; there is no 07.
int layoutNumber(int slot);
/// The names of a slot's label and of its marker in the scene: "mBuilding03" and "mMarker03".
std::string labelName(int slot);
std::string markerName(int slot);

/// A level below 1, as for a building without a record, or beyond the row gives the row's last art number.
int artNumber(int slot, int level);
/// Design pixels from the slot's marker to the picture's top left corner; (0, 0) for an art number without one.
Point offset(int slot, int artNumber);
/// "station/03_trains_04.atf" for the engine house at art number 4.
std::string pictureFile(int slot, int artNumber);
/// The same file with the art number one lower, or nothing at art number 1.
std::optional<std::string> lowerPictureFile(const std::string& file);

/// The tracks of the scene by the level of the station building.
std::string tracksFile(int stationLevel);
/// The ground of the scene by the era.
std::string backgroundFile(int era);

} // namespace StationPictures
