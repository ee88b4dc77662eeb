/*
 * Looks up by skin id which models form a passenger train, from a table that is built on the first
 * call.
 */
#include "region/trains/PassengerTrainConfiguration.h"

#include <map>

std::optional<PassengerTrainConfiguration> PassengerTrainConfiguration::getConfigForMainId(int skinId) {
    // The last car is the engine's model again, turned round: skin 135100 becomes 135100_0,
    // 135100_1, 135100_1 and a reversed 135100_0.
    constexpr PassengerTrainConfiguration MULTIPLE_UNIT = {0, {1, 1, 0}, true};
    static const std::map<int, PassengerTrainConfiguration> CONFIGURATIONS = {
        {115100, {0, {1, 2, 2}, false}}, {310200, {0, {1, 1, 1}, false}}, {125100, {0, {1, 2, 1}, true}},
        {320200, {0, {1, 2, 3}, false}}, {135100, MULTIPLE_UNIT},         {330200, MULTIPLE_UNIT},
        {145100, MULTIPLE_UNIT},         {340200, MULTIPLE_UNIT},         {155100, MULTIPLE_UNIT},
        {350200, MULTIPLE_UNIT},         {165100, {0, {1, 2, 3}, false}}, {165101, {0, {1, 2, 0}, true}},
        {165102, MULTIPLE_UNIT},         {360200, MULTIPLE_UNIT},
    };
    const auto found = CONFIGURATIONS.find(skinId);
    // The caller gets a copy, so changing it leaves the table as it is.
    return found == CONFIGURATIONS.end() ? std::nullopt : std::optional(found->second);
}
