#pragma once

namespace content {

class Plan;

/// For each sketch in content/maps: the map file, its overview picture, the names of its cities and a preview sheet.
void planMaps(Plan& plan);

} // namespace content
