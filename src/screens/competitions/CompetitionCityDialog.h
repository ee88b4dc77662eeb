#pragma once

#include "screens/competitions/CompetitionsTabActive.h"

class TenderingData;
class TenderingDataCity;

/// A city competition in full: the bonus, the countdown and the cities in their order.
class CompetitionCityDialog final : public CompetitionsTabActive {
public:
    /// The record is replaced by the manager's current one of the same id.
    CompetitionCityDialog(const Ref<TenderingData>& record, const Ref<Screen>& host, std::string layout,
                          std::string marker);

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void updateContent() override;
    void showStatus();
    void showParticipants();

    Ref<TenderingDataCity> mRecord;
};
