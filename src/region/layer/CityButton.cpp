/*
 * Shows one city as a centred name with a row or two of marks above it, each an icon in a ring
 * that fills with the stock. City events and the layer call `updateMarks`, which refreshes the
 * marks in place while their number fits and otherwise has `buildMarks` make them anew. The
 * constructor makes the name alone, so marks appear with the first update that finds city data.
 * Positions are kept divided by the interface's scale, because the layer multiplies by it.
 */
#include "region/layer/CityButton.h"

#include "base/Numbers.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/city/BarColorUtils.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/icons/IconUtils.h"
#include "manager/icons/ResourceUtil.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "region/objects/City.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/graphics3D/PieChart.h"

namespace {

/// Twice the stage pixels, as a button is drawn at half its size.
constexpr double MARK_SIZE = 128;
constexpr int MARK_GAP = 16;
constexpr int MARKS_PER_ROW = 6;
/// In mark sizes above the name.
constexpr double UPPER_ROW_HEIGHT = 2.25;
constexpr int MAX_COLORED_RINGS = 5;
constexpr double RING_INNER_RADIUS = 0.8;
constexpr double SCHEDULE_LIFT = 0.4;

} // namespace

CityButton::CityButton(Ref<City> city, Point position, double uiScale, bool showsGoods)
    : mCity(std::move(city)), mUIScale(uiScale), mRestingY(position.y / uiScale), mShowsGoods(showsGoods) {
    // `CityIconsLayer::updateConnections` looks the city up in the track network by this name.
    setName(mCity->getID());
    setPosition(position.x / uiScale, mRestingY);
    setVisible(mCity->visible());

    const auto style = LibraryManager::getInstance()->getTemplate("tUICityName")->require<FXText>("mTextName");
    mLabel = style->createLabel(mCity->getName(), 2 * style->textSize(), 0xFFFFFF);
    // The pivot at half the width centres the name on the city's position.
    mLabel->setPivot(mLabel->width() / 2, 0);
    mLabel->setScale(1 / mUIScale);
    addChild(mLabel);

    mCity->addEventListener(City::CITY_LEVEL_UPDATED, {this, &CityButton::updateMarks});
    mCity->addEventListener(City::CITY_DATA_UPDATED, {this, &CityButton::updateMarks});
    mCity->addEventListener(City::MAP_OBJECT_SHOWN, {this, &CityButton::onCityShown});
    mCity->addEventListener(City::MAP_OBJECT_HIDDEN, {this, &CityButton::onCityHidden});
}

// The flag changes just the place of the passengers, never the number of goods, so `updateMarks`
// and `buildMarks` agree on the count. A metropolis ignores the flag, and gives an empty list when
// it has no entry in the capitals' data.
std::vector<int> CityButton::neededGoods(bool passengersFirst) const {
    if (mCity->isMetropolis()) {
        const auto& capitals = core()->gameManager()->capitalsData();
        const auto capital = capitals.find(mCity->getID());
        return capital == capitals.end() ? std::vector<int>() : capital->second.resourcesRequiredForNextStage;
    }
    std::vector<int> goods = mCity->getRequiredResources();
    if (mCity->level() >= City::PASSENGER_LEVEL)
        goods.insert(passengersFirst ? goods.begin() : goods.end(), ResourceIDs::PASSENGERS);
    return goods;
}

void CityButton::updateMarks() {
    if (!mCity->data())
        return;
    const std::vector<int> goods = neededGoods(false);
    // Equal sizes also guarantee that the iterator below stays within `mMarks`.
    if (goods.size() != mMarks.size())
        return buildMarks();
    // Runs from the last mark to the first, with the passengers at the end of `goods`. They so
    // reach the first mark, at the far right, which is where `buildMarks` puts them too.
    auto mark = mMarks.rbegin();
    for (const int good : goods) {
        mark->good = good;
        mark->icon->setTexture(LibraryManager::getInstance()->getAsset(
            IconUtils::getIconName(good, IconUtils::GROUP_RESOURCE, IconUtils::SIZE_SMALL)));
        updateRing(*mark++, int(goods.size()));
    }
}

void CityButton::buildMarks() {
    // Background and sprite are separate children of the button, so both need disposing; icon and
    // ring sit inside the sprite.
    for (const Mark& mark : std::exchange(mMarks, {})) {
        mark.background->dispose();
        mark.sprite->dispose();
    }
    const std::vector<int> goods = neededGoods(true);
    const int count = int(goods.size());
    const int size = toInt32(MARK_SIZE / mUIScale);
    // The right edge from which the columns step leftwards. With an interface scale of 1 and three
    // goods, `size` is 128 and the edge 144 * 3 / 2 = 216, so the marks start at 72, -72 and -216.
    const int right =
        count > MARKS_PER_ROW ? toInt32((size + MARK_GAP / mUIScale) * count / 4) : (size + MARK_GAP) * count / 2;
    for (int index = 0; index < count; ++index) {
        // The seventh good, index 6, begins the upper row, again at column 0 on the right.
        const bool isUpper = index >= MARKS_PER_ROW;
        const int column = isUpper ? index - MARKS_PER_ROW : index;
        addMark(goods[index],
                {double(right - (column + 1) * (size + MARK_GAP)), -size * (isUpper ? UPPER_ROW_HEIGHT : 1)}, size);
        updateRing(mMarks.back(), count);
    }
}

void CityButton::addMark(int good, Point position, int size) {
    const auto libraries = LibraryManager::getInstance();
    const Mark mark{.good = good,
                    .background = make<Image>(libraries->getAsset("SpriteUICircle-72")),
                    .sprite = make<DisplayContainer>(),
                    .icon = make<Image>(libraries->getAsset(ResourceUtil::getIconName(good))),
                    .ring = make<PieChart>()};
    mark.background->setSize(size, size);
    mark.background->setPosition(position.x, position.y);
    mark.background->setVisible(mShowsGoods);
    // Index 0 puts the circle behind the name and the sprites, whatever order the marks are added
    // in.
    addChildAt(mark.background, 0);

    // An icon two thirds of the mark wide leaves one sixth on either side, which centres it.
    mark.icon->setSize(size / 1.5, size / 1.5);
    mark.icon->setPosition(size / 6.0, size / 6.0);
    mark.ring->setWidth(size / 2.0 * mUIScale);
    mark.ring->setInnerRadiusRatio(RING_INNER_RADIUS);
    mark.ring->setProgress(0);
    mark.sprite->addChild(mark.icon);
    mark.sprite->addChild(mark.ring);
    mark.sprite->setPosition(position.x, position.y);
    // Marks can be built long after `setGoodsVisible` was called, so they take the remembered
    // state.
    mark.sprite->setVisible(mShowsGoods);
    addChild(mark.sprite);
    mMarks.push_back(mark);
}

void CityButton::updateRing(const Mark& mark, int markCount) const {
    const Value storage = mCity->getResourceData(mark.good);
    const double amount = storage["Amount"].toDouble();
    const double limit = storage["Limit"].toDouble();
    // A good without a positive limit shows an empty ring instead of dividing by zero. An amount
    // of 30 with a limit of 120 gives 0.25.
    mark.ring->setProgress(limit > 0 ? amount / limit : 0);
    // With six or more marks the rings are left in the colour they were made with. A changed
    // number of goods builds new rings, so none keeps a colour from a time with fewer marks.
    if (markCount > MAX_COLORED_RINGS)
        return;
    mark.ring->setColor(mark.good == ResourceIDs::PASSENGERS
                            ? BarColorUtils::getPassengerResourceColor(amount, limit)
                            : BarColorUtils::getResourceColor(toInt32(amount), storage["ConsumptionAmount"].toDouble(),
                                                              BarColorUtils::growthLevel(limit)));
}

void CityButton::setGoodsVisible(bool visible) {
    mShowsGoods = visible;
    for (const Mark& mark : mMarks) {
        mark.background->setVisible(visible);
        mark.sprite->setVisible(visible);
    }
    // Without the marks the name moves up by its own height into the space they leave.
    mLabel->setY(visible ? 0 : -mLabel->height());
}

void CityButton::setTitleVisible(bool visible) {
    mLabel->setVisible(visible);
}

Rect CityButton::shownBounds() const {
    Rect shown;
    if (!visible())
        return shown;
    // Hidden parts add nothing, so a button with neither name nor goods showing yields an empty
    // area. The button's own transform takes the bounds into the layer's coordinates.
    for (const Ref<DisplayObject>& part : children()) {
        if (part->visible())
            shown = shown.united(transform().apply(part->bounds()));
    }
    return shown;
}

void CityButton::setLifted(bool lifted) {
    // Starts from the resting place and not from the current y, so lifting twice does not raise
    // the button further.
    setY(mRestingY - (lifted ? SCHEDULE_LIFT * height() / scaleX() : 0));
}

// Compares with the icons alone: a hit on a mark's circle or ring gives 0, as does a part of
// another button.
int CityButton::goodOf(const Ref<DisplayObject>& part) const {
    for (const Mark& mark : mMarks) {
        if (part == mark.icon)
            return mark.good;
    }
    return 0;
}

void CityButton::dispose() {
    // The listeners point at this button and have to go while the city is still referenced. The
    // check lets a second call pass.
    if (mCity)
        mCity->removeEventListenersOf(this);
    mCity = nullptr;
    mLabel = nullptr;
    mMarks.clear();
    DisplayContainer::dispose();
}
