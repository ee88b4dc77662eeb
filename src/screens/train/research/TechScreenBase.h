#pragma once

#include "screens/base/Screen.h"

#include <optional>

class IPropertyManager;

/// How far the player is with one technology.
struct TechState {
    int id = 0;
    bool allowed = false;
    bool researched = false;
    int invested = 0;
    int max = 0;

    bool isLocked() const { return !allowed && !researched; }
    bool isFull() const { return invested == max; }
    /// The ending of the indicator picture for the points: "Amount", "Green", "Red" or "Yellow".
    const char* indicator() const;
};

/// Where a research page takes what it shows: the state of each technology, the tables and the archive, and who hears
/// of a tap first. The game's research tree answers from the research manager, the tutorial's from its account.
class ITechPageSource {
public:
    /// `onOverview`: the overview may count more technologies as open than a technology's own page does.
    virtual TechState techState(int id, bool onOverview) const = 0;
    /// The picture of the overview's mark for how far an engine's upgrades are researched.
    virtual const char* upgradesMark(int engineID) const = 0;
    virtual const IPropertyManager& properties() const = 0;
    virtual const std::string& appURL() const = 0;
    /// Before the page acts on the tap, which may end the page.
    virtual void onPageTap(FXButton& /*button*/) {}

protected:
    ~ITechPageSource() = default;
};

/// A page of the research tree. Its layout holds the items, as children of "mGroupTechTree" that are named
/// "mTech<Kind>_<id>". The page gives them their looks, scrolls, and turns taps into the events of `Techtree`.
class TechScreenBase : public Screen {
public:
    /// The action of a locked card, which explains itself.
    static constexpr const char* LOCKED_ACTION = "locked";

    /// The row of "const_train_upgrades", or nothing.
    static Value upgradeRow(const IPropertyManager& properties, int techID);
    /// The picture that a page lays behind its items in this orientation, under the game's address.
    static std::string backgroundFile(const std::string& appURL);

    /// Redraws every item from the research manager.
    void updateTechScreen();
    /// Upright, the items start below `coveredBottom`, in the page's design pixels from the top of its window, while
    /// something of the HUD hangs over them there; the line of advice keeps its place. None puts them back.
    void keepItemsBelow(std::optional<double> coveredBottom);
    /// Scrolls the page by design pixels, as far as its items reach: a negative distance brings lower items up.
    void scrollBy(int distance);

    void onButtonClick(FXButton& button) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseWheel(FXElement& element, const FXPointer& pointer, int delta) override;
    void dispose() override;

protected:
    /// `source` outlives the page.
    explicit TechScreenBase(ITechPageSource& source) : mSource(source) {}

    void onLoadComplete() override;
    void onResize() override;
    bool coversMap() const override { return false; }

    /// `kind` is "Train", "Coupling", "Upgrade" or "Container".
    virtual void showItem(FXElement& item, std::string_view kind, const TechState& tech) = 0;
    /// Whether the overview's rules of what is open apply.
    virtual bool isOverview() const { return false; }
    /// `action` is what `setAction` has put on the button.
    virtual void onAction(const Value& action) = 0;

    static Value researchedContainerProperties();
    static Value researchedUpgradeProperties();

    static void setAction(FXElement& button, std::string_view type, int techID);
    /// A button that spends points takes taps only while there is something to spend them on.
    static void offerSpending(FXElement& button, std::string_view type, int techID, bool isOpen);
    static void explainLock(FXElement& button, const TechState& tech);
    static void showEngineLink(FXElement& item, const TechState& engine);
    static void showPoints(FXElement& item, const TechState& tech, std::string_view indicatorFamily);
    /// For the parts that a layout may leave out.
    static void showPart(FXElement& item, std::string_view name, bool shown);

    ITechPageSource& mSource;

private:
    void loadBackground();
    void onDrag(Event& event);

    Ref<FXElement> mGroupTechTree;
    Ref<FXElement> mAdvice;
    /// How far the items stand lower than the layout puts them.
    double mItemsDrop = 0;
    /// Never seen: it takes the drags that begin between the items.
    Ref<FXImage> mBackground;
    double mLastTouchY = 0;
};
