#pragma once

#include <array>
#include <optional>

/// The models that make up a passenger train. Each is named by the skin id, "_" and a suffix.
struct PassengerTrainConfiguration {
    static constexpr int CARS = 3;

    /// The engine's suffix.
    int firstId = 0;
    std::array<int, CARS> suffixes{};
    /// The last car faces backwards.
    bool lastReversed = false;

    /// Nothing for a skin that is drawn with freight waggons.
    static std::optional<PassengerTrainConfiguration> getConfigForMainId(int skinId);
};
