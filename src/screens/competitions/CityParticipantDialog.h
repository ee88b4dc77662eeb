#pragma once

#include "manager/competition/TenderingDataCity.h"
#include "screens/base/Screen.h"

class FXListBox;

/// One city of a city competition: its picture, level, players and rank, and every good it has got, the one that
/// holds its place back apart. Next and previous step through the cities in their order.
class CityParticipantDialog final : public Screen {
public:
    CityParticipantDialog(Ref<TenderingDataCityParticipant> participant, Ref<TenderingDataCity> record);

    /// Fills the dialog for the city shown.
    void updateScreen();
    /// From 0, in the order taken when the dialog opened.
    int position() const { return mPosition; }

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void browse(int step);

    Ref<TenderingDataCityParticipant> mParticipant;
    Ref<TenderingDataCity> mRecord;
    std::vector<Ref<TenderingDataCityParticipant>> mOrder;
    int mPosition = 0;
    Ref<FXListBox> mLbRequiredGoods;
    Ref<FXListBox> mLbOtherGoods;
    Ref<FXElement> mHeaderPicture;
};
