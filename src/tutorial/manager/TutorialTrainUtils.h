#pragma once

#include "manager/train/TrainUtils.h"
#include "system/basic/BasicSingleton.h"

#include <map>
#include <string_view>

class IPropertyManager;

/// The look-ups on engines that the tutorial needs, on the tables of its own registry: upgrades, resale price and how
/// figures are shown. The tutorial has no skins, so an engine's skin is the engine itself.
class TutorialTrainUtils final : public BasicSingleton {
public:
    /// The icon of each upgrade type that raises a figure.
    static inline const std::map<int, std::string_view>& ICONS = TrainUtils::ICONS;

    /// Takes the tables of the running tutorial on first use.
    static Ref<TutorialTrainUtils> getInstance();
    /// Forgets the tables, for the next tutorial.
    static void reset();

    static std::string_view getAccelerationType(int acceleration);
    static std::string_view getReliabilityColor(int reliability);
    static int getTrainIdBySkinID(int skinID);
    static bool isPersonTrain(int skinID);

    int getTrainSellPrice(int trainID) const;
    /// -1 when no engine names the tech.
    int getTrainIdByTechID(int techID) const;
    int getServerSkinID(int trainID) const { return trainID; }
    /// A record from upgrade id to table row: the upgrades numbered up to 9 of that engine.
    Value getUpgradesByTrain(int trainID) const;

    void dispose() override;

private:
    void onCreate() override;

    Ref<IPropertyManager> mProperties;
};
