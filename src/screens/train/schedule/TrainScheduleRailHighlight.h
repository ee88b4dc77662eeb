#pragma once

#include "system/basic/RootObject.h"

#include <map>

class RailImage;

/// Tints the rails along the legs of a schedule, by laying coloured copies over the map's own pictures.
class TrainScheduleRailHighlight final : public RootObject {
public:
    static constexpr std::uint32_t RAIL_TRACK_COLOR_HIGHLIGHT = 0x5A36A2;

    TrainScheduleRailHighlight();
    ~TrainScheduleRailHighlight() override;

    static std::string createID(const std::string& start, const std::string& end) { return start + "x" + end; }

    void updateHighlight(const std::string& start, const std::string& end);
    void removeHighlight(const std::string& start, const std::string& end);
    void removeAllHighlights();

    void dispose() override;

private:
    std::map<std::string, std::vector<Ref<RailImage>>> mData;
};
