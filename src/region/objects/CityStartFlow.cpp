/*
 * Builds a town of the start map from its map record; `init` then adds the server's figures and
 * draws the picture. The view is held weakly and must still exist when `init` runs.
 */
#include "region/objects/CityStartFlow.h"

#include "enums/vestrel/ObjectTypes.h"
#include "region/AbstractRegion.h"
#include "region/mapdata/MapRecords.h"

#include <fmt/core.h>

#include <algorithm>

CityStartFlow::CityStartFlow(const Ref<AbstractRegion>& view, const CityMapData& record,
                             const std::string& townNamePackage)
    : StaticObject(record.cityID, record.tileIndexX, record.tileIndexY, -1), mView(view) {
    mObjectType = ObjectTypes::CITY;
    mName = translate(fmt::format("IDS_CITY_NAME_{:03}_{}", record.lastCityNameId, townNamePackage));
}

int CityStartFlow::getLevelForImage(int level) {
    constexpr int LEVELS_PER_PICTURE = 4;
    constexpr int LAST_PICTURE = 13;
    // Levels 2 to 4 share the second picture, then every four levels get the next: level 9 gives
    // (9 - 1) / 4 + 2 = 4.
    return level < 2 ? 1 : std::min((level - 1) / LEVELS_PER_PICTURE + 2, LAST_PICTURE);
}

void CityStartFlow::init(const Value& data) {
    StaticObject::init(data);
    if (data["ConnectedPlayer"])
        mDepots = data["ConnectedPlayer"].toInt();
    const std::string picture = fmt::format("city{:02}", getLevelForImage(mLevel));
    setBuildingImage(picture, mView->getCityTex(picture), *mContainer);
}

Ref<AbstractRegion> CityStartFlow::region() const {
    return mView.lock();
}
