#pragma once

#include "screens/train/upgrades/TrainUpgradeContainer.h"
#include "tutorial/screens/train/TutorialTrainTab.h"

#include <map>

class FXListBox;

/// The upgrades page of the tutorial's train details: the upgrades of the train's engine, researched ones first, of
/// which the player ticks those not installed yet and buys them with the tutorial's money. Each one bought lets the
/// train pull one waggon more.
class TutorialTabTrainUpgrades final : public TutorialTrainTab {
public:
    TutorialTabTrainUpgrades(const Ref<Screen>& screenContainer, std::string trainID);

    /// The rows of the list, researched first, for a train of that engine with those upgrades installed.
    static std::vector<UpgradeEntry> upgradesOf(int engine, const std::map<int, bool>& installed);

    /// The row that the HUD's arrow points at: the last researched one.
    const Ref<FXElement>& highlightContainer() const { return mHighlightContainer; }
    int price() const { return mPrice; }

    /// A change of train carries its id; a profile update only sums the ticks again; no model rebuilds the list.
    void updateScreen(const GameModel& model = {}) override;
    /// Follows a {train} that another page shows.
    void updateByEvent(const Value& data) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void rebuild();
    void pointAtUpgrade();
    /// A tick or untick: the sum again, and the lessons hear of it.
    void onTicked();
    void showSelection();
    void buy();
    int money() const;

    Ref<FXListBox> mLb;
    int mPrice = 0;
    std::vector<Ref<TrainUpgradeContainer>> mUpgradeContainer;
    Ref<FXElement> mHighlightContainer;
};
