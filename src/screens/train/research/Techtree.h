#pragma once

#include "screens/train/research/TechScreenBase.h"

#include <array>
#include <string>

struct GameModel;

/// The research tree, a full view under the HUD. It shows one page at a time, spends the research points that a page
/// asks for, and offers the scientist account. It opens on the page where a research was last completed.
class Techtree final : public Screen, private ITechPageSource {
public:
    /// Dispatched by the pages, with the id of an engine or a coupling.
    static constexpr const char* GOTO_DETAIL_SCREEN = "gotoDetailScreen";
    static constexpr const char* GOTO_COUPLING_SCREEN = "gotoCouplingScreen";
    /// Dispatched by the pages, with "type" ("upgrade" or "train") and the technology's id as "value".
    static constexpr const char* UPGRADE = "upgrade";

    /// `era` is an index; -1 is the current era.
    explicit Techtree(int era = -1);
    ~Techtree() override;

    /// The backgrounds of the tree and of its pages, which they keep in the texture cache once made.
    static std::array<std::string, 2> backgroundFiles(const std::string& appURL);

    void updateUI(const GameModel& model);

    void onButtonClick(FXButton& button) override;
    void onRadioButtonClick(FXRadioButton& radio) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    static constexpr int NO_SUBJECT = -1;

    void onLoadComplete() override;
    /// The back key goes from a page to the overview, as the back button does, and closes the tree from there.
    void onBack() override;
    bool coversMap() const override { return false; }
    void onBackgroundLoaded();

    TechState techState(int id, bool onOverview) const override;
    const char* upgradesMark(int engineID) const override;
    const IPropertyManager& properties() const override;
    const std::string& appURL() const override;

    /// The page of that engine or coupling, or for `NO_SUBJECT` the overview of the selected era.
    void showPage(int subjectID);
    void onPageRequested(Event& event);
    void onPageLoaded();
    void onPageDisposed();
    void setMargins();
    /// Upright, the quest bubble of the HUD hangs over the top of the page while it shows: where it ends, in the page's
    /// design pixels from the top of its window.
    std::optional<double> questBubbleBottom() const;

    void onUpgrade(Event& event);
    void onInvested(int techID, int pageID, bool isComplete);
    void buyScientist(int gold);
    void onScientistBought();

    int mSelectedEra;
    /// The engine or coupling that the page is about.
    int mSelectedID = NO_SUBJECT;
    Ref<TechScreenBase> mActiveTechScreen;
    Ref<FXImage> mBG;
    std::string mBackgroundFile;
    Ref<FXElement> mMarker;
};
