#pragma once

#include "screens/base/Screen.h"

class AbstractTab;
class TabGroup;
struct GameModel;

/// Where the world stands in its six eras, the cities' race towards the endgame, and what an era brings.
class Scenario final : public Screen {
public:
    static constexpr const char* NAME = "Scenario";
    static constexpr int STATE_OVERVIEW = 0;
    static constexpr int STATE_ENDGAME = 1;
    static constexpr int STATE_ERA = 2;

    explicit Scenario(int tabState = STATE_OVERVIEW, bool showNextEra = false);
    ~Scenario() override;

    /// Capitals and endgame news go to the endgame tab while it shows.
    void updateUI(const GameModel& model);
    void onButtonClick(FXButton& button) override;
    void dispose() override;

protected:
    void refresh() override;

private:
    void onLoadComplete() override;
    Ref<AbstractTab> makeEndgameTab();
    void selectTabButton(FXButton& button);

    int mTabState;
    bool mShowNextEra;
    Ref<TabGroup> mTabGroup;
};
