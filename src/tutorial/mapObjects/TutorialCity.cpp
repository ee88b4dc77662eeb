/*
 * Runs the economy of the tutorial's city, from a delivery to a new level. init fills the depots
 * and the rewards from the tables below, so it has to come before the first delivery. deliverRes
 * then raises a depot, sends its events, pays the account and asks isReadyToGrow, which can lead
 * to levelUp within the same call.
 */
#include "tutorial/mapObjects/TutorialCity.h"

#include "base/Numbers.h"
#include "enums/vestrel/ObjectTypes.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/properties/IPropertyManager.h"
#include "region/AbstractRegion.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "tutorial/manager/TutorialAccount.h"

namespace {

constexpr double LABEL_OFFSET = 40;
/// The lessons begin with the city a little short of growing, so that the first deliveries of grain make it grow.
constexpr std::pair<int, double> START_DEPOTS[] = {
    {ResourceIDs::COAL, 2848}, {ResourceIDs::CEREAL, 2007}, {ResourceIDs::WOOD, 2549}};
constexpr std::pair<int, int> REWARDS[] = {
    {ResourceIDs::COAL, 22}, {ResourceIDs::CEREAL, 61}, {ResourceIDs::WOOD, 24}, {ResourceIDs::BOARDS, 71}};
/// A level-up spends three quarters of every depot, and the boards that only a grown city asks for.
constexpr double LEVEL_UP_SHARE = 4;

} // namespace

TutorialCity::TutorialCity(const Ref<AbstractRegion>& view, std::string id, int column, int row,
                           Ref<TutorialAccount> account, const IPropertyManager& properties)
    : StaticObject(std::move(id), column, row, -1), mView(view), mAccount(std::move(account)),
      mSmokePoints(properties.getProperty("const_city_smoke")[TEXTURE]),
      mGrowthPercent(properties.getConstProperty("city_growth_minimum_resources_percent").toDouble()) {
    mObjectType = ObjectTypes::CITY;
    mName = translate("IDS_TUTORIAL_CITY_NAME");
    setShowSmoke(true);
}

void TutorialCity::init(const Value& data) {
    StaticObject::init(data);
    setBuildingImage(TEXTURE, region()->getCityTex(TEXTURE), *mContainer);
    mRequiredResources.clear();
    for (const Value& good : data["resources"].items())
        mRequiredResources.push_back(good.toInt());
    // The maps are replaced, not added to, so a second init puts the depots back to their starting
    // amounts.
    mDepots = {std::begin(START_DEPOTS), std::end(START_DEPOTS)};
    mResReward = {std::begin(REWARDS), std::end(REWARDS)};
    setSmokeData();
}

int TutorialCity::growthThreshold() const {
    // With a limit of 3000, a growth percent of 30 would give 3000 * (1 - 0.3) = 2100.
    return toInt32(roundHalfUp(growthLevel()));
}

void TutorialCity::deliverRes(int resource, int amount) {
    // A good without a depot gets one here, starting from 0. From then on isReadyToGrow counts
    // that good too.
    mDepots[resource] += amount;
    dispatchEvent(CHALLENGE_LEVEL_UP_CITY);
    dispatchEvent(CITY_RES_DELIVERED, Value::record({{"resource", resource}, {"amount", amount}}));
    // A good without a reward is stored but brings no money. Ten units of cereal pay 61 * 10 =
    // 610.
    if (const auto reward = mResReward.find(resource); reward != mResReward.end() && mAccount)
        mAccount->updateProfile(Value::record({{"money", reward->second * amount}}));
    // The check is made once, so one delivery raises the city by at most one level.
    if (isReadyToGrow())
        levelUp();
}

bool TutorialCity::isReadyToGrow() const {
    const int threshold = growthThreshold();
    for (const auto& [good, amount] : mDepots) {
        // The amount is cut to a whole number and has to be above the threshold, not equal to it:
        // at 2100, a depot of 2100.9 is too little and 2101 is enough.
        if (toInt32(amount) <= threshold)
            return false;
    }
    return true;
}

void TutorialCity::offloadGoods(int resource, double amount) {
    mDepots[resource] += amount;
}

void TutorialCity::levelUp() {
    dispatchEvent(CITY_LEVEL_UP);
    // A depot of 2848 is left with 712.
    for (auto& [good, amount] : mDepots)
        amount = good == ResourceIDs::BOARDS ? 0 : amount / LEVEL_UP_SHARE;
    // Creates the boards depot when the loop found none to empty, so every later level needs
    // boards as well.
    mDepots[ResourceIDs::BOARDS] = 0;
    ++mLevel;
    dispatchEvent(CITY_LEVELLED_UP);
}

std::string TutorialCity::getShortName() const {
    return translate("IDS_TUTORIAL_CITY_NAME");
}

Ref<AbstractRegion> TutorialCity::region() const {
    return mView.lock();
}

Ref<FXElement> TutorialCity::getTFTemplate() const {
    return LibraryManager::getInstance()->getTemplate("tUICityName");
}

double TutorialCity::getYOffset() const {
    return LABEL_OFFSET;
}

void TutorialCity::setSmokeData() {
    setSmokePoints(mSmokePoints);
}

void TutorialCity::dispose() {
    mRequiredResources.clear();
    mDepots.clear();
    mAccount = nullptr;
    StaticObject::dispose();
}
