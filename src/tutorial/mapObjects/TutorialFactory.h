#pragma once

#include "region/objects/StaticObject.h"

#include <set>

class IPropertyManager;

/// A factory of the tutorial's world: it makes one good, may need others, and is named after its city. Trains load
/// here; the map view that shows it is given, as on the start map.
class TutorialFactory final : public StaticObject {
public:
    /// `type` is the good it makes.
    TutorialFactory(const Ref<AbstractRegion>& view, std::string id, int column, int row, int type, std::string cityID,
                    int direction, int iteration, const IPropertyManager& properties);

    /// Takes the level and shows the factory's picture.
    void init(const Value& data) override;

    std::string getShortName() const override;
    std::string getName() const override { return getShortName(); }
    /// Such as "Millbrook North".
    std::string getLocationName() const;
    /// The factory's row of "const_factories".
    const Value& getConstData() const { return mConstData; }
    const std::string& cityID() const { return mCityID; }
    int direction() const { return mDirection; }
    int iteration() const { return mIteration; }
    bool isNeededResource(int resource) const override { return mNeededResources.contains(resource); }
    void dispose() override;

private:
    Ref<AbstractRegion> region() const override;
    std::string textureName() const;

    Weak<AbstractRegion> mView;
    Value mConstData;
    std::string mCityID;
    int mDirection;
    int mIteration;
    std::set<int> mNeededResources;
    Ref<DisplayContainer> mFactoryContainer;
};
