/*
 * Emits chimney smoke on each update, for as long as the object is connected and its layer visible
 * enough, and finds the record of a good in the object's last details.
 */
#include "region/objects/StaticObject.h"

#include "base/Random.h"
#include "region/AbstractRegion.h"
#include "region/effects/ParticleRenderer.h"

namespace {

/// For each chimney and frame.
constexpr double PUFF_CHANCE = 0.1;
/// The buildings fade as the map zooms out, and their smoke ends here.
constexpr double FAINTEST_SMOKING_BUILDING = 0.2;

} // namespace

void StaticObject::update(double delta) {
    showSmoke();
    MapObject::update(delta);
}

Value StaticObject::getResourceData(int resource) const {
    for (const Value& storage : details()["StoragesInfo"]["Storages"].items()) {
        if (storage["ResourceId"].toInt() == resource)
            return storage;
    }
    return {};
}

void StaticObject::setSmokePoints(const Value& points) {
    // Clearing first makes a second call replace the chimneys; an empty list leaves none, which
    // also stops the smoke.
    mSmokeData.clear();
    for (const Value& point : points.items())
        mSmokeData.push_back({point["position"][0].toDouble(), point["position"][1].toDouble()});
}

bool StaticObject::getShowSmoke() const {
    return mShowSmoke && !mSmokeData.empty() && mConnectionState &&
           region()->getBuildingLayer()->alpha() > FAINTEST_SMOKING_BUILDING;
}

void StaticObject::showSmoke() {
    const auto renderer = getShowSmoke() ? ParticleRenderer::smoke() : nullptr;
    if (!renderer)
        return;
    for (const Point& chimney : mSmokeData) {
        // Each chimney draws for itself, so three chimneys give 0.3 puffs a frame on average.
        // Subtracting y turns the upward offset into the map's downward one.
        if (Random::shared().chance(PUFF_CHANCE))
            renderer->emit({mPosition.x + chimney.x, mPosition.y - chimney.y});
    }
}
