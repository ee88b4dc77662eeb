#pragma once

#include "screens/train/research/TechScreenBase.h"
#include "tutorial/screens/TutorialScreen.h"

class TutorialAccount;

/// The tutorial's research tree: the game's tree of the first era on the tutorial's account, an overview and the
/// pages of its engines. It spends nothing: a technology is researched by the reward of the lesson whose tap it waits
/// for, and the pages then show it so. Until the lessons are done with it, neither its close button nor the back key
/// closes it.
class TutorialTechTree final : public TutorialScreen, private ITechPageSource {
public:
    /// What the lessons point at, on the overview and on the first engine's page.
    static constexpr const char* OVERVIEW_TARGET = "mTechTrain_110100";
    static constexpr const char* DETAIL_TARGET = "mTechUpgrade_210101";

    /// The era is not used: the tutorial knows only the first.
    explicit TutorialTechTree(int era = -1);
    ~TutorialTechTree() override;

    /// The tree's background in this orientation, under the game's address.
    static std::string backgroundFile(const std::string& appURL);
    /// What the tree shows from files of its own as it opens in this orientation: its background, that of its pages
    /// and, in landscape, the first era's engines on the overview.
    static std::vector<std::string> pictureFiles(const std::string& appURL, const IPropertyManager& properties);

    /// What the research pages count as open: on the overview every engine and upgrade up to the first era's second
    /// one, but its coupling; on an engine's page what the account allows.
    static TechState techStateOf(const TutorialAccount& account, int id, bool onOverview);

    /// The page shown, or null.
    const Ref<TechScreenBase>& activeTechScreen() const { return mActiveTechScreen; }
    /// The engine whose page is shown; -1 on the overview.
    int selectedID() const { return mSelectedID; }
    /// The page's element that the lessons point at; null until the page has loaded.
    Ref<FXElement> targetBtn() const;

    void onButtonClick(FXButton& button) override;
    void onRadioButtonClick(FXRadioButton&) override {}
    void onBack() override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    static constexpr int OVERVIEW = -1;

    void onLoadComplete() override;
    bool coversMap() const override { return false; }
    void onBackgroundLoaded();
    void lockClose(bool locked);

    /// The page of that engine, or for `OVERVIEW` the overview.
    void showPage(int engineID);
    /// Upright, the conductor stands over the foot of the pages.
    void giveWayToConductor();
    void onPageRequested(Event& event);
    void onPageLoaded();
    void onPageDisposed();
    void onUpgrade(Event& event);

    TechState techState(int id, bool onOverview) const override;
    const char* upgradesMark(int engineID) const override;
    const IPropertyManager& properties() const override;
    const std::string& appURL() const override;
    void onPageTap(FXButton& button) override;

    int mSelectedEra = 1;
    int mSelectedID = OVERVIEW;
    Ref<TechScreenBase> mActiveTechScreen;
    Ref<FXImage> mBG;
    std::string mBackgroundFile;
    Ref<FXElement> mMarker;
    /// How much higher the page's window ends for the conductor, in design pixels.
    double mConductorRoom = 0;
    /// The item that a lesson points at, once the page has scrolled it up into the window above him.
    Weak<FXElement> mItemShown;
};
