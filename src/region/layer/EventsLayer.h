#pragma once

#include "platform/display/DisplayContainer.h"

#include <optional>

class Texture;
class TextureAtlas;

/// Marks the running world events on the map: signs over tracks and factories, storms over cities, and the presents of
/// a search game. It lies inside the map view.
class EventsLayer final : public DisplayContainer {
public:
    /// Draws all signs anew. The first call loads their atlas.
    void updateEventIndicators();
    void removeAllEvents();
    /// A tap at a map position. True when it hit a present.
    bool touch(double x, double y);

    void dispose() override;

private:
    void loadAtlas();
    void onTexture(const Ref<Texture>& texture);
    void createAtlas();
    void updateEvents();
    void addSign(std::string_view picture, Point position);
    void addMaintenance(const std::string& origin, const std::string& destination);
    void addFactorySigns(std::string_view picture, int resource);
    void addStorm(const std::string& cityID);
    void addPresents();

    Ref<Texture> mEventsAtlasTex;
    /// Under which the texture cache holds it.
    std::string mTextureFile;
    std::optional<std::string> mEventsAtlasXML;
    Ref<TextureAtlas> mAtlas;
};
