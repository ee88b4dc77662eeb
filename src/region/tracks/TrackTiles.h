#pragma once

#include "system/basic/RootObject.h"

#include <unordered_map>

class MapData;
class Rail;
class RailImage;
class TextureAtlas;
class Tile;
class TrackPath;

/// The state and the picture of every track tile of a map. It knows no server, so the tutorial has one too.
/// A tile whose chunk is not built yet has a state but no picture.
class TrackTiles : public RootObject {
public:
    /// `atlas` is the map's props atlas.
    explicit TrackTiles(Ref<TextureAtlas> atlas);

    /// One of `TrackStates`; locked until set.
    int getState(int x, int y) const;
    void setTileState(int x, int y, int state);

    /// For the chunks: makes and registers the picture of a track tile as its state asks. Null when it has none.
    Ref<RailImage> createRailImage(const MapData& map, const Tile& tile);
    Ref<RailImage> getRailImage(int x, int y) const;

    /// Gives all tiles of a path that state and its look.
    void setState(const TrackPath& path, int state);
    void show(const TrackPath& path, bool visible);
    /// Shows the tiles up to that share of the path, the last of them fading in.
    void showBuilt(const TrackPath& path, double progress);

    void dispose() override;

protected:
    /// Chooses the look of locked tracks.
    virtual int era() const { return 0; }

private:
    static int getIntKey(int x, int y) { return x + y * 10000; }

    void updateImage(RailImage& image, const Rail& rail, int state) const;

    Ref<TextureAtlas> mAtlas;
    std::unordered_map<int, int> mTileStates;
    std::unordered_map<int, Ref<RailImage>> mRailImages;
};
