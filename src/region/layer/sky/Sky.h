#pragma once

#include "platform/display/DisplayContainer.h"

class BasicSkyObject;
class TextureAtlas;

/// The birds and the aircraft over a map. The view keeps this layer at its camera's point.
class Sky final : public DisplayContainer {
public:
    explicit Sky(Ref<TextureAtlas> atlas);
    void dispose() override;

    /// Showing makes a new set of flyers, with the aircraft of the current era, unless there is one.
    void showSky(bool show);
    bool isShowing() const { return mShow; }
    void update(double seconds, double mapScale);

private:
    void onCreate() override;
    void showFlyingObjects();
    /// The era may reach the game after the sky was filled; the aircraft of that era then joins the birds.
    void onEraKnown();
    void addAirplane();
    void removeFlyingObjects();
    void addSkyObject(const Ref<BasicSkyObject>& object);
    Point randomPlace() const;

    Ref<TextureAtlas> mAtlas;
    Point mHalfExtent;
    std::vector<Ref<BasicSkyObject>> mSkyObjects;
    bool mHasAirplane = false;
    bool mShow = true;
};
