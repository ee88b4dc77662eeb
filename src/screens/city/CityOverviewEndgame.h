#pragma once

#include "screens/city/AbstractCityOverview.h"

class DeliveryData;
class Factory;
class ScreenLoader;

/// The tab of a metropolis in the endgame: the board of its wares, how many of them are finished, and which
/// associations delivered most of the chosen one.
class CityOverviewEndgame final : public AbstractCityOverview {
public:
    /// The board's slots in a row.
    static constexpr int SLOTS_PER_ROW = 7;
    /// The associations of the chosen good's ranking.
    static constexpr int RANKED_ASSOCIATIONS = 5;

    /// `chosenResource` is the good to show first; -1 chooses the first on the board.
    CityOverviewEndgame(const Ref<City>& city, int chosenResource = -1);
    ~CityOverviewEndgame() override;

    void updateScreen() override;
    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    Ref<FXElement> fillSlot(FXElement& row, int number, const DeliveryData& delivery);
    void showOverview();
    void chooseSlot(FXElement& slot);
    void showChosenGood();
    void onRanking(const DataObject& answer);
    void centerOnFactory();
    void stopHighlight();

    int mChosenRes;
    bool mBoardReady = false;
    Ref<FXElement> mSelectedButton;
    /// They belong to the city.
    std::vector<Ref<DeliveryData>> mSortedDeliveries;
    Ref<Factory> mHighlightedObject;
    Ref<ScreenLoader> mScreenLoader;
};
