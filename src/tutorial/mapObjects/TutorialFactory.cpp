/*
 * Sets up a factory from its row of "const_factories". The constructor takes the row; init reads
 * the needed goods from it and draws the picture. A train asks isNeededResource and getType when
 * it calls, so the set that init fills decides what can be unloaded here.
 */
#include "tutorial/mapObjects/TutorialFactory.h"

#include "base/Text.h"
#include "enums/vestrel/ObjectTypes.h"
#include "manager/properties/IPropertyManager.h"
#include "platform/display/TextureAtlas.h"
#include "region/AbstractRegion.h"
#include "utils/Utils.h"

TutorialFactory::TutorialFactory(const Ref<AbstractRegion>& view, std::string id, int column, int row, int type,
                                 std::string cityID, int direction, int iteration, const IPropertyManager& properties)
    : StaticObject(std::move(id), column, row, type), mView(view),
      mConstData(properties.getProperty("const_factories", type)), mCityID(std::move(cityID)), mDirection(direction),
      mIteration(iteration) {
    mObjectType = ObjectTypes::FACTORY;
    mName = getShortName();
}

void TutorialFactory::init(const Value& data) {
    StaticObject::init(data);
    mNeededResources.clear();
    // The goods are ids joined by commas: "3,7" gives the set {3, 7}. A row without the entry
    // leaves the set empty, and the factory then takes nothing.
    if (const Value incoming = mConstData["incoming"]) {
        for (const std::string& good : split(incoming.toString(), ","))
            mNeededResources.insert(Value(good).toInt());
    }
    // A second init keeps the container and only sets its picture again.
    if (!mFactoryContainer) {
        mFactoryContainer = make<DisplayContainer>();
        mContainer->addChild(mFactoryContainer);
    }
    // The name is asked for once and kept, because textureName may draw a village at random and a
    // second call could name a different picture.
    const std::string texture = textureName();
    setBuildingImage(texture, region()->getFactoriesAtlas()->getTexture(texture), *mFactoryContainer);
}

std::string TutorialFactory::textureName() const {
    const Ref<TextureAtlas> atlas = region()->getFactoriesAtlas();
    const std::string own = "Fac" + Utils::ndigits(mType, 3);
    // A factory whose first era is above 0 shows a village, and so does one for which the atlas
    // has no picture of its own.
    if (mConstData["firstEra"].toInt() <= 0 && atlas->getTexture(own))
        return own;
    // A village stands where the factory of a later era will be.
    const int village = Utils::randomBetween(1, 3);
    // 1 gives "Fac000", 2 gives "Fac000_02" and 3 gives "Fac000_03".
    return village == 1 ? "Fac000" : "Fac000_0" + std::to_string(village);
}

std::string TutorialFactory::getShortName() const {
    return translate("IDS_FACT_" + Utils::ndigits(mType, 3));
}

std::string TutorialFactory::getLocationName() const {
    // The iteration is named only when it is not 1; otherwise its part of the text is empty.
    return translate("IDS_FACTORY_NAME_SHORT",
                     {translate("IDS_TUTORIAL_CITY_NAME"),
                      translate("IDS_FACTORY_NAME_DIR_" + std::to_string(mDirection)),
                      mIteration == 1 ? "" : translate("IDS_FACTORY_NAME_ITERATION_" + std::to_string(mIteration))});
}

Ref<AbstractRegion> TutorialFactory::region() const {
    return mView.lock();
}

void TutorialFactory::dispose() {
    mCityID.clear();
    mNeededResources.clear();
    mFactoryContainer = kill(mFactoryContainer);
    StaticObject::dispose();
}
