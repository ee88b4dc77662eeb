#pragma once

namespace content {

class Plan;

/// Plans everything that is rendered from the descriptions in `content/models`.
void planWorldArt(Plan& plan);

namespace world {

/// The props atlas of each scenario: ground, tracks, woods, hills, fields and villages.
void planLandscape(Plan& plan);
/// The atlases of cities and factories.
void planSettlements(Plan& plan);
/// Clouds, birds, aircraft, event signs and the pictures that the map's shaders read.
void planSky(Plan& plan);
/// A contact sheet with a piece of a real map.
void planPreview(Plan& plan);
/// Models and portraits of engines, cars and waggons.
void planTrains(Plan& plan);
/// The station's grounds and its buildings at every stage.
void planStation(Plan& plan);
/// Backgrounds and title pictures of screens.
void planScenes(Plan& plan);

} // namespace world
} // namespace content
