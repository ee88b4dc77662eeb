#pragma once

#include "system/basic/RootObject.h"

#include <map>
#include <string>

class FXElement;
class TimerObject;

/// The pages of the HUD's status bar, which the player swipes through, and the figures of the first. It shows the
/// values that it is given, and knows neither the managers nor the server.
class HudStatusBar final : public RootObject {
public:
    static constexpr int PULSE_DELAY = 500;

    explicit HudStatusBar(const Ref<FXElement>& bar);

    /// Takes the pages of that orientation, with the research page of a premium player or the plain one.
    void setPages(bool portrait, bool premium);
    Ref<FXElement> researchPage() const { return mResearchPage; }
    void showMoneyPage();
    void showResearchPage();
    void showNextPage() { showPage(neighbour(1)); }
    void showPreviousPage() { showPage(neighbour(-1)); }
    /// The finger has moved that many design pixels; 0 when it was lifted without a swipe.
    void dragPage(double distance);

    void setFigure(std::string_view textName, double amount);
    /// Writes the figures anew in the number format of the language now in use.
    void relabelFigures();
    /// In percent. From 100 on the amount of money blinks.
    void setBankLevel(double level);

    void dispose() override;

private:
    int neighbour(int step) const;
    void showPage(int index);
    void pulse();

    Ref<FXElement> mBar;
    Ref<FXElement> mResearchPage;
    std::vector<Ref<FXElement>> mSwypingElements;
    int mActiveSwypedElement = 0;
    Ref<TimerObject> mPulseTimer;
    /// The amount last shown by each text.
    std::map<std::string, double, std::less<>> mFigures;
};
