#pragma once

#include "manager/core/GameModel.h"
#include "screens/base/IMoneyDataScreen.h"
#include "screens/base/Screen.h"

#include <vector>

class AbstractTab;
class TabGroup;

/// The player's association: a bar of tab buttons over one page, the members or the job market. Which pages may be
/// used follows whether the player belongs to an association, his title and a sitter's rights.
class Association final : public Screen, public IMoneyDataScreen {
public:
    static constexpr int STATE_HEADQUARTER = 0;
    static constexpr int STATE_MEMBERS = 1;
    static constexpr int STATE_RELATIONS = 3;
    static constexpr int STATE_WORKER = 4;

    /// `workerState` is the part of the workers page that opens first.
    explicit Association(int state = STATE_MEMBERS, int workerState = 0);
    ~Association() override;

    /// The association's, money and worker events for the page they concern.
    void updateUI(const GameModel& model) override;
    /// The page of the current state, also while a sitter's refusal keeps it hidden; null before the pages exist.
    Ref<AbstractTab> getCurrentTab() const;
    /// For an applicant who has been let in meanwhile: the bar shows, and every page may be used.
    void admitToTabs();
    /// The widths of tabs whose labels need `needs` on one line: each gets its need and an equal share of what is
    /// left, or, when they do not fit, all the same share.
    static std::vector<double> tabWidths(const std::vector<double>& needs, double barWidth);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    struct Page {
        int state;
        const char* button;
        Ref<AbstractTab> tab;
    };

    void onLoadComplete() override;
    void setUp();
    void showTabBar(bool shown);
    void placeButtons(bool hasAssociation);
    void select(const Page& page);
    const Page* pageOf(int state) const;
    const Page* pageOf(const FXButton& button) const;
    void updateShown(int state, const GameModel& model = {});

    int mTabState;
    int mWorkerState;
    Ref<TabGroup> mTabGroup;
    std::vector<Page> mPages;
};
