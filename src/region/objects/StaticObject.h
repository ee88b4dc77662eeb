#pragma once

#include "region/objects/MapObject.h"

/// A map object that stands still: it can be connected to the tracks, stores goods and has chimneys.
class StaticObject : public MapObject {
public:
    /// A train has unloaded; the parameter is a record of "trainID" and "cargo" (tons by good).
    static constexpr const char* DELIVER_EVENT = "DELIVER_EVENT";

    using MapObject::MapObject;

    void update(double delta) override;

    /// The storage record of a good in the last details; absent when there is none.
    Value getResourceData(int resource) const;
    /// 0 without such a record.
    int getPrice(int resource) const { return getResourceData(resource)["Price"].toInt(); }

    /// Whether the shown player's tracks reach the place.
    bool isConnected() const { return mConnectionState; }
    void setConnection(bool connected) { mConnectionState = connected; }

protected:
    void setShowSmoke(bool show) { mShowSmoke = show; }
    bool getShowSmoke() const;
    /// Chooses the chimneys, with `setSmokePoints`.
    virtual void setSmokeData() {}
    /// Takes an entry of a smoke table: a list of records with a "position".
    void setSmokePoints(const Value& points);

private:
    void showSmoke();

    /// From the position, with y pointing up.
    std::vector<Point> mSmokeData;
    bool mShowSmoke = false;
    bool mConnectionState = false;
};
