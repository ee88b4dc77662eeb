#pragma once

#include <optional>

/// What workers and events take off the prices around trains, in percent; nothing without a discount.
namespace TrainDiscounts {

std::optional<int> upgrades();
/// The workers' discount, or else that of a listed event.
std::optional<int> service();
/// Of a listed event, which may not have begun yet.
std::optional<int> engines();

} // namespace TrainDiscounts
