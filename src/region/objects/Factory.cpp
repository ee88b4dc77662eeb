/*
 * Draws a factory and keeps its server data. `buildLook` settles the needed goods, state, smoke
 * and picture together, after `init` and after a change of state. Details requested by
 * `updateData` arrive in `onUpdateData`, which sets the level, emblem and wait time and starts a
 * timer for the next calculation. A corporation's emblem appears later, once its card has come.
 * Villages share the class but skip requests, highlights and smoke.
 */
#include "region/objects/Factory.h"

#include "base/GUIDUtil.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "enums/vestrel/ObjectTypes.h"
#include "manager/city/ChainingData.h"
#include "manager/core/Core.h"
#include "manager/event/EventManager.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/IDialogs.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/interfaces/INotifier.h"
#include "manager/interfaces/SMSData.h"
#include "manager/options/OptionsManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "region/AbstractRegion.h"
#include "region/objects/ObjectManager.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "utils/Utils.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>

namespace {

constexpr double FACTORY_LABEL_OFFSET = 20;
constexpr int LEVELS_PER_SIZE = 10;
constexpr int LARGEST_SIZE = 2;
constexpr double EMBLEM_SIZE = 60;
constexpr double EMBLEM_HEIGHT = 60;
constexpr double EMBLEM_RISE_PER_SIZE = 10;

bool showsEmblems() {
    return core()->optionsManager()->getBoolOption(OptionTypes::VISUAL_MAP_BADGES);
}

/// One of the pictures of a place without industry: 1 to 3 are villages, 4 to 6 building sites.
std::string idleLook(int number) {
    // The first picture has no number at the end: 1 gives "Fac000", while 4 gives "Fac000_04".
    return number == 1 ? "Fac000" : "Fac000_0" + std::to_string(number);
}

// The field is a list of resource ids with commas, so "3,7" gives the set of 3 and 7. Without the
// field the set is empty.
std::set<int> inputsOf(const Value& factoryRow) {
    std::set<int> inputs;
    if (const Value incoming = factoryRow["incoming"]) {
        for (const std::string& id : split(incoming.toString(), ","))
            inputs.insert(Value(id).toInt());
    }
    return inputs;
}

} // namespace

Factory::Factory(std::string id, int column, int row, int type, std::string cityID, int direction, int iteration)
    : StaticObject(std::move(id), column, row, type), mCityID(std::move(cityID)), mDirection(direction),
      mIteration(iteration) {
    mObjectType = ObjectTypes::FACTORY;
}

std::string Factory::getName() const {
    return translate("IDS_FACT_" + Utils::ndigits(mType, 3));
}

// The first factory in a direction goes without a number; the second and later ones get theirs.
std::string Factory::getLocationName() const {
    return translate("IDS_FACTORY_NAME_SHORT",
                     {core()->objectManager()->getObjectName(mCityID),
                      translate("IDS_FACTORY_NAME_DIR_" + std::to_string(mDirection)),
                      mIteration == 1 ? "" : translate("IDS_FACTORY_NAME_ITERATION_" + std::to_string(mIteration))});
}

void Factory::init(const Value& data) {
    StaticObject::init(data);
    buildLook();
}

void Factory::setFactoryState(int state) {
    // The given state lasts only for a place that is not working: `buildLook` derives a working
    // factory's state from its inputs.
    mFactoryState = state;
    if (!isVillage())
        buildLook();
}

void Factory::buildLook() {
    mNeededResources = inputsOf(getConstData());
    mProducedResources = {mType};
    if (core()->objectManager()->producedResources().contains(mType))
        mFactoryState = FACTORY_STATE_LOADS_AND_UNLOADS;
    // Made once and kept when the look is rebuilt, because the emblem hangs in it too.
    if (!mFactoryContainer) {
        mFactoryContainer = make<DisplayContainer>();
        mContainer->addChild(mFactoryContainer);
    }

    const Ref<TextureAtlas> atlas = region()->getFactoriesAtlas();
    std::string look;
    if (isWorking()) {
        mFactoryState = hasIncomingGoods() ? FACTORY_STATE_LOADS_AND_UNLOADS : FACTORY_STATE_LOADS_ONLY;
        // Smoke only ever grows here: a lower level later does not reduce it.
        mSmokeLevel = std::max(mSmokeLevel, sizeStep());
        look = "Fac" + Utils::ndigits(mType, 3);
        // Level 15 is size step 1 and asks for the suffix "_02". A type without a picture of that
        // size keeps its plain name.
        if (const std::string grown = look + "_0" + std::to_string(sizeStep() + 1); atlas->getTexture(grown))
            look = grown;
    } else if (firstEra() <= core()->gameManager()->getEra() + 1) {
        // Reached by a place that is not working but whose first era is at most one ahead: in era
        // 2 a first era of 3 shows a building site, while 4 falls through to a village. The pick
        // is random, so a rebuild can change it.
        look = idleLook(Utils::randomBetween(4, 6));
    }
    // Catches every name that the atlas lacks, be it a working type without a picture or the
    // `look` left empty above.
    if (!atlas->getTexture(look))
        look = idleLook(Utils::randomBetween(1, 3));
    setBuildingImage(look, atlas->getTexture(look), *mFactoryContainer);

    setSmokeData();
    updateShowSmoke();
    updateShowName();
}

int Factory::firstEra() const {
    return getConstData()["firstEra"].toInt();
}

bool Factory::isWorking() const {
    return !isVillage() && firstEra() <= core()->gameManager()->getEra();
}

int Factory::sizeStep() const {
    // Levels up to 9 give 0, levels 10 to 19 give 1, and everything from 20 on gives 2.
    return std::clamp(mLevel / LEVELS_PER_SIZE, 0, LARGEST_SIZE);
}

void Factory::setSmokeData() {
    setSmokePoints(core()->propertyManager()->getProperty("const_factory_smoke")[mType][mSmokeLevel]);
}

void Factory::updateShowSmoke() {
    setShowSmoke(!isVillage() && core()->optionsManager()->getBoolOption(OptionTypes::VISUAL_MAP_SMOKE));
}

bool Factory::getShowName() const {
    return isWorking() && core()->optionsManager()->getBoolOption(OptionTypes::VISUAL_MAP_FACTORYNAMES);
}

Ref<FXElement> Factory::getTFTemplate() const {
    return LibraryManager::getInstance()->getTemplate("tUIFactoryName");
}

double Factory::getYOffset() const {
    return FACTORY_LABEL_OFFSET;
}

void Factory::startHighlight(bool keep, bool) {
    if (!isVillage())
        StaticObject::startHighlight(keep);
}

void Factory::stopHighlight(bool force) {
    if (!isVillage())
        StaticObject::stopHighlight(force);
}

void Factory::selectOnMap() {
    if (isVillage()) {
        dialogs().showPopupInfo("IDS_THIS_IS_A_VILLAGE");
        return;
    }
    core()->requireHud().showFactory(this);
}

void Factory::updateData(const Callback<>& onStored) {
    if (!isVillage())
        requestDetails("getFactoryDetails", onStored);
}

void Factory::onUpdateData(const DataObject& data) {
    if (!data.value)
        return;
    // Set before the emblem, whose height depends on the size step and so on the level.
    mLevel = data.value["Level"].toInt();
    setEmblem(data.value["InvestInfo"]["MajorityCorporation"].toString());
    mWaitTimeData.emplace(data.value["StoragesInfo"]["WaitTime"]);
    if (mChainingData)
        mChainingData->setChainingWaitTimeReduction(mWaitTimeData->getChainingDiff());
    core()->gameManager()->setFactoryUpdateTime(data.value["WorkloadInfo"]["LastUpdate"].toInt());

    StaticObject::onUpdateData(data);
    // Each arrival of details starts the wait afresh, so the former timer must go or both would
    // fire.
    kill(mUpdateTimer);
    // The time is worked out from the stored details, which is why the base call comes first. An
    // overdue calculation gives a negative time, raised to 0 here.
    mUpdateTimer = TimerManager::getInstance()->addTimer(std::max(0, getNextUpdateTime()) * MS_PER_SECOND,
                                                         {this, &Factory::onCalculation});
}

void Factory::onCalculation() {
    mUpdateTimer = nullptr;
    if (const auto notices = core()->notifier())
        notices->addSMS(SMSData::SMS_WAIT_TIME);
}

// Takes the old emblem away at once and shows the new one when the corporation's card has arrived.
// An empty or nil GUID leaves the factory without an emblem.
void Factory::setEmblem(const std::string& corpID, bool requestVCard) {
    if (!showsEmblems())
        return;
    mOwningCorp = corpID;
    disposeEmblem();
    if (requestVCard && !corpID.empty() && corpID != NIL_GUID)
        core()->vcardCorporationManager()->requestVCard(corpID, {this, [this, corpID] { showEmblemOf(corpID); }});
}

void Factory::showEmblemOf(const std::string& corpID) {
    const auto card = core()->vcardCorporationManager()->getVCard(corpID);
    // The card may arrive after the owner has changed, the option was switched off or the factory
    // was disposed of, so all of that is checked again.
    if (corpID != mOwningCorp || !showsEmblems() || !mFactoryContainer || !card || !card->getLayer2DEmblem())
        return;
    // Two requests for the same owner can both be answered, and the second must not add another
    // image.
    disposeEmblem();
    mCorpEmblem = make<Image>(card->getLayer2DEmblem());
    mCorpEmblem->centerPivot();
    mCorpEmblem->setSize(EMBLEM_SIZE, EMBLEM_SIZE);
    // Larger buildings push the emblem up: size step 2 gives -60 - 2 * 10 = -80.
    mCorpEmblem->setY(-EMBLEM_HEIGHT - sizeStep() * EMBLEM_RISE_PER_SIZE);
    // Index 0 puts the emblem behind the building.
    mFactoryContainer->addChildAt(mCorpEmblem, 0);
}

void Factory::disposeEmblem() {
    mCorpEmblem = kill(mCorpEmblem);
}

std::optional<Rect> Factory::emblemBounds() const {
    if (!mCorpEmblem || !mCorpEmblem->visible() || !mFactoryContainer)
        return std::nullopt;
    // The building's container stands at the factory's position, unscaled.
    const Rect inContainer = mFactoryContainer->transform().apply(mCorpEmblem->bounds());
    return Rect{mPosition.x + inContainer.x, mPosition.y + inContainer.y, inContainer.width, inContainer.height};
}

Value Factory::getConstData() const {
    return core()->propertyManager()->getProperty("const_factories", mType);
}

Value Factory::getConstEraData() const {
    return core()->propertyManager()->getProperty("const_factory_era");
}

bool Factory::isNeededResource(int resource) const {
    // Reads the property instead of `mNeededResources`, so it also answers before the look has
    // been built.
    return inputsOf(getConstData()).contains(resource);
}

bool Factory::isProducedResource(int resource) const {
    // An entry with an `incoming` of 0 counts as an output. One such era is enough, whichever era
    // the game is in.
    return std::ranges::any_of(getConstEraData()[mType].items(), [resource](const Value& era) {
        return era.has(resource) && era[resource]["incoming"].toInt() == 0;
    });
}

double Factory::getCapacity() const {
    const Value growth = core()->propertyManager()->getProperty("const_factory_growth");
    // The table starts at level 1, hence the -1, and levels beyond its end use the last row. It
    // must not be empty, or the bounds of the clamp would cross.
    const double levelFactor = growth[std::clamp(mLevel, 1, growth.size()) - 1]["levelFactor"].toDouble();
    const auto events = core()->eventManager();
    const int shifts = events && events->isEventForResource(EventType::OVERTIME, mType) ? 2 : 1;
    // An output of 100 with a level factor of 1.5 gives 150, and 300 during overtime.
    return getConstData()["outputCapacityLvl1"].toInt() * levelFactor * shifts;
}

int Factory::getWaitingTime() const {
    return mWaitTimeData ? mWaitTimeData->getFinal() : 0;
}

int Factory::getNextUpdateTime() const {
    if (!data())
        return 0;
    const double latency = core()->propertyManager()->getConstProperty("factory_calculate_next_latency").toDouble();
    // With a latency of 900, a `LastUpdate` of -300 and details 60 seconds old, 540 seconds
    // remain. The result is negative once the time has passed.
    return toInt32(latency + details()["WorkloadInfo"]["LastUpdate"].toDouble() - double(getDataAge()) / MS_PER_SECOND);
}

double Factory::getGrowthPercent() const {
    if (!data())
        return 0;
    const double perLevel = getConstData()["growthPerLevel"].toInt();
    // Growth points are counted from level 1 on, so those of the finished levels come off: at 1000
    // per level, 2500 points at level 3 are (2500 - 2000) * 100 / 1000 = 50 percent.
    return (details()["WorkloadInfo"]["GrowthPoints"].toDouble() - perLevel * (mLevel - 1)) * 100 / perLevel;
}

double Factory::getWorkloadPercent() const {
    return details()["WorkloadInfo"]["Workload"].toDouble() * 100;
}

void Factory::setChainingData(const Value& data) {
    // The former data goes in any case, so a factory without inputs, or a call without data, ends
    // up with none.
    mChainingData = kill(mChainingData);
    if (!hasIncomingGoods() || !data)
        return;
    // The server writes an empty table as a list.
    Value in = data["In"].isRecord() ? data["In"].clone() : Value::record();
    // Gives every needed good an entry, with 0 for those that the server leaves out. The clone
    // above keeps these zeros out of the caller's record.
    for (const int input : mNeededResources) {
        if (!in[input])
            in.set(input, 0);
    }
    const Value out = data["Out"].size() > 0 ? data["Out"] : Value::record({{mType, 0}});
    mChainingData = make<ChainingData>(Value::record({{"In", in}, {"Out", out}}));
}

void Factory::dispose() {
    mUpdateTimer = kill(mUpdateTimer);
    disposeEmblem();
    mChainingData = kill(mChainingData);
    mWaitTimeData.reset();
    // With the container gone, a card that arrives late no longer adds an emblem.
    mFactoryContainer = kill(mFactoryContainer);
    StaticObject::dispose();
}
