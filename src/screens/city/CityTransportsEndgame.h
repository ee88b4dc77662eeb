#pragma once

#include "screens/base/Screen.h"

class ScreenLoader;

/// The members of one association, ranked by what they delivered of one good to a metropolis in the endgame.
class CityTransportsEndgame final : public Screen {
public:
    static constexpr int RANKED_PLAYERS = 10;

    CityTransportsEndgame(std::string cityID, std::string associationID, int resourceID);
    ~CityTransportsEndgame() override;

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void requestList();
    void onList(const DataObject& answer);

    std::string mCityID;
    std::string mAssociationID;
    int mResourceID;
    Ref<ScreenLoader> mScreenLoader;
};
