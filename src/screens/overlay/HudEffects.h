#pragma once

#include <optional>

/// What the HUD reads of the station's buildings. Each is empty until the buildings have been loaded.
namespace HudEffects {

/// `type` is one of `EffectTypes`.
std::optional<double> total(int type);
/// The seconds from one research point to the next, shortened by the player's premium account.
std::optional<double> researchInterval();

} // namespace HudEffects
