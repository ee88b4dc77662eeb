#pragma once

#include "screens/lists/RankingRow.h"

class MapObject;

/// The row of a place on the map. Its button centres the map on the place and highlights it for as long as the row
/// lives, or until `removeHighlight`.
class LocationContainer : public RankingRow {
public:
    /// The row has highlighted its place; the parameter is a record with the place's "id".
    static constexpr const char* REMOVE_HIGHLIGHT = "REMOVE_HIGHLIGHT";

    const std::string& id() const { return mID; }
    void removeHighlight();

    void dispose() override;

protected:
    LocationContainer(const FXScreen& screen, std::string_view templateName, const Value& record, std::string id,
                      bool highlightOnRegionCenter);

    /// Null when the map has no such place.
    Ref<MapObject> place() const;

private:
    void onCenter();

    std::string mID;
    bool mHighlightOnRegionCenter;
    Ref<MapObject> mHighlighted;
};

/// Its record has "Id", "Level", "ConnectedPlayer", "rank" and "iconType".
class CityContainer final : public LocationContainer {
public:
    enum IconType { LEVEL_ICON, LEVEL_PLAYER };

    CityContainer(const FXScreen& screen, const Value& record, bool hideStartsIn = false,
                  bool highlightOnRegionCenter = true, std::string_view templateName = "tUIContainerCityMod");
};

/// Its record has "locationId", "rank", the statistics as "info", and the list filter as "iconType".
class FactoryContainer final : public LocationContainer {
public:
    FactoryContainer(const FXScreen& screen, const Value& record);

private:
    void showFigure(const std::string& text, std::string_view icon);
};
