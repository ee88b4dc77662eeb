#pragma once

#include "screens/base/Screen.h"

class Factory;
class ListCtrl;
class RankingPositionCtrl;

/// A factory's investors tab: what the next investment costs and changes, and who holds the shares.
class FactoryInvestors final : public Screen {
public:
    explicit FactoryInvestors(const Ref<Factory>& factory);

    /// The waiting times in seconds, now and after the next investment, and what it saves, on a tab's layout.
    static void showWaitingTimes(FXElement& page, int now, int after);
    static std::string investLabel(double costs);
    ~FactoryInvestors() override;

    /// Reloads the shown list from its first page.
    void updateUI();

    void onButtonClick(FXButton& button) override;
    void onRadioButtonClick(FXRadioButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onRequestAndLoadComplete(const DataObject& answer) override;
    bool coversMap() const override { return false; }
    ValueList summaryParameters() const;
    void showSummary(const DataObject& answer);
    void showLosingAssociation(const std::string& associationID);
    void setInvestButton(double costs);
    void onRows(const ValueList& records);
    void invest();
    void onInvested();

    Ref<Factory> mFactory;
    bool mListsAssociations = false;
    Ref<ListCtrl> mListCtrl;
    Ref<RankingPositionCtrl> mRankingPositionCtrl;
};
