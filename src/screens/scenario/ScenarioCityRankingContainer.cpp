#include "screens/scenario/ScenarioCityRankingContainer.h"

#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/properties/IPropertyManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

ScenarioCityRankingContainer::ScenarioCityRankingContainer(const FXScreen& library, EndgameAnnouncementData record)
    : mRecord(std::move(record)), mCity(core()->objectManager()->getCity(mRecord.cityID())),
      mRunning(core()->gameManager()->isEndgame()) {
    const auto game = core()->gameManager();
    mStartTime = mRunning ? std::max(0, mRecord.startTime()) : game->getRemainingDuration() + mRecord.startTimeDiff();
    const Ref<FXElement> row = library.createElement(mRunning ? "tUIContainerRunning" : "tUIContainerAnnouncement");
    addChild(row);
    setWidth(row->width());
    setHeight(row->height());
    row->require("mTextRank")->setText(Locale::number(mRecord.position() + 1));
    const CountDownFormat days{.format = CountDownFormat::FORMAT_DAYS};
    if (!mRunning) {
        const Ref<FXElement> start = row->require("mTextStart");
        if (mRecord.position() < LEAD_CITIES_NUM)
            mCountDown = make<CountDown>(mStartTime, start, days);
        else {
            start->setText("IDS_NOT_QUALIFIED");
            if (const Ref<FXElement> clock = start->searchElementByName("mIcon"))
                clock->setVisible(false);
        }
    } else {
        const Ref<FXElement> delivered = row->require("mTextDelivered");
        if (mStartTime <= 0) {
            const int wares = core()->propertyManager()->getConstProperty("count_wares_endgame").toInt();
            delivered->setText(std::to_string(mRecord.finishedResources()) + "/" + std::to_string(wares) + " (" +
                               Locale::percentage(mRecord.highestAmount()) + ")");
        } else {
            mCountDown = make<CountDown>(mStartTime, delivered, days);
        }
    }
    row->require("mTextCity")->setText(mCity ? mCity->getName() : "");
    if (mCity)
        row->require("mImgLevel")->require("mLabel")->setText(Locale::number(mCity->level()));
}

void ScenarioCityRankingContainer::dispose() {
    mCountDown = kill(mCountDown);
    mCity = nullptr;
    FXElement::dispose();
}
