/*
 * Draws a scrollable page of technologies from the state that mSource supplies, and turns taps on
 * it into actions. The items are found by their names in the layout, which carry a type and an ID;
 * updateTechScreen takes these apart and passes them to showItem. Buttons carry their action as
 * data, written by setAction and read back in onButtonClick. All scrolling goes through scrollBy,
 * which keeps the page within its limits and the background in place.
 */
#include "screens/train/research/TechScreenBase.h"

#include "manager/properties/IPropertyManager.h"
#include "screens/base/Popup.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/TextureCache.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr std::string_view ITEM_PREFIX = "mTech";
constexpr int WHITE = 0xFFFFFF;
constexpr int WHEEL_STEP = 30;
constexpr double DRAG_FACTOR = 1.5;
/// In design pixels, between what hangs over the page and its first item.
constexpr double ITEMS_GAP = 16;

Value pictured(const char* image) {
    return Value::record({{"image", image}});
}

Value greenBoxWithWhite(std::initializer_list<const char*> parts) {
    Value properties = Value::record({{"mImgBox", pictured("SpriteUIBoxGreen")}});
    for (const char* part : parts)
        properties.set(part, Value::record({{"color", WHITE}}));
    return properties;
}

} // namespace

// The order of the checks counts. A tech that is not allowed gets "Amount" whatever its points.
// Otherwise, with a max of 5, 0 points give "Red", 3 give "Yellow" and 5 give "Green"; a max of 0
// gives "Green" as well.
const char* TechState::indicator() const {
    if (!allowed)
        return "Amount";
    if (invested >= max)
        return "Green";
    return invested == 0 ? "Red" : "Yellow";
}

void TechScreenBase::onLoadComplete() {
    // Has to be set before updateTechScreen, which does nothing without it, and before
    // loadBackground, since scrollBy takes an existing background as the sign that the group is
    // there too.
    mGroupTechTree = require("mGroupTechTree");
    mAdvice = mGroupTechTree->searchElementByName("mTextAdvice");
    registerEventListener(FXUI::getInstance(), FXUI::MOVE_EVENT, {this, &TechScreenBase::onDrag});
    loadBackground();
    updateTechScreen();
    Screen::onLoadComplete();
}

void TechScreenBase::loadBackground() {
    mBackground = make<FXImage>(getLocalLibrary(), "Shapes/Empty");
    mBackground->setAlpha(0);
    mBackground->setRelativeWidth(100);
    mBackground->setRelativeHeight(100);
    const std::string path = backgroundFile(mSource.appURL());
    // The background joins the page only once its picture is loaded, at index 0 and so behind the
    // items.
    mBackground->setPng(path, {this, [this, path] {
                                   TextureCache::keep(path);
                                   addChildAt(mBackground, 0);
                               }});
}

std::string TechScreenBase::backgroundFile(const std::string& appURL) {
    return appURL + (isPortrait() ? "images/ImgBackgroundResearch.atf" : "images/ImgBackgroundResearchMOB.atf");
}

void TechScreenBase::dispose() {
    // Killed separately, because the background is not a child of the page until its picture has
    // loaded. scrollBy also stops working once this is null.
    mBackground = kill(mBackground);
    Screen::dispose();
}

// The items

Value TechScreenBase::upgradeRow(const IPropertyManager& properties, int techID) {
    // An unknown ID yields an empty Value, not an error.
    const Value table = properties.getProperty("const_train_upgrades");
    for (const Value& row : table.items()) {
        if (row["ID"].toInt() == techID)
            return row;
    }
    return {};
}

void TechScreenBase::updateTechScreen() {
    if (!mGroupTechTree)
        return;
    for (const Ref<FXElement>& item : mGroupTechTree->getChildren()) {
        // For example, mTechUpgrade_12 has its separator at 12, which gives the type "Upgrade" and
        // the ID 12. Children without the prefix or an underscore, such as mTextAdvice, are left
        // alone.
        const std::string name(item->name());
        const std::size_t separator = name.find('_');
        if (!name.starts_with(ITEM_PREFIX) || separator == std::string::npos)
            continue;
        showItem(*item, name.substr(ITEM_PREFIX.size(), separator - ITEM_PREFIX.size()),
                 mSource.techState(Value(name.substr(separator + 1)).toInt(), isOverview()));
    }
}

Value TechScreenBase::researchedContainerProperties() {
    Value properties = greenBoxWithWhite({"mIcoPower", "mIcoReliability", "mIcoAcceleration", "mIcoMaxSpeed",
                                          "mIcoCosts", "mTextPower", "mTextReliability", "mTextMaxSpeed",
                                          "mTextAcceleration", "mTextMaxCosts", "mLabel"});
    // The dots in the key lead to a nested element, here the four dividers inside mBtSpend.
    for (const char* number : {"00", "01", "02", "03"})
        properties.set(fmt::format("mBtSpend.mGroupImages.mImgDivider{}", number), pictured("SpriteUIInvertedDivider"));
    properties.set("mImgSkillPoints", pictured("SpriteUIIndicatorAmount"));
    return properties;
}

Value TechScreenBase::researchedUpgradeProperties() {
    return greenBoxWithWhite({"mIcoProperty", "mTextProperty", "mLabel"});
}

void TechScreenBase::setAction(FXElement& button, std::string_view type, int techID) {
    button.setData(Value::record({{"type", type}, {"value", techID}}));
}

// A closed button also loses its data, so that an action from an earlier state cannot linger on
// it.
void TechScreenBase::offerSpending(FXElement& button, std::string_view type, int techID, bool isOpen) {
    button.setClickable(isOpen);
    if (isOpen)
        setAction(button, type, techID);
    else
        button.setData({});
}

void TechScreenBase::explainLock(FXElement& button, const TechState& tech) {
    // A locked card answers a tap with why it is locked, as a player tries it first.
    if (!tech.isLocked())
        return;
    // This undoes what offerSpending does to a closed button, so on the same button it has to come
    // second.
    button.setClickable(true);
    setAction(button, LOCKED_ACTION, tech.id);
}

// Engine 7 shows the picture Trains/7 and the text IDS_TECH_NAME_7. The label is optional, the
// icon is not. The link works for locked engines too.
void TechScreenBase::showEngineLink(FXElement& item, const TechState& engine) {
    item.require("mIcon")->setImage("Trains/" + std::to_string(engine.id));
    if (const Ref<FXElement> label = item.searchElementByName("mLabel"))
        label->setText("IDS_TECH_NAME_" + std::to_string(engine.id));
    showPart(item, "mImgLocked", engine.isLocked());
    setAction(item, "goto", engine.id);
}

// With 3 of 5 points the label reads 3/5, and the family "SpriteUIIndicator" leads to the picture
// SpriteUIIndicatorYellow.
void TechScreenBase::showPoints(FXElement& item, const TechState& tech, std::string_view indicatorFamily) {
    item.require("mLabel")->setText(fmt::format("{}/{}", tech.invested, tech.max));
    item.require("mImgSkillPoints")->setImage(fmt::format("{}{}", indicatorFamily, tech.indicator()));
    showPart(item, "mImgLocked", tech.isLocked());
}

void TechScreenBase::showPart(FXElement& item, std::string_view name, bool shown) {
    if (const Ref<FXElement> part = item.searchElementByName(name))
        part->setVisible(shown);
}

void TechScreenBase::onButtonClick(FXButton& button) {
    // The source hears of every tap first. If that closes the page, the button's action is
    // dropped.
    mSource.onPageTap(button);
    if (isClosing())
        return;
    // A copy, as the action may end this page.
    const Value action = button.data();
    if (action["type"] == LOCKED_ACTION)
        Popup::showPopup("IDS_RESEARCH_LOCKED");
    else if (action.has("type"))
        onAction(action);
}

// Scrolling

void TechScreenBase::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    // Gives the first move of a drag its starting point; without it the page would jump by the
    // distance from the previous touch.
    mLastTouchY = pointer.globalY;
    Screen::onDescendantMouseDown(element, pointer);
}

void TechScreenBase::keepItemsBelow(std::optional<double> coveredBottom) {
    if (!mGroupTechTree)
        return;
    double drop = 0;
    if (coveredBottom) {
        std::optional<double> firstTop;
        for (const Ref<FXElement>& item : mGroupTechTree->getChildren()) {
            // The advice is left out because it is held in place below and does not drop with the
            // items.
            if (item != mAdvice && item->visible())
                firstTop = std::min(firstTop.value_or(item->y()), item->y());
        }
        const double restY = mGroupTechTree->y() - mItemsDrop;
        // Measured from the resting position, so repeated calls do not add up. With a covered
        // bottom of 200, a rest of 100, a first item at 50 and a scale of 1, the drop is 200 + 16
        // - 100 - 50 = 66, which puts that item at 216.
        if (firstTop)
            drop = std::max(0.0, *coveredBottom + ITEMS_GAP - restY - *firstTop * mGroupTechTree->scaleY());
    }
    if (drop == mItemsDrop)
        return;
    mGroupTechTree->setY(mGroupTechTree->y() - mItemsDrop + drop);
    // The advice is a child of the group, so it is shifted the opposite way to stay where it was.
    // Its position is in the group's own units: at a scale of 2, a drop of 16 moves it by -8.
    if (mAdvice && mGroupTechTree->scaleY() > 0)
        mAdvice->setY(mAdvice->y() + (mItemsDrop - drop) / mGroupTechTree->scaleY());
    mItemsDrop = drop;
    // The group now ends elsewhere, so the scroll position is checked against the new limits.
    scrollBy(0);
}

void TechScreenBase::onDrag(Event& event) {
    // Moves are reported by FXUI, not by this page, so those without a press are ignored.
    if (!mMouseDown)
        return;
    const double touchY = event.getParam()["y"].toDouble();
    // A move from 100 to 110 at a scale of 2 scrolls by 1.5 * 10 / 2 = 7.5, cut to 7. The exchange
    // stores the new position for the next move.
    scrollBy(int(DRAG_FACTOR * (touchY - std::exchange(mLastTouchY, touchY)) / getAbsoluteScaleY()));
}

void TechScreenBase::onDescendantMouseWheel(FXElement&, const FXPointer&, int delta) {
    scrollBy(WHEEL_STEP * delta);
}

void TechScreenBase::onResize() {
    Screen::onResize();
    scrollBy(0);
}

void TechScreenBase::scrollBy(int distance) {
    if (!parent() || !mBackground)
        return;
    const double bottom = mGroupTechTree->y() + mGroupTechTree->height() * mGroupTechTree->scaleY();
    // With a parent height of 600 and a bottom at 900, y stays between -300 and 0. If the content
    // ends at 500, the inner min makes the lower limit 0 instead of 100, so the page stays put and
    // clamp gets its limits in the right order.
    setY(std::clamp(y() + distance, std::min(0.0, parent()->rawHeight() - bottom), 0.0));
    // Moves the background against the page, so that it appears to stand still.
    mBackground->setY(-y());
}
