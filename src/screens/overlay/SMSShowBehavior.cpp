/*
 * Works out the toast's y for a frame: a twentieth of the way between its off-screen offset and
 * its resting edge, added on the way in and taken back on the way out. The two variants mirror
 * each other's signs and keep no state, so one shared instance of each is enough.
 */
#include "screens/overlay/SMSShowBehavior.h"

#include "screens/overlay/AbstractGameOverlay.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TOAST_SLIDE_FRAMES = 20;
constexpr double GAP_BELOW_STATUS_BAR = 8;

} // namespace

const ISMSShowBehavior* SMSShowBehaviorTop::getInstance() {
    static const SMSShowBehaviorTop instance;
    return &instance;
}

int SMSShowBehaviorTop::getOffset(const FXElement& screen) const {
    return -screen.getProperty(FXElement::PROPERTY_MARGIN_BOTTOM).toInt();
}

double SMSShowBehaviorTop::edge(const AbstractGameOverlay& hud) const {
    return hud.getTopStatusBar()->height() + GAP_BELOW_STATUS_BAR;
}

double SMSShowBehaviorTop::getNewY(const AbstractGameOverlay& hud, bool timeToShow, int offset, double curY) const {
    const double edge = this->edge(hud);
    const double step = (edge - offset) / TOAST_SLIDE_FRAMES;
    // With offset -100 and edge 40 the step is 7, and min holds y at 40. Leaving has no clamp:
    // haveNewY ends it.
    return timeToShow ? std::min(std::trunc(curY + step), edge) : curY - step;
}

const ISMSShowBehavior* SMSShowBehaviorBottom::getInstance() {
    static const SMSShowBehaviorBottom instance;
    return &instance;
}

int SMSShowBehaviorBottom::getOffset(const FXElement& screen) const {
    return screen.getProperty(FXElement::PROPERTY_MARGIN_BOTTOM).toInt();
}

double SMSShowBehaviorBottom::edge(const AbstractGameOverlay& hud) const {
    return -hud.getTabBar()->height();
}

double SMSShowBehaviorBottom::getNewY(const AbstractGameOverlay& hud, bool timeToShow, int offset, double curY) const {
    const double edge = this->edge(hud);
    const double step = (offset - edge) / TOAST_SLIDE_FRAMES;
    // Here y falls: offset 100 and edge -60 give steps of 8, down to -60.
    return timeToShow ? std::max(std::trunc(curY - step), edge) : curY + step;
}
