#pragma once

#include "system/basic/BasicSingleton.h"

#include <map>
#include <string_view>

class IPropertyManager;
struct TrainSkin;

/// Look-ups on engines: their upgrades, their resale price and how their figures are shown. The tables are the
/// running game's, unless a store is given, as the tutorial does.
class TrainUtils final : public BasicSingleton {
public:
    /// The icon of each of the `UpgradeTypes` that raises a figure.
    static const std::map<int, std::string_view> ICONS;

    static Ref<TrainUtils> getInstance() { return Singleton<TrainUtils>::instance(); }

    static int getTrainIdBySkinID(int skinId);
    /// Unlike the test of `ItemIds`, this one does not see through the skins of bonus engines.
    static bool isPersonTrain(int skinId);

    /// What the system pays for an engine or a skin of it; 0 for an unknown one.
    static int getTrainSellPrice(const IPropertyManager& properties, int trainId);
    static int getTrainSellPrice(int trainId);
    /// A record from upgrade id to table row.
    static Value getUpgradesByTrain(const IPropertyManager& properties, int trainId);
    static Value getUpgradesByTrain(int trainId);
    /// -1 when no engine names the tech.
    static int getTrainIdByTechID(const IPropertyManager& properties, int techId);
    static int getTrainIdByTechID(int techId);
    /// The first free skin of an engine among the released ones, or else the engine's own id.
    static int getServerSkinID(const std::vector<TrainSkin>& availableSkins, int trainId);
    static int getServerSkinID(int trainId);

    /// The text id of a word for an acceleration.
    static std::string_view getAccelerationType(int acceleration);
    /// The sprite of the reliability meter.
    static std::string_view getReliabilityColor(double reliability);
};
