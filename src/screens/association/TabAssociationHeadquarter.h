#pragma once

#include "manager/association/HQData.h"
#include "rules/HeadquartersRules.h"
#include "screens/base/AbstractTab.h"

#include <optional>

class FXListBox;

/// The association's headquarters: its level, what the level offers and costs, and the donation ladder on which
/// every member may donate once. As many donors as the level asks raise it to the next.
class TabAssociationHeadquarter final : public AbstractTab {
public:
    TabAssociationHeadquarter(const Ref<Screen>& host, std::string screenFile, std::string marker = DEFAULT_MARKER);
    ~TabAssociationHeadquarter() override;

    /// A money change redraws from the data in hand; anything else reloads the association first.
    void updateScreen(const GameModel& model = {}) override;
    /// The prestige of a place on the ladder, from 0.
    int getPrestigeForPosition(int position) const;
    /// Larger investment times first.
    static int sortByInvestTime(int a, int b);

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void reload();
    void onCorporationUpdate();
    void draw(int money);
    void donate();

    unsigned mLevel = 0;
    std::optional<HQData> mHQDataLevel;
    std::optional<HQData> mHQDataNextLevel;
    Ref<FXListBox> mListBoxDonations;
    DonationPrestige mDonation;
};
