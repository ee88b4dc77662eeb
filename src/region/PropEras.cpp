/*
 * Makes a prop's picture name from its number and a suffix that a small table gives for the era. A
 * prop outside the table has the same name in every era.
 */
#include "region/PropEras.h"

#include <algorithm>
#include <array>

namespace {

struct PropStages {
    int propID;
    /// By era; the last holds for all later ones.
    std::array<const char*, 6> suffixes;
};

constexpr std::array<const char*, 6> EVERY_ERA = {"", "_2", "_3", "_4", "_5", "_6"};
constexpr std::array<const char*, 6> EVERY_OTHER_ERA = {"", "", "_2", "_2", "_3", "_3"};
constexpr std::array<const char*, 6> EARLY_ERAS = {"", "_2", "_3", "_4", "", ""};

constexpr std::array<PropStages, 7> CHANGING_PROPS = {{{38, EVERY_ERA},
                                                       {54, EVERY_ERA},
                                                       {75, EVERY_ERA},
                                                       {144, EVERY_ERA},
                                                       {45, EVERY_OTHER_ERA},
                                                       {130, EARLY_ERAS},
                                                       {132, EARLY_ERAS}}};

} // namespace

std::string propPictureName(int propID, int era) {
    const auto stages = std::ranges::find(CHANGING_PROPS, propID, &PropStages::propID);
    // An era below 0 counts as 0 and one above 5 as 5, so the index stays within the six suffixes.
    // Prop 45 in era 3 gives "45_2", and prop 38 in era 9 gives "38_6".
    const size_t stage = size_t(std::clamp(era, 0, int(EVERY_ERA.size()) - 1));
    return std::to_string(propID) + (stages == CHANGING_PROPS.end() ? "" : stages->suffixes[stage]);
}
