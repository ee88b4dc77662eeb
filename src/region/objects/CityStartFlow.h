#pragma once

#include "region/objects/StaticObject.h"

struct CityMapData;

/// A city of the start map: a name, a picture by level, and how many players have their depot in it.
class CityStartFlow final : public StaticObject {
public:
    CityStartFlow(const Ref<AbstractRegion>& view, const CityMapData& record, const std::string& townNamePackage);

    /// The number of the picture for a city of that level.
    static int getLevelForImage(int level);

    /// Takes the city's record of the town list, and with it gets its picture.
    void init(const Value& data) override;
    int depots() const { return mDepots; }

private:
    Ref<AbstractRegion> region() const override;

    Weak<AbstractRegion> mView;
    int mDepots = 0;
};
