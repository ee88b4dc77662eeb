#pragma once

#include "screens/base/Screen.h"

class Factory;
struct GameModel;

/// The screen of one factory: its name, and a tab each for its goods and its investors.
class FactoryDetails final : public Screen {
public:
    explicit FactoryDetails(const Ref<Factory>& factory);
    ~FactoryDetails() override;

    /// Shows the tab button of the investors or of the goods as the chosen one, on a screen's layout.
    static void markTab(FXElement& screen, bool investors);

    const std::string& factoryID() const;
    /// Follows other players' investments here, and workers that the player's association wins.
    void updateUI(const GameModel& model);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void refresh() override;
    void showTab(bool investors);
    bool isConcernedBy(const GameModel& model) const;
    void onFactoryUpdated();

    Ref<Factory> mFactory;
    Ref<Screen> mCurrentTab;
    bool mShowsInvestors = false;
};
