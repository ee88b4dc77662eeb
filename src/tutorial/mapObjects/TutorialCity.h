#pragma once

#include "region/objects/StaticObject.h"

#include <map>
#include <vector>

class IPropertyManager;
class TutorialAccount;

/// The tutorial's only city: it stores what trains bring, pays the player for every unit and grows a level once all of
/// its depots are full enough. Its economy is local; the map view that shows it is given, as on the start map.
class TutorialCity final : public StaticObject {
public:
    /// Before the level changes, so that listeners still see the old level and depots.
    static constexpr const char* CITY_LEVEL_UP = "CITY_LEVEL_UP";
    /// After a level-up, with the new level and the smaller depots.
    static constexpr const char* CITY_LEVELLED_UP = "CITY_LEVELLED_UP";
    /// Both after every delivery, before the level-up check, in this order. The second carries {resource, amount}.
    static constexpr const char* CHALLENGE_LEVEL_UP_CITY = "CHALLENGE__LEVEL_UP_CITY";
    static constexpr const char* CITY_RES_DELIVERED = "CITY_RES_DELIVERED";
    static constexpr const char* TEXTURE = "city01";

    TutorialCity(const Ref<AbstractRegion>& view, std::string id, int column, int row, Ref<TutorialAccount> account,
                 const IPropertyManager& properties);

    /// Takes the level and the goods asked for ("resources"), shows the picture and fills the depots.
    void init(const Value& data) override;

    /// A train unloads: the depot grows, the player is paid, and the city may grow.
    void deliverRes(int resource, int amount);
    /// Adds to a depot without paying or telling anyone.
    void offloadGoods(int resource, double amount);
    void levelUp();

    /// Every depot holds at most this, and the city grows once each holds more than its growth share.
    int resLimit() const { return mResLimit; }
    /// The amount above which every depot must be for the city to grow, as it is shown.
    int growthThreshold() const;
    /// The same before rounding: a depot below it shows red.
    double growthLevel() const { return mResLimit * (1 - mGrowthPercent / 100); }
    /// Units by good; boards have no depot before the first level-up or delivery.
    const std::map<int, double>& depots() const { return mDepots; }
    /// Money for each unit delivered, by good.
    const std::map<int, int>& resourceRewards() const { return mResReward; }
    const std::vector<int>& getRequiredResources() const { return mRequiredResources; }

    std::string getShortName() const override;
    bool isNeededResource(int /*resource*/) const override { return true; }
    bool getShowName() const override { return true; }
    void dispose() override;

private:
    Ref<AbstractRegion> region() const override;
    bool isObjectWithTF() const override { return true; }
    Ref<FXElement> getTFTemplate() const override;
    double getYOffset() const override;
    void setSmokeData() override;
    bool isReadyToGrow() const;

    Weak<AbstractRegion> mView;
    Ref<TutorialAccount> mAccount;
    Value mSmokePoints;
    double mGrowthPercent = 0;
    int mResLimit = 3000;
    std::map<int, double> mDepots;
    std::map<int, int> mResReward;
    std::vector<int> mRequiredResources;
};
