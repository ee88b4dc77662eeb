#pragma once

#include "region/objects/TenderingInfo.h"

class TenderingDataCity;

/// The panel of a city competition over one of its cities: the prize for the city's place, and while it runs the
/// place and the good that the city got least of.
class TenderingInfoCity final : public TenderingInfo {
public:
    TenderingInfoCity(const Ref<TenderingDataCity>& tendering, std::string cityID);

private:
    void onCreate() override;
    Ref<TenderingDataCity> record() const;
    void showPrize();
    void showStanding();
    void onRecordUpdate();

    std::string mCityID;
};
