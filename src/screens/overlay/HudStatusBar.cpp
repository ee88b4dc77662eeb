/*
 * Poses the pages of the status bar and writes figures into it. `setPages` builds the list that
 * swiping and dragging index, so it has to come before them; `mActiveSwypedElement` is the place
 * in that list. A drag blends the active page with a neighbour, and `showPage` puts the pages back
 * at rest. Amounts are kept as numbers beside their texts, so that they can be formatted again for
 * another language.
 */
#include "screens/overlay/HudStatusBar.h"

#include "system/UI/fxUI/FXElement.h"
#include "system/lang/Locale.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MONEY_PAGE = 0;
constexpr int RESEARCH_PAGE = 1;
constexpr double PAGE_FADE_DISTANCE = 300;

constexpr double BANK_FILLING = 90;
constexpr double BANK_NEARLY_FULL = 99;
constexpr double BANK_FULL = 100;
constexpr std::uint32_t MONEY_COLOR = 0xFFFFFF;
constexpr std::uint32_t MONEY_WARNING_COLOR = 0xC63D3D;

// The defaults are the pose at rest; `showPage` relies on them to undo what a drag has left.
void posePage(FXElement& page, bool visible, double x = 0, double alpha = 1, double scale = 1) {
    page.setVisible(visible);
    page.setX(x);
    page.setAlpha(alpha);
    page.setScaleX(scale);
    page.setScaleY(scale);
}

// The two tests differ at the edge: 90 is still plain and 90.5 yellow, while exactly 99 is already
// red.
const char* bankMeter(double level) {
    if (level >= BANK_NEARLY_FULL)
        return "SpriteUIMeterStandardRed";
    return level > BANK_FILLING ? "SpriteUIMeterStandardYellow" : "SpriteUIMeterStandard";
}

} // namespace

HudStatusBar::HudStatusBar(const Ref<FXElement>& bar) : mBar(bar) {
    // A bar that was given no value shows a random one.
    for (const char* name : {"mBarMoney", "mBarEra", "mBarScientist", "mGroup02.mBarResearch", "mGroup02.mBarNextPoint",
                             "mGroup05.mBarResearch", "mGroup05.mBarNextPoint"})
        mBar->require(name)->setProgress(0);
}

void HudStatusBar::setPages(bool portrait, bool premium) {
    mResearchPage = mBar->require(premium ? "mGroup02" : "mGroup05");
    mBar->require(premium ? "mGroup05" : "mGroup02")->setVisible(false);
    mSwypingElements = {mBar->require("mGroup01"), mResearchPage};
    // Portrait has four pages, landscape two. Money stays at 0 and research at 1 in both, as
    // `MONEY_PAGE` and `RESEARCH_PAGE` need.
    if (portrait)
        mSwypingElements.insert(mSwypingElements.end(), {mBar->require("mGroup03"), mBar->require("mGroup04")});
    showPage(mActiveSwypedElement);
}

void HudStatusBar::showMoneyPage() {
    showPage(MONEY_PAGE);
}

void HudStatusBar::showResearchPage() {
    showPage(RESEARCH_PAGE);
}

int HudStatusBar::neighbour(int step) const {
    const int count = static_cast<int>(mSwypingElements.size());
    // Adding the count keeps the left side from going negative: from page 0 of 4, a step of -1
    // gives 3. The list must not be empty.
    return (mActiveSwypedElement + step + count) % count;
}

void HudStatusBar::showPage(int index) {
    mActiveSwypedElement = index;
    for (int page = 0; page < static_cast<int>(mSwypingElements.size()); ++page) {
        posePage(*mSwypingElements[page], page == index);
        mSwypingElements[page]->setClickable(page == index);
        if (const Ref<FXElement> dot = mBar->searchElementByName("mShpDot" + std::to_string(page + 1)))
            dot->setAlpha(page == index ? 1 : 0.5);
    }
}

void HudStatusBar::dragPage(double distance) {
    // Back to rest first, or the other neighbour would stay half shown when the finger changes
    // direction.
    showPage(mActiveSwypedElement);
    if (distance == 0)
        return;
    // At a distance of -150 the share is 0.5: the active page moves to -150 at alpha 0.5, and the
    // next one appears at alpha 0.5 and scale 0.75.
    const double share = std::min(1.0, std::abs(distance) / PAGE_FADE_DISTANCE);
    posePage(*mSwypingElements[mActiveSwypedElement], true, distance, 1 - share);
    posePage(*mSwypingElements[neighbour(distance < 0 ? 1 : -1)], true, 0, share, 0.5 + share / 2);
}

void HudStatusBar::setFigure(std::string_view textName, double amount) {
    mBar->require(textName)->setText(Locale::number(amount));
    mFigures.insert_or_assign(std::string(textName), amount);
}

void HudStatusBar::relabelFigures() {
    for (const auto& [textName, amount] : mFigures)
        mBar->require(textName)->setText(Locale::number(amount));
}

void HudStatusBar::setBankLevel(double level) {
    const Ref<FXElement> meter = mBar->require("mBarMoney");
    meter->require("mBar")->setImage(bankMeter(level));
    meter->setProgress(level);
    if (level < BANK_FULL) {
        mPulseTimer = kill(mPulseTimer);
        // The pulse may have stopped on the warning colour.
        mBar->require("mTextMoney")->setColor(MONEY_COLOR);
    } else if (!mPulseTimer) {
        mPulseTimer = TimerManager::getInstance()->addRepeatingTimer(PULSE_DELAY, {this, &HudStatusBar::pulse});
    }
}

void HudStatusBar::pulse() {
    const Ref<FXElement> money = mBar->require("mTextMoney");
    money->setColor(money->color() == MONEY_COLOR ? MONEY_WARNING_COLOR : MONEY_COLOR);
}

void HudStatusBar::dispose() {
    // The pulse uses the bar, so it has to end before the bar is released.
    mPulseTimer = kill(mPulseTimer);
    mSwypingElements.clear();
    mFigures.clear();
    mResearchPage = nullptr;
    mBar = nullptr;
    RootObject::dispose();
}
