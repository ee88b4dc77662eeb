#pragma once

#include "manager/vcard/VCardDescriptor.h"
#include "screens/lists/RankingRow.h"

/// A player among a factory's investors. `factoryPrestige` is what the first place brings.
class FactoryPlayerContainer final : public RankingRow {
public:
    FactoryPlayerContainer(const FXScreen& screen, const Value& record, int factoryPrestige, int basePrestige);

    std::string getUserID() const { return data()["ID"].toString(); }
    VCardDescriptor requestVCard();

private:
    void onVCard();

    int mFactoryPrestige;
    int mBasePrestige;
};

/// An association among a factory's investors.
class FactoryCorporationContainer final : public RankingRow {
public:
    FactoryCorporationContainer(const FXScreen& screen, const Value& record);

    std::string getCorpId() const { return data()["ID"].toString(); }
    VCardDescriptorCorporation requestVCard();

private:
    void onVCard();
};
