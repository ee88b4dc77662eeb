#pragma once

namespace content {

class Plan;

/// For each sketch in content/maps: the map file, its overview picture and the names of its cities.
void planMaps(Plan& plan);

} // namespace content
