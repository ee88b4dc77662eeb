/*
 * Builds one row of the endgame tab from a record, in one of two layouts. Before the endgame the
 * row shows a countdown or that the city does not qualify; during it, a countdown or the goods
 * delivered so far. The constructor fixes the mode and the start time, so a change in either needs
 * a new row. dispose ends the countdown, which works on a text of this row.
 */
#include "screens/scenario/ScenarioCityRankingContainer.h"

#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/properties/IPropertyManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

#include <algorithm>

namespace {

/// Between the icons of the goods received.
constexpr double GOOD_GAP = 4;

} // namespace

// The count is tested first, so 10 of 10 goods reads as complete whatever the percentage. With 3
// of 10 the text gives the percentage of the nearest open good, or says that none has begun if
// that is 0.
std::string capitalNextGoodText(int finishedGoods, int endgameGoods, int highestOpenPercent) {
    if (finishedGoods >= endgameGoods)
        return Locale::translate("IDS_ENDGAME_ALL_GOODS");
    if (highestOpenPercent > 0)
        return Locale::translate("IDS_ENDGAME_NEXT_GOOD", {Locale::percentage(highestOpenPercent)});
    return Locale::translate(finishedGoods > 0 ? "IDS_ENDGAME_NONE_BEGUN" : "IDS_ENDGAME_NOTHING_YET");
}

// With room for 5, 5 goods show 5 icons, but 8 show 4 and leave the fifth place to the count. The
// lower bound keeps a room of 0 from giving -1.
int goodIconsShown(int goods, int room) {
    return goods <= room ? goods : std::max(0, room - 1);
}

// mRecord must be initialised before mCity, which reads the ID from the member because the
// parameter has been moved from.
ScenarioCityRankingContainer::ScenarioCityRankingContainer(const FXScreen& library, EndgameAnnouncementData record)
    : mRecord(std::move(record)), mCity(core()->objectManager()->getCity(mRecord.cityID())),
      mRunning(core()->gameManager()->isEndgame()) {
    const auto game = core()->gameManager();
    // Before the endgame the record's own start time is passed over, as it dates from the answer,
    // while the remaining duration is read anew for each row. With 3500 seconds remaining and a
    // difference of 600 the countdown starts at 4100.
    mStartTime = mRunning ? std::max(0, mRecord.startTime()) : game->getRemainingDuration() + mRecord.startTimeDiff();
    const Ref<FXElement> row = library.createElement(mRunning ? "tUIContainerRunning" : "tUIContainerAnnouncement");
    addChild(row);
    setWidth(row->width());
    setHeight(row->height());
    row->require("mTextRank")->setText(Locale::number(mRecord.position() + 1));
    const CountDownFormat days{.format = CountDownFormat::FORMAT_DAYS};
    if (!mRunning) {
        const Ref<FXElement> start = row->require("mTextStart");
        // Positions count from 0, so 0 to 9 get a countdown and 10 is the first that does not
        // qualify.
        if (mRecord.position() < LEAD_CITIES_NUM)
            mCountDown = make<CountDown>(mStartTime, start, days);
        else {
            start->setText("IDS_NOT_QUALIFIED");
            if (const Ref<FXElement> clock = start->searchElementByName("mIcon"))
                clock->setVisible(false);
        }
    } else {
        // Each figure says what it counts: the goods received in full, each by its own icon under the city's name,
        // and how far the nearest of the others is.
        const Ref<FXElement> delivered = row->require("mTextDelivered");
        const Ref<FXElement> below = row->require("mTextBelow");
        if (mStartTime <= 0) {
            const int wares = core()->propertyManager()->getConstProperty("count_wares_endgame").toInt();
            delivered->setLiteralText(Locale::translate(
                "IDS_ENDGAME_GOODS_DONE", {Locale::number(mRecord.finishedResources()), Locale::number(wares)}));
            below->setLiteralText(capitalNextGoodText(mRecord.finishedResources(), wares, mRecord.highestAmount()));
            showFinishedGoods(library, *row->require("mGoodsDone"));
        } else {
            mCountDown = make<CountDown>(mStartTime, delivered, days);
            below->setText("IDS_ENDGAME_CAPITAL_IN");
        }
    }
    row->require("mTextCity")->setText(mCity ? mCity->getName() : "");
    if (mCity)
        row->require("mImgLevel")->require("mLabel")->setText(Locale::number(mCity->level()));
}

void ScenarioCityRankingContainer::showFinishedGoods(const FXScreen& library, FXElement& strip) const {
    const auto& goods = mRecord.finishedGoods();
    if (goods.empty())
        return;
    const double step = library.createElement("tMarkerGood")->width() + GOOD_GAP;
    // A row of n icons has n - 1 gaps, so one gap is added to the width: a strip of 116 with icons
    // of 20 gives 120 / 24 = 5. Eight goods then put icons at 0, 24, 48 and 72 and "+4" at 96.
    const int room = static_cast<int>((strip.width() + GOOD_GAP) / step);
    const int shown = goodIconsShown(static_cast<int>(goods.size()), room);
    for (int index = 0; index < shown; ++index) {
        const Ref<FXElement> marker = library.createElement("tMarkerGood");
        ResourceUtil::setIcon(marker->require("mIcon"), goods[static_cast<size_t>(index)]);
        marker->setX(index * step);
        strip.addChild(marker);
    }
    if (const int others = static_cast<int>(goods.size()) - shown; others > 0) {
        const Ref<FXElement> more = library.createElement("tMarkerMoreGoods");
        more->setLiteralText("+" + Locale::number(others));
        more->setX(shown * step);
        strip.addChild(more);
    }
}

void ScenarioCityRankingContainer::dispose() {
    mCountDown = kill(mCountDown);
    mCity = nullptr;
    FXElement::dispose();
}
