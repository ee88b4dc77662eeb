/*
 * Lays out the HUD's buttons for the display's orientation and shows, hides and slides its bars.
 * Showing the status bar only stores a target height; the slide methods, called with the seconds
 * that have passed, bring the bars nearer to their targets. Most switches do nothing while their
 * element is still null, so they can be called before the layout is there. Watching another
 * player's game overrules a request to show the chat, the toolbar, the centre button or the quest
 * button. Swipes on the status bar go to its pages, which also take a direct choice of page.
 */
#include "manager/core/Core.h"
#include "manager/options/OptionsManager.h"
#include "region/Region2D.h"
#include "screens/chat/Chat.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/HudStatusBar.h"
#include "screens/quests/QuestBubbleCtrl.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>
#include <cmath>

namespace {

// In design pixels a second.
constexpr double TAB_BAR_SPEED = 500;
constexpr double STATUS_BAR_SHOW_SPEED = 250;
// The speed at which hiding begins; slideStatusBar raises it as the bar leaves.
constexpr double STATUS_BAR_HIDE_SPEED = 50;

// Never passes the target: from 0 to -20 in steps of 8 it gives -8, -16 and then -20. At the
// target it stays there.
double stepToward(double from, double target, double step) {
    return from < target ? std::min(from + step, target) : std::max(from - step, target);
}

// Looks at direct children only, so a button inside a nested container takes no part in the
// layout.
std::vector<Ref<FXElement>> shownButtonsOf(const FXElement& holder) {
    std::vector<Ref<FXElement>> buttons;
    for (const Ref<FXElement>& child : holder.getChildren())
        if (child.as<FXButton>() && child->visible())
            buttons.push_back(child);
    return buttons;
}

/// Side by side, in a bar that is then as wide as they are.
void packButtons(FXElement& bar) {
    // Buttons 60, 60 and 80 wide land at 0, 60 and 120, and the bar becomes 200 wide.
    double x = 0;
    for (const Ref<FXElement>& button : shownButtonsOf(bar)) {
        button->setX(x);
        x += button->width();
    }
    bar.setWidth(x);
    // Without a visible button the bar has no width and is made transparent as well.
    if (x == 0)
        bar.setAlpha(0);
}

/// Evenly round the middle of a bar that spans the display.
void spreadButtons(const FXElement& bar) {
    const std::vector<Ref<FXElement>> buttons = shownButtonsOf(bar);
    // The x values count from the middle because of the centre alignment. On a view 900 wide,
    // three buttons get a pitch of 300 and stand at -300, 0 and 300. With no buttons the quotient
    // is not used, as the loop has nothing to place.
    const double pitch = FXUI::getInstance()->getViewWidth() / static_cast<double>(buttons.size());
    double x = -pitch * (static_cast<double>(buttons.size()) - 1) / 2;
    for (const Ref<FXElement>& button : buttons) {
        button->setHalign("center");
        button->setX(x);
        x += pitch;
    }
}

/// One below the other, in a panel that is then as high as they are, with a line between two. False when there is
/// none.
bool stackButtons(FXElement& panel, const FXElement& rows) {
    double y = 0;
    const std::vector<Ref<FXElement>> buttons = shownButtonsOf(rows);
    for (const Ref<FXElement>& button : buttons) {
        button->setY(y);
        y += button->height();
        // The last visible button gets no line below it. Which one that is depends on what is
        // hidden, so the dividers are set again on each layout.
        if (const Ref<FXElement> divider = button->searchElementByName("mImgDivider"))
            divider->setVisible(button != buttons.back());
    }
    panel.setHeight(y + rows.height() - rows.rawHeight());
    return y > 0;
}

} // namespace

/// Lays out the buttons that show, without gaps.
void AbstractGameOverlay::arrangeButtons() {
    const Ref<FXElement> tabs = isPortrait() ? mTabBar->require("mContentRows") : mTabBar;
    const Ref<FXElement> watchTabs = require("mTabBarWoPNew");
    const Ref<FXElement> menuRows = mMoreMenu ? mMoreMenu->require("mMenuRows") : nullptr;
    if (isPortrait()) {
        // The visibility of the "more" button has to be settled before the tabs are spread, since
        // spreadButtons gives room only to buttons that show. Portrait needs mMoreMenu, because
        // its rows are used here unchecked.
        tabs->require("mBtMore")->setVisible(stackButtons(*menuRows->parent(), *menuRows));
        spreadButtons(*tabs);
        spreadButtons(*watchTabs);
    } else {
        for (const Ref<FXElement>& bar : {tabs, watchTabs, mToolbar})
            packButtons(*bar);
    }
}

// `show` is only a request: the player's option, watch mode and an open minimap filter can each
// keep the chat hidden. The request is not remembered, so when one of these changes, this has to
// be called again.
void AbstractGameOverlay::showChat(bool show, bool ignoreMinimap) {
    if (!mChat)
        return;
    const Ref<Region2D> map = core()->region2D();
    const Ref<OptionsManager> options = core()->optionsManager();
    const bool isCovered = !ignoreMinimap && map && map->getMinimapFilter();
    mChat->setVisibility(show && options && options->getBoolOption(OptionTypes::SHOW_CHAT) && !isWoPMode() &&
                         !isCovered);
}

void AbstractGameOverlay::showEvents(bool show) {
    // Zoomed out, the map keeps the timers hidden until it shows its details again.
    const Ref<Region2D> map = core()->region2D();
    if (const Ref<FXElement> strip = mEvents.as<FXElement>())
        strip->setVisible(show && (!map || map->showsDetails()));
}

// Works on the bar in use, which need not be the player's own; scheduleMode is the one that always
// means mTabBar. The chat follows the tab bar.
void AbstractGameOverlay::showTabBar(bool show) {
    if (!mCurrentTabBar)
        return;
    mCurrentTabBar->setVisible(show);
    mTabBarTargetPosY = 0;
    showChat(show);
}

// Sets the target only. A bar 80 high is sent to -80, just above its place, and slideStatusBar
// takes it there.
void AbstractGameOverlay::showStatusBar(bool show) {
    if (mStatusBar)
        mStatusBarTargetPosY = show ? 0 : -mStatusBar->height();
}

void AbstractGameOverlay::showToolbar(bool show) {
    if (mToolbar)
        mToolbar->setVisible(show && !isWoPMode());
}

void AbstractGameOverlay::scheduleMode(bool show) {
    if (mTabBar)
        mTabBar->setVisible(show);
}

void AbstractGameOverlay::showMoreMenu(bool show) {
    if (mMoreMenu)
        mMoreMenu->setVisible(show);
}

void AbstractGameOverlay::showCenterPositionButton(bool show) {
    if (!mMapButtons)
        return;
    mMapButtons->require("mBtCenter")->setVisible(show && !isWoPMode());
    if (mQuestBtnCtrl)
        mQuestBtnCtrl->showButton(show && !isWoPMode(), isWoPMode());
}

bool AbstractGameOverlay::isCenterButtonVisible() const {
    return mMapButtons && mMapButtons->require("mBtCenter")->visible();
}

// Walks the whole tree below `element`. The active screen is skipped with all that it holds, but
// only when it is met as a child: passed as `element` itself, its buttons are switched too.
void AbstractGameOverlay::setButtonsAvailability(bool enable, const Ref<FXElement>& element) {
    for (const Ref<FXElement>& child : (element ? *element : *this).getChildren()) {
        if (child == mActiveScreen)
            continue;
        if (child.as<FXButton>() && !child->hasName("mBtCenter"))
            child->setEnable(enable);
        setButtonsAvailability(enable, child);
    }
}

void AbstractGameOverlay::slideTabBar(double delta) {
    // Without a target, the bar stays where the layout put it.
    if (mCurrentTabBar && mTabBarTargetPosY)
        mCurrentTabBar->setY(stepToward(mCurrentTabBar->y(), *mTabBarTargetPosY, TAB_BAR_SPEED * delta));
}

void AbstractGameOverlay::slideStatusBar(double delta) {
    // Stopping at the target also keeps the division below from a zero divisor: a bar that is
    // fully out has y equal to minus its height.
    if (!mStatusBar || !mStatusBarTargetPosY || mStatusBar->y() == *mStatusBarTargetPosY)
        return;
    const double y = mStatusBar->y();
    const double height = mStatusBar->height();
    // It leaves the faster the less is left of it.
    const double speed =
        *mStatusBarTargetPosY < 0 ? STATUS_BAR_HIDE_SPEED * height / (height - std::abs(y)) : STATUS_BAR_SHOW_SPEED;
    mStatusBar->setY(stepToward(y, *mStatusBarTargetPosY, speed * delta));
}

// The pages of the status bar

void AbstractGameOverlay::initListener() {
    registerEventListener(mStatusBar, SWYPE_LEFT, {mStatusPages, &HudStatusBar::showNextPage});
    registerEventListener(mStatusBar, SWYPE_RIGHT, {mStatusPages, &HudStatusBar::showPreviousPage});
    registerEventListener(mStatusBar, SWYPING, {this, &AbstractGameOverlay::onBarSwyping});
}

void AbstractGameOverlay::onBarSwyping(Event& event) {
    // The distance is divided by the UI's scale to get layout units: 30 at a scale of 1.5 drags
    // the page by 20.
    mStatusPages->dragPage(event.getParam().toDouble() / FXUI::getInstance()->getAbsoluteScaleX());
}

void AbstractGameOverlay::switchTopBarGroup(int groupIdx) {
    // Any other index, not just TOP_GROUP_MONEY, leads to the money page.
    if (groupIdx == TOP_GROUP_RESEARCH)
        mStatusPages->showResearchPage();
    else
        mStatusPages->showMoneyPage();
}
