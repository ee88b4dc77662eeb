#pragma once

#include "region/mapdata/Tile.h"

/// The states of a connection and of its tiles.
struct TrackStates {
    static constexpr int STATE_LOCKED = 0;
    static constexpr int STATE_BUYABLE = 1;
    static constexpr int STATE_OWNED = 2;
    static constexpr int STATE_BUILDING = 3;
};

/// One tile of a track, with the side that faces the origin and the side that faces the destination.
class Rail : public Tile {
public:
    Rail(const Tile& tile, int in, int out, bool onWater = false) : Tile(tile), mIn(in), mOut(out), mOnWater(onWater) {}

    int getIn() const { return mIn; }
    int getOut() const { return mOut; }

    /// The point at `t`, from 0 to 1, of the curve from the in side over the centre to the out side.
    Point pointAt(double t) const {
        return getEdge(mIn) * ((1 - t) * (1 - t)) + getPos() * (2 * t * (1 - t)) + getEdge(mOut) * (t * t);
    }
    /// The name of the tile's picture in the props atlas; empty for sides that no track joins.
    std::string spriteName(int state, int era) const;
    static double opacity(int state) { return state == TrackStates::STATE_BUYABLE ? 0.5 : 1; }

private:
    int mIn;
    int mOut;
    bool mOnWater;
};
