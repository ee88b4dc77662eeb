#pragma once

#include "platform/display/DisplayContainer.h"
#include "region/layer/MinigameSearchMapSprite.h"

#include <optional>

class Texture;
class TextureAtlas;

/// A running world event, as far as the map shows it.
struct MapEvent {
    /// One of `EventType`.
    int type = 0;
    std::string firstLocation = {};
    std::string secondLocation = {};
    int resource = 0;
};

/// Marks the running world events on the map: signs over tracks and factories, storms over cities, and the presents of
/// a search game. It lies inside the map view; the presents lie in a layer of their own, which the view puts under its
/// trees, so that they are found rather than seen at once.
class EventsLayer final : public DisplayContainer {
public:
    /// Holds the presents, in map pixels like the layer.
    const Ref<DisplayContainer>& hidingPlaces() const { return mHidingPlaces; }
    /// Draws all signs anew, from the game's running events.
    void updateEventIndicators();
    /// The first call loads the atlas of the signs. The presents show only during a search event.
    void showEvents(std::vector<MapEvent> events, std::vector<MapPresent> presents);
    void removeAllEvents();
    /// A tap at a map position. True when it hit a present.
    bool touch(double x, double y);
    /// Hides each present while the interface over the map lies over any of it, and shows it again once it is clear.
    void keepPresentsClear();

    void dispose() override;

private:
    /// Those of the search games under way.
    static std::vector<MapPresent> hiddenPresents();
    void loadAtlas();
    void onTexture(const Ref<Texture>& texture);
    void createAtlas();
    void updateEvents();
    void addSign(std::string_view picture, Point position);
    void addMaintenance(const std::string& origin, const std::string& destination);
    void addFactorySigns(std::string_view picture, int resource);
    void addStorm(const std::string& cityID);

    std::vector<MapEvent> mEvents;
    std::vector<MapPresent> mPresents;
    Ref<Texture> mEventsAtlasTex;
    /// Under which the texture cache holds it.
    std::string mTextureFile;
    std::optional<std::string> mEventsAtlasXML;
    Ref<TextureAtlas> mAtlas;
    Ref<DisplayContainer> mHidingPlaces = make<DisplayContainer>();
};
