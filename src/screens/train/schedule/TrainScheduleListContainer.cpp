/*
 * Shows one stop of a train's schedule, either as a full-width row with rank, place and goods or,
 * in the portrait dialog, as a single icon in a chain. The constructor only stores what it is
 * given; `onCreate` builds the template instance `mConti`, on which the display methods and
 * `setLastStation` work, so they may run only between `onCreate` and `dispose`. `updateDisplay`
 * reads the schedule entry again and picks the row or the icon.
 */
#include "screens/train/schedule/TrainScheduleListContainer.h"

#include "enums/vestrel/ObjectTypes.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/train/TrainScheduleEntry.h"
#include "platform/display/Image.h"
#include "region/objects/MapObject.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"
#include "utils/Utils.h"

#include <fmt/format.h>

namespace {

/// The amount's box holds this many characters; for more it gets `AMOUNT_CHAR_COEF` pixels each.
constexpr std::size_t SLOT_AMOUNT_LENGTH = 3;
constexpr double AMOUNT_CHAR_COEF = 17;
/// The link to the next icon reaches this far under it.
constexpr double COMPACT_OVERLAP = 30;

} // namespace

// The layout is chosen once, here: a later turn of the screen does not change `mIsCompact`, which
// must keep matching the template that `onCreate` instantiates.
TrainScheduleListContainer::TrainScheduleListContainer(const Ref<FXLibrary>& library, Ref<TrainScheduleEntry> entry,
                                                       int rank, bool dialog)
    : FXButton(library), mTemplates(library), mTrainScheduleEntry(std::move(entry)), mRank(rank),
      mIsCompact(dialog && Utils::isPortraitMode()) {}

TrainScheduleListContainer::~TrainScheduleListContainer() = default;

void TrainScheduleListContainer::onCreate() {
    FXButton::onCreate();
    mConti = mTemplates->getTemplate(mIsCompact ? "tUIContainerStation01" : "tContainerTrain")->createInstance();
    mConti->setData(Value::record({{"mapObject", mTrainScheduleEntry->getMapObject()}}));
    addChild(mConti);
    if (mIsCompact)
        setWidth(mConti->width() - COMPACT_OVERLAP);
    else
        setRelativeWidth(100);
    setHeight(mConti->height());
    // Until the owner says otherwise, the stop counts as not the last, so its delete button starts
    // hidden and disabled.
    setLastStation(false);
    updateDisplay();
}

// `index` counts from 0 but the template's names from 01, so index 0 finds `mImgLoad01`.
Ref<FXElement> TrainScheduleListContainer::goodsSlot(const FXElement& holder, int index) {
    return holder.require(fmt::format("mImgLoad{:02}", index + 1));
}

// The sign of `amount` gives the direction: positive loads, negative unloads, and zero shows
// neither arrow.
void TrainScheduleListContainer::fillGoodsSlot(FXElement& slot, int good, int amount) {
    slot.setVisible(true);
    ResourceUtil::setIcon(slot.require("ImgSpriteUICircle-72.mIcon"), good);
    slot.require("IcoLoad")->setVisible(amount > 0);
    slot.require("IcoUnload")->setVisible(amount < 0);
    const std::string text = std::to_string(amount);
    slot.require("ImgDisplayAmount.mAmount")->setText(text);
    // The minus sign counts as a character: "-40" fits the box, while "-400" has four and widens
    // it to 4 * 17 = 68.
    if (text.size() > SLOT_AMOUNT_LENGTH)
        slot.require("ImgDisplayAmount")->setWidth(double(text.size()) * AMOUNT_CHAR_COEF);
}

void TrainScheduleListContainer::addFreeSlots(const FXScreen& host, FXListBox& list) {
    for (const auto& [number, text] : {std::pair("1", "IDS_SCHEDULE_SLOT_LOAD"), {"2", "IDS_SCHEDULE_SLOT_UNLOAD"}}) {
        const Ref<FXElement> slot = host.createElement("tUIContainerFreeSlotModified");
        slot->require("mTextRanking")->setText(number);
        slot->require("mTextSlot")->setText(text);
        list.add(slot);
    }
}

void TrainScheduleListContainer::updateDisplay() {
    // Counts the goods, not the places; `showIcon` replaces the number for a city.
    mStations = int(mTrainScheduleEntry->getResources().size());
    if (mIsCompact)
        return showIcon();
    showGoods();
    showPlace();
    mConti->require("mTextRanking")->setText(std::to_string(mRank));
}

void TrainScheduleListContainer::showIcon() {
    const Ref<FXElement> icon = mConti->require("mIcoStation");
    // By its kind, not its class: the tutorial's towns are no game cities.
    if (const Ref<MapObject>& place = mTrainScheduleEntry->getMapObject();
        place && place->getObjectType() == ObjectTypes::CITY) {
        // A city counts as one, however many goods are exchanged there.
        mStations = 1;
        icon->setImage("Icons/IcoCity-64");
    } else if (mStations > 0) {
        // One icon stands for the whole stop, so the last good in the container's order gives it.
        // The check above keeps `rbegin` off an empty container.
        ResourceUtil::setIcon(icon, mTrainScheduleEntry->getResources().rbegin()->first);
    }
}

void TrainScheduleListContainer::showGoods() {
    // Slots filled by an earlier update must vanish if the entry now has fewer goods.
    for (int index = 0; index < GOODS_SLOTS; ++index)
        goodsSlot(*mConti, index)->setVisible(false);
    int used = 0;
    const auto show = [&](int good, int amount) {
        // Transfers beyond the last slot are left out, since the template is asked only for
        // `GOODS_SLOTS` names.
        if (used < GOODS_SLOTS)
            fillGoodsSlot(*goodsSlot(*mConti, used++), good, amount);
    };
    for (const auto& [good, transfer] : mTrainScheduleEntry->getResources()) {
        // Equal amounts would cancel out to 0, so they take two slots: unloading 40 and loading 40
        // shows -40, then 40. Unequal ones share a slot with their difference: loading 50 and
        // unloading 20 shows 30.
        if (transfer.load == transfer.unload) {
            show(good, -transfer.unload);
            show(good, transfer.load);
        } else {
            show(good, transfer.load - transfer.unload);
        }
    }
}

// Without a place, the template's own text and picture stay; without a texture, just the picture
// does.
void TrainScheduleListContainer::showPlace() {
    const Ref<MapObject>& place = mTrainScheduleEntry->getMapObject();
    if (!place)
        return;
    mConti->require("mTextTrainName")->setText(place->getName());
    if (const Ref<Texture>& picture = place->getTexture())
        mConti->require<FXImage>("mImgFactory")->setImage(make<Image>(picture));
}

void TrainScheduleListContainer::setLastStation(bool isLast) {
    const Ref<FXElement> deleteButton = mConti->require("mBtDeleteStation");
    deleteButton->setVisible(isLast);
    deleteButton->setEnable(isLast);
    // The last icon has no next one to link to.
    if (mIsCompact)
        mConti->require("mImgRoute")->setVisible(!isLast);
}

void TrainScheduleListContainer::dispose() {
    mConti = nullptr;
    mTemplates = nullptr;
    mTrainScheduleEntry = nullptr;
    FXButton::dispose();
}
