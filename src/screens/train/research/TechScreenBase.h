#pragma once

#include "screens/base/Screen.h"

/// How far the player is with one technology.
struct TechState {
    int id = 0;
    bool allowed = false;
    bool researched = false;
    int invested = 0;
    int max = 0;

    static TechState of(int id);

    bool isLocked() const { return !allowed && !researched; }
    bool isFull() const { return invested == max; }
    /// The ending of the indicator picture for the points: "Amount", "Green", "Red" or "Yellow".
    const char* indicator() const;
};

/// A page of the research tree. Its layout holds the items, as children of "mGroupTechTree" that are named
/// "mTech<Kind>_<id>". The page gives them their looks, scrolls, and turns taps into the events of `Techtree`.
class TechScreenBase : public Screen {
public:
    /// Redraws every item from the research manager.
    void updateTechScreen();

    void onButtonClick(FXButton& button) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseWheel(FXElement& element, const FXPointer& pointer, int delta) override;
    void dispose() override;

protected:
    void onLoadComplete() override;
    void onResize() override;
    bool coversMap() const override { return false; }

    /// `kind` is "Train", "Coupling", "Upgrade" or "Container".
    virtual void showItem(FXElement& item, std::string_view kind, const TechState& tech) = 0;
    /// `action` is what `setAction` has put on the button.
    virtual void onAction(const Value& action) = 0;

    static Value researchedContainerProperties();
    static Value researchedUpgradeProperties();

    static void setAction(FXElement& button, std::string_view type, int techID);
    /// A button that spends points takes taps only while there is something to spend them on.
    static void offerSpending(FXElement& button, std::string_view type, int techID, bool isOpen);
    static void showEngineLink(FXElement& item, const TechState& engine);
    static void showPoints(FXElement& item, const TechState& tech, std::string_view indicatorFamily);
    /// For the parts that a layout may leave out.
    static void showPart(FXElement& item, std::string_view name, bool shown);

private:
    void loadBackground();
    void onDrag(Event& event);
    void scrollBy(int distance);

    Ref<FXElement> mGroupTechTree;
    /// Never seen: it takes the drags that begin between the items.
    Ref<FXImage> mBackground;
    double mLastTouchY = 0;
};
