#pragma once

#include "screens/base/Screen.h"

class AbstractTab;
class CompetitionsTabActive;
class TabGroup;
class TenderingContainer;
class TenderingData;
struct GameModel;

/// The player's delivery competitions and city competitions on three tabs: running, upcoming and finished. A row
/// opens the competition's full view over the tabs.
class Competitions final : public Screen {
public:
    enum TabState { STATE_ACTIVE, STATE_UPCOMING, STATE_FINISHED };
    /// What the current tab shows.
    enum ActiveKind { SINGLE_ACTIVE_COMP, MULTI_ACTIVE_COMP };

    explicit Competitions(int tabState = STATE_ACTIVE);
    ~Competitions() override;

    /// The full view of one competition: a tab of the host, or, without a host, a screen of its own.
    static Ref<CompetitionsTabActive> getTabSingleActiveScreen(const Ref<TenderingData>& record,
                                                               const Ref<Screen>& host);

    int tabState() const { return mTabState; }
    /// Null until the layout has loaded.
    Ref<AbstractTab> getCurrentTab() const;

    /// The manager's updates, starts and ends of competitions.
    void updateUI(const GameModel& model);
    void showCompetitionDialog(const TenderingContainer& row);
    void substituteActiveTab(int kind, const Ref<TenderingData>& record = nullptr);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void refresh() override;
    Ref<AbstractTab> makeTab(int state);
    Ref<AbstractTab> makeCurrentTab();
    void updateCurrentButton();
    void onDialogDisposed();

    int mTabState;
    Ref<TabGroup> mTabGroup;
    Ref<CompetitionsTabActive> mDialog;
};
