/*
 * Runs the shop window and its buy, offers and discount tabs. The constructor settles the first
 * tab, loading builds the tab group, and setActiveTab then selects the page; rows inside the shop
 * also use it to jump to another tab. The group exists only between loading and disposal, so the
 * methods that may be called outside that time check for it.
 */
#include "screens/mtx/MTX.h"

#include "enums/vestrel/EventType.h"
#include "manager/core/Core.h"
#include "manager/event/EventManager.h"
#include "manager/properties/IPropertyManager.h"
#include "screens/base/TabGroup.h"
#include "screens/mtx/MTXTabBuy.h"
#include "screens/mtx/MTXTabDiscount.h"
#include "screens/mtx/MTXTabOffers.h"
#include "system/UI/fxUI/FXButton.h"

namespace {

constexpr double SHUT_OFF_ALPHA = 0.33;
// The order must match the STATE_MTX values, which index the buttons made from this list.
constexpr const char* TAB_BUTTONS[] = {"mBtBuy", "mBtOffers", "mBtDiscount"};

} // namespace

MTX::MTX(int tabState, int subState) : mTabState(tabState), mSubState(subState) {
    const std::string worldName = core()->propertyManager()->getProperty("worldName").toString();
    // A request for the buy page in a test world is redirected to the offers, and the flag makes
    // onLoadComplete dim and disable the buy button.
    if (mTabState == STATE_MTX_BUY && isTestWorld(worldName)) {
        mTabState = STATE_MTX_OFFER;
        mBuyShutOff = true;
    }
    loadXML(sharedLayout("MTX"));
}

MTX::~MTX() = default;

bool MTX::isTestWorld(std::string_view worldName) {
    // Compares the start of the name, with case: "PTR1" matches, "ptr1" does not.
    return worldName.starts_with("PTR") || worldName.starts_with("QA");
}

bool MTX::hasDiscountEvent() const {
    const Ref<EventManager> events = core()->eventManager();
    return events && events->getEventDataByType(EventType::CHEAP_MTX_PAYMENT);
}

void MTX::onLoadComplete() {
    Screen::onLoadComplete();
    for (const char* name : TAB_BUTTONS)
        mTabButtons.push_back(require<FXButton>(name));
    mTabGroup = make<TabGroup>();
    mTabGroup->addTab(make<MTXTabBuy>(this), mTabButtons[STATE_MTX_BUY]);
    mTabGroup->addTab(make<MTXTabOffers>(this, mSubState), mTabButtons[STATE_MTX_OFFER]);
    const Ref<FXButton> discount = mTabButtons[STATE_MTX_DISCOUNT];
    // Without the event the button stays outside the group, so setActiveTab ignores requests for
    // the discount tab.
    if (hasDiscountEvent())
        mTabGroup->addTab(make<MTXTabDiscount>(this), discount);
    discount->setEnable(hasDiscountEvent());
    if (mBuyShutOff) {
        const Ref<FXButton> buy = mTabButtons[STATE_MTX_BUY];
        buy->setAlpha(SHUT_OFF_ALPHA);
        buy->setClickable(false);
        buy->setEnable(false);
    }
    // Comes last, as it needs the buttons and the filled group.
    setActiveTab(mTabState, mSubState);
}

void MTX::setActiveTab(int tabState, int extraTab) {
    if (!mTabGroup || tabState < 0 || tabState >= static_cast<int>(std::size(TAB_BUTTONS)))
        return;
    const Ref<FXButton> button = mTabButtons[tabState];
    // A button without a tab leaves the current page and mTabState unchanged.
    if (mTabGroup->indexOf(*button) < 0)
        return;
    mTabState = tabState;
    mTabGroup->selectButton(button);
    if (tabState == STATE_MTX_OFFER)
        if (const auto offers = mTabGroup->getTabByID(STATE_MTX_OFFER).as<MTXTabOffers>())
            offers->setActiveTab(extraTab);
}

void MTX::onButtonClick(FXButton& button) {
    if (mTabGroup && mTabGroup->indexOf(button) >= 0)
        mTabGroup->selectButton(&button);
    Screen::onButtonClick(button);
}

void MTX::dispose() {
    // The member is emptied before the group is killed, so a call arriving during the teardown
    // finds no group and does not touch a half-disposed one.
    kill(std::exchange(mTabGroup, nullptr));
    mTabButtons.clear();
    Screen::dispose();
}
