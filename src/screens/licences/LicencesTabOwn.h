#pragma once

#include "screens/base/AbstractTab.h"

class FXListBox;

/// The player's licences, one row for each good, three to a page, and the way to more licence slots.
class LicencesTabOwn final : public AbstractTab {
public:
    static constexpr unsigned NUM_LICENCES_PER_PAGE = 3;

    LicencesTabOwn(const Ref<Screen>& screen, std::string layout, std::string marker = DEFAULT_MARKER);

    void showTab(bool show) override;
    void updateScreen(const GameModel& model = {}) override;
    unsigned currentPage() const { return mCurrentPage; }

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void showLicencesOwn();

    Ref<FXListBox> mLbOwnLicences;
    unsigned mCurrentPage = 1;
};
