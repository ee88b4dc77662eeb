/*
 * Answers questions about engines by passing them on to TrainUtils. The static methods need no
 * tables; the others use the property manager that onCreate takes from the running TutorialCore,
 * and without it answer 0, -1 or an empty record. The tables are taken once for each instance, so
 * reset has to come between two tutorials.
 */
#include "tutorial/manager/TutorialTrainUtils.h"

#include "manager/properties/IPropertyManager.h"
#include "tutorial/manager/TutorialCore.h"

Ref<TutorialTrainUtils> TutorialTrainUtils::getInstance() {
    return Singleton<TutorialTrainUtils>::instance();
}

void TutorialTrainUtils::reset() {
    Singleton<TutorialTrainUtils>::reset();
}

void TutorialTrainUtils::onCreate() {
    BasicSingleton::onCreate();
    // If no tutorial exists at this moment, the tables stay null for the whole life of this
    // instance, as nothing fetches them later.
    if (const Ref<TutorialCore> core = TutorialCore::existing())
        mProperties = core->propertyManager();
}

std::string_view TutorialTrainUtils::getAccelerationType(int acceleration) {
    return TrainUtils::getAccelerationType(acceleration);
}

std::string_view TutorialTrainUtils::getReliabilityColor(int reliability) {
    return TrainUtils::getReliabilityColor(reliability);
}

int TutorialTrainUtils::getTrainIdBySkinID(int skinID) {
    return TrainUtils::getTrainIdBySkinID(skinID);
}

bool TutorialTrainUtils::isPersonTrain(int skinID) {
    return TrainUtils::isPersonTrain(skinID);
}

int TutorialTrainUtils::getTrainSellPrice(int trainID) const {
    return mProperties ? TrainUtils::getTrainSellPrice(*mProperties, trainID) : 0;
}

int TutorialTrainUtils::getTrainIdByTechID(int techID) const {
    return mProperties ? TrainUtils::getTrainIdByTechID(*mProperties, techID) : -1;
}

Value TutorialTrainUtils::getUpgradesByTrain(int trainID) const {
    return mProperties ? TrainUtils::getUpgradesByTrain(*mProperties, trainID) : Value::record();
}

void TutorialTrainUtils::dispose() {
    mProperties = nullptr;
    BasicSingleton::dispose();
}
