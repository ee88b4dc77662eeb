/*
 * Switches between five pages by a bar of tab buttons and decides which buttons can be used. Once
 * the layout is there, the pages are made and registered with a tab group, and setUp chooses the
 * page, arranges the buttons and enables them by membership and title. updateUI runs setUp again
 * when membership or title changes, and passes other events to the page they concern. mTabState
 * ties page and button together; a null mTabGroup marks the time before the pages exist and after
 * they are gone.
 */
#include "screens/association/Association.h"
#include "screens/association/MemberListing.h"

#include "enums/vestrel/CorporationTitles.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "platform/text/TextLayout.h"
#include "screens/association/TabAssociationHeadquarter.h"
#include "screens/association/TabAssociationJobMarket.h"
#include "screens/association/TabAssociationMembers.h"
#include "screens/association/TabAssociationRelations.h"
#include "screens/association/TabAssociationWorkers.h"
#include "screens/base/TabGroup.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXLayout.h"
#include "system/UI/fxUI/FXText.h"

#include <algorithm>

namespace {

// Takes the number that the class leaves free between STATE_MEMBERS (1) and STATE_RELATIONS (3).
// The states must differ, since pages and buttons are looked up by them.
constexpr int STATE_JOB_MARKET = 2;
/// The bar of tab buttons, and where the page begins below it and without it.
constexpr double BODY_TOP_WITH_BAR = 168;
constexpr double BODY_TOP_WITHOUT_BAR = 88;
constexpr const char* SHADOW = "SpriteUIShadowBelow";
/// The room on either side of a tab's label, beyond the template's own inset.
constexpr double TAB_LABEL_PADDING = 12;

// Measures the label's displayed text in its own font, size and weight, with no width limit given.
// A tab without a label counts as 0 and ends up with a need of just the padding.
double labelWidth(const FXElement& tab) {
    const Ref<FXText> label = tab.search<FXText>("mLabel");
    if (!label)
        return 0;
    return TextLayout(label->displayText(), {.font = label->font(), .size = label->textSize(), .bold = label->bold()})
        .width();
}

/// The order of the buttons with an association; without one the job market comes first.
constexpr int MEMBER_ORDER[] = {Association::STATE_HEADQUARTER, Association::STATE_MEMBERS,
                                Association::STATE_RELATIONS, Association::STATE_WORKER, STATE_JOB_MARKET};
constexpr int FREE_AGENT_ORDER[] = {STATE_JOB_MARKET, Association::STATE_HEADQUARTER, Association::STATE_MEMBERS,
                                    Association::STATE_RELATIONS, Association::STATE_WORKER};

struct TabButton {
    int state;
    const char* button;
};

// The same pairs of state and button stand in mPages. A new page needs an entry here, in mPages
// and in both orders above, or it is not placed or not enabled.
constexpr TabButton BUTTONS[] = {
    {STATE_JOB_MARKET, "mBtDirectory"},         {Association::STATE_HEADQUARTER, "mBtHeadquarter"},
    {Association::STATE_MEMBERS, "mBtMembers"}, {Association::STATE_RELATIONS, "mBtRelations"},
    {Association::STATE_WORKER, "mBtWorkers"},
};

// The state must be in BUTTONS, because the result of the search is used unchecked; the states in
// both orders are.
const char* buttonOf(int state) {
    return std::ranges::find(BUTTONS, state, &TabButton::state)->button;
}

} // namespace

Association::Association(int state, int workerState) : mTabState(state), mWorkerState(workerState) {
    loadXML(sharedLayout("Association"));
}

Association::~Association() = default;

void Association::onLoadComplete() {
    Screen::onLoadComplete();
    SitterRightsHelper::prepareForSitterMode(require("mBtHeadquarter"), SitterRightsHelperData::ACTION_USER_NOT_ALLOWED,
                                             SitterRights::INVEST_IN_CORPORATION);
    SitterRightsHelper::prepareForSitterMode(require("mBtWorkers"));
    SitterRightsHelper::prepareForSitterMode(require("mBtRelations"));

    const Ref<Screen> self(this);
    // placeButtons leaves hidden buttons out of the bar, so these must be visible before setUp
    // measures and places them.
    require("mBtHeadquarter")->setVisible(true);
    require("mBtRelations")->setVisible(true);
    require("mBtWorkers")->setVisible(true);
    mPages = {
        {STATE_JOB_MARKET, "mBtDirectory", make<TabAssociationJobMarket>(self, sharedLayout("AssociationJobMarket"))},
        {STATE_HEADQUARTER, "mBtHeadquarter",
         make<TabAssociationHeadquarter>(self, orientedLayout("AssociationHeadquarters"))},
        {STATE_MEMBERS, "mBtMembers", make<TabAssociationMembers>(self, orientedLayout("AssociationMembers"))},
        {STATE_RELATIONS, "mBtRelations", make<TabAssociationRelations>(self, sharedLayout("AssociationRelationsNew"))},
        {STATE_WORKER, "mBtWorkers",
         make<TabAssociationWorkers>(self, sharedLayout("AssociationWorkersNew"), TabAssociationWorkers::DEFAULT_MARKER,
                                     mWorkerState)},
    };
    mTabGroup = make<TabGroup>();
    for (const Page& page : mPages)
        mTabGroup->addTab(page.tab, require<FXButton>(page.button));
    // An unknown state falls back to the members page. setUp may still replace it with the job
    // market when there is no association.
    if (!pageOf(mTabState))
        mTabState = STATE_MEMBERS;
    setUp();
}

// The pointer leads into mPages and holds until that vector changes. An unknown state gives null,
// as does any state before the layout has loaded.
const Association::Page* Association::pageOf(int state) const {
    const auto found = std::ranges::find(mPages, state, &Page::state);
    return found == mPages.end() ? nullptr : &*found;
}

const Association::Page* Association::pageOf(const FXButton& button) const {
    const auto found = std::ranges::find_if(mPages, [&](const Page& page) { return button.hasName(page.button); });
    return found == mPages.end() ? nullptr : &*found;
}

Ref<AbstractTab> Association::getCurrentTab() const {
    const Page* page = pageOf(mTabState);
    return page ? page->tab : nullptr;
}

// Three cases follow from the manager. Without an association the job market is forced and the bar
// shows, with the other four buttons disabled. An applicant keeps the current page, but the bar is
// hidden and the other buttons are disabled. Any other title gets the bar with the buttons
// enabled.
void Association::setUp() {
    const bool hasAssociation = MemberListing::manager().hasCorporation();
    if (!hasAssociation)
        mTabState = STATE_JOB_MARKET;
    placeButtons(hasAssociation);
    const bool usable = hasAssociation && MemberListing::manager().getTitle() != CorporationTitles::APPLICANT;
    showTabBar(!hasAssociation || MemberListing::manager().getTitle() != CorporationTitles::APPLICANT);
    if (const Page* page = pageOf(mTabState))
        select(*page);
    for (const auto& [state, name] : BUTTONS) {
        const Ref<FXButton> button = require<FXButton>(name);
        // The current button is skipped, so that the state select has just given it is not
        // overwritten.
        if (state == mTabState)
            continue;
        button->setEnable(usable);
        button->setState(usable ? FXLayout::STATE_NORMAL : FXLayout::STATE_DISABLED);
    }
}

// Has the same effect on bar and buttons as setUp has for a full member, but neither asks the
// manager for the title nor chooses the page anew.
void Association::admitToTabs() {
    showTabBar(true);
    for (const auto& [state, name] : BUTTONS) {
        if (state == mTabState)
            continue;
        const Ref<FXButton> button = require<FXButton>(name);
        button->setEnable(true);
        button->setState(FXLayout::STATE_NORMAL);
    }
}

// Needs of 100 and 140 in a bar of 300 leave 60 over, so the tabs become 130 and 170 wide. In a
// bar of 200 they do not fit, and both get 100. The count is at least 1, so an empty list divides
// by 1 and gives an empty result.
std::vector<double> Association::tabWidths(const std::vector<double>& needs, double barWidth) {
    const double count = std::max<double>(1, static_cast<double>(needs.size()));
    double needed = 0;
    for (const double need : needs)
        needed += need;
    // When the labels cannot all stand on one line, each tab takes the same share and the long ones wrap.
    if (needed > barWidth)
        return std::vector<double>(needs.size(), barWidth / count);
    std::vector<double> widths;
    for (const double need : needs)
        widths.push_back(need + (barWidth - needed) / count);
    return widths;
}

// Places the visible buttons from left to right without gaps. Their widths add up to the bar's
// width whether the labels fit or not, so the last one ends at the bar's right edge.
void Association::placeButtons(bool hasAssociation) {
    std::vector<Ref<FXElement>> shown;
    for (const int state : hasAssociation ? std::span(MEMBER_ORDER) : std::span(FREE_AGENT_ORDER)) {
        if (const Ref<FXElement> button = require(buttonOf(state)); button->visible())
            shown.push_back(button);
    }
    std::vector<double> needs;
    for (const Ref<FXElement>& button : shown)
        needs.push_back(labelWidth(*button) + 2 * TAB_LABEL_PADDING);
    double x = 0;
    const std::vector<double> widths = tabWidths(needs, require("mLbButtons")->width());
    for (size_t place = 0; place < shown.size(); ++place) {
        shown[place]->setX(x);
        shown[place]->setWidth(widths[place]);
        x += widths[place];
    }
}

void Association::showTabBar(bool shown) {
    const Ref<FXElement> bar = require("mGroupTabs");
    bar->setVisible(shown);
    // Without the bar the body begins 80 higher, at 88 instead of 168, and takes over the room
    // that the bar leaves.
    const double top = shown ? BODY_TOP_WITH_BAR : BODY_TOP_WITHOUT_BAR;
    require("mGroupBody")->setPropertyAndInvalidate(PROPERTY_MARGIN_TOP, top);
    // The shadow that the frame lays under the bar follows the body's edge.
    const Ref<FXElement> frame = bar->parent();
    // The shadow is recognised by its picture among the frame's direct children; it would be
    // missed if it lay any deeper.
    for (int index = 0; index < frame->getNumChildren(); ++index) {
        if (const Ref<FXElement> child = frame->getChildAt(index); child->image() == SHADOW)
            child->setY(top);
    }
}

void Association::select(const Page& page) {
    // A page that the sitter may not see stays empty until another is chosen.
    if (SitterRightsHelper::handleButtonClick(*require(page.button)))
        return;
    // Set after the sitter check, so a refused tap leaves the current page and its state as they
    // were. It is set before the group switches, so getCurrentTab already returns the new page
    // while that happens.
    mTabState = page.state;
    mTabGroup->selectButton(require<FXButton>(page.button));
}

void Association::onButtonClick(FXButton& button) {
    if (const Page* page = mTabGroup ? pageOf(button) : nullptr)
        select(*page);
    else
        Screen::onButtonClick(button);
}

// An event for a page that is not showing is dropped here, not kept for later. Without a model the
// page gets an empty one.
void Association::updateShown(int state, const GameModel& model) {
    const Page* page = pageOf(state);
    if (page && page->tab->getShowTab())
        page->tab->updateScreen(model);
}

void Association::updateUI(const GameModel& model) {
    using namespace CoreEvents;
    // Events can arrive before the layout has loaded or after dispose; there is no page to update
    // then.
    if (!mTabGroup)
        return;
    const std::string_view type = model.type;
    if (type == GameModel::UPDATE_PROFILE_DATA) {
        updateShown(STATE_HEADQUARTER, model);
        updateShown(STATE_WORKER, model);
    } else if (type == EVENT_CORPORATION_FOUND || type == EVENT_CORPORATION_KICK) {
        // Reads the membership afresh. If the manager reports no association, the job market is
        // forced; if it reports one, the current page stays and the other buttons follow the
        // title.
        setUp();
    } else if (type == EVENT_CORPORATION_PROMOTED_USER || type == EVENT_CORPORATION_DEMOTED_USER) {
        // A new title can turn an applicant into a member or back, which changes the bar and the
        // buttons.
        setUp();
        // The player's own row moves to the new title.
        updateShown(STATE_MEMBERS);
    } else if (type == EVENT_CORPORATION_LEAVE) {
        setUp();
        // setUp selects the job market when the association is gone. The page is updated directly,
        // whether it shows or not; it exists, because mPages is filled before mTabGroup is set.
        pageOf(STATE_JOB_MARKET)->tab->updateScreen();
    } else if (type == EVENT_CORPORATION_INVESTMENT || type == EVENT_CORPORATION_INVESTMENT_LEVEL_UP) {
        updateShown(STATE_HEADQUARTER);
    } else if (type == EVENT_CORPORATION_PROMOTED_MEMBER || type == EVENT_CORPORATION_DEMOTED_MEMBER) {
        updateShown(STATE_MEMBERS);
    } else if (type == EVENT_AUCTION_START || type == EVENT_AUCTION_FINISHED || type == EVENT_PERSONALITY_TIMED_OUT ||
               type == EVENT_PERSONALITY_DELETED || type == EVENT_PERSONALITY_AUCTION_OFFER ||
               type == EVENT_PERSONALITY_AUCTION_LEADERCHANGE || type == EVENT_CHATMANAGER_UPDATE) {
        updateShown(STATE_WORKER, model);
    }
}

void Association::dispose() {
    mPages.clear();
    // The member is null before the group is killed, so updateUI and onButtonClick no longer work
    // with the pages if the kill leads back to them.
    kill(std::exchange(mTabGroup, nullptr));
    Screen::dispose();
}
