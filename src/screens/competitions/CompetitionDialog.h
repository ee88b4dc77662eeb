#pragma once

#include "screens/competitions/CompetitionsTabActive.h"

#include <map>
#include <string>

class TenderingData;
class TenderingDataNormal;

/// A delivery competition in full: task, city, good, rewards, countdown, the players in their order, and the sign-up,
/// free while it runs or for gold before it starts.
class CompetitionDialog final : public CompetitionsTabActive {
public:
    /// The record is replaced by the manager's current one of the same id.
    CompetitionDialog(const Ref<TenderingData>& record, const Ref<Screen>& host, std::string layout,
                      std::string marker);

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void updateContent() override;
    void showStatus(FXElement& block);
    void showBlock(FXElement& block);
    void showParticipants();
    void closeClockGap(FXElement& block);
    void onAccepted(Event& event);

    Ref<TenderingDataNormal> mRecord;
    Ref<FXElement> mBlock;
    /// Where the parts below the detail block stand as laid out, by name.
    std::map<std::string, double, std::less<>> mLayoutY;
};
