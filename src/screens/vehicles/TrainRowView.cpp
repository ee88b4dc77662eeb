/*
 * Builds one row from the host's template and writes ready-made values into it. The constructor
 * looks up the parts once, and the setters then write straight to those references. The two badges
 * keep their state between calls: hideBadges() clears both, and showSign() or showGood() turns one
 * on again, so a caller that refills a row hides them first.
 */
#include "screens/vehicles/TrainRowView.h"

#include "manager/icons/ResourceUtil.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXScreen.h"

#include <algorithm>

namespace {

/// The width of an amount badge for each character of its text, and the least that holds a single figure.
constexpr int CHAR_COEF = 16;
// With 16 for each character, "12" would come to 32 and is raised to 40, while "120" gets 48.
constexpr int MIN_AMOUNT_WIDTH = 40;

} // namespace

// The row itself is a bare element, so it takes over the template's size. The container has to be
// added before the lookups, because they search the row's own children.
TrainRowView::TrainRowView(const FXScreen& host, const Value& data) : FXElement(host.getLocalLibrary()) {
    const Ref<FXElement> container = host.createElement(TEMPLATE);
    setProperty(PROPERTY_WIDTH, container->getProperty(PROPERTY_WIDTH));
    setProperty(PROPERTY_HEIGHT, container->getProperty(PROPERTY_HEIGHT));
    container->setData(data);
    addChild(container);
    mConditionBar = require("mBarTrainCondition");
    mName = require("mTextTrainName");
    mPicture = require("mImgTrain");
    mProfit = require("mTextProfit");
    mProfitLabel = require("mTextProfitLabel");
    mFirstBadge = findBadge(*this, "mImgLoad01");
    mSecondBadge = findBadge(*this, "mImgLoad02");
}

TrainRowView::~TrainRowView() = default;

TrainRowView::Badge TrainRowView::findBadge(const FXElement& row, std::string_view name) {
    const Ref<FXElement> root = row.require(name);
    const Ref<FXElement> amountBox = root->require("ImgDisplayAmount");
    return {.root = root,
            .circle = root->require("ImgSpriteUICircle-72"),
            .icon = root->require("mIcon"),
            .amountBox = amountBox,
            .amount = amountBox->require("mAmount")};
}

void TrainRowView::showName(const std::string& name) {
    mName->setLiteralText(name);
}

void TrainRowView::showCondition(int condition, std::string_view bar) {
    if (!bar.empty())
        mConditionBar->require("mBar")->setImage(bar);
    mConditionBar->setProgress(condition);
}

void TrainRowView::showPicture(const std::string& icon) {
    mPicture->setImage(icon);
}

void TrainRowView::showFigure(const std::string& text) {
    mProfit->setText(text);
}

void TrainRowView::hideBadges() {
    mFirstBadge.root->setVisible(false);
    mSecondBadge.root->setVisible(false);
}

// Touches the first badge only. A good shown earlier in the second one stays until hideBadges() is
// called.
void TrainRowView::showSign(std::string_view circle, std::string_view icon) {
    mFirstBadge.root->setVisible(true);
    mFirstBadge.circle->setImage(circle);
    mFirstBadge.icon->setImage(icon);
    mFirstBadge.amountBox->setVisible(false);
}

// Sets the circle and the amount box each time, because showSign() may have left another circle
// and a hidden box in the same badge.
void TrainRowView::showGood(BadgeSlot slot, int good, const std::string& amount) {
    const Badge& shown = badge(slot);
    shown.root->setVisible(true);
    shown.circle->setImage(PLAIN_CIRCLE);
    ResourceUtil::setIcon(shown.icon, good);
    shown.amountBox->setVisible(true);
    shown.amountBox->setWidth(std::max(MIN_AMOUNT_WIDTH, CHAR_COEF * int(amount.size())));
    shown.amount->setText(amount);
}

void TrainRowView::onCenter(const Callback<>& center) {
    mOnCenter = center;
    // Where trains are chosen, the row has a check box instead.
    if (const Ref<FXElement> button = searchElementByName("mBtCenter"))
        registerEventListener(button, FXButton::BUTTON_UP, {this, [this] { mOnCenter(); }});
}

// The setters use these references unchecked, so none of them may be called after this.
void TrainRowView::dispose() {
    mOnCenter = {};
    mConditionBar = mName = mPicture = mProfit = mProfitLabel = nullptr;
    mFirstBadge = mSecondBadge = {};
    FXElement::dispose();
}
