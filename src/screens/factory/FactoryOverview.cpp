/*
 * Fills a factory's goods tab: picture, level, figures, required goods, chaining and the
 * association with the majority. After the layout has loaded, event counters come from data at
 * hand, while the server is asked for the carriers' ranking and, except for a village, the
 * details. fill() first gives the details to the factory and then spreads them over the page,
 * partly by reading them back from the factory. It also starts a countdown that asks for the
 * details again when it ends, so the page renews itself.
 */
#include "screens/factory/FactoryOverview.h"

#include "manager/city/ChainingData.h"
#include "manager/city/DeliveryData.h"
#include "manager/core/Core.h"
#include "manager/event/EventManager.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "platform/display/Image.h"
#include "region/Region2D.h"
#include "region/objects/Factory.h"
#include "screens/city/CityGoodsContainer.h"
#include "screens/events/EventList.h"
#include "screens/factory/FactoryTransports.h"
#include "screens/factory/MajorityLine.h"
#include "screens/factory/WaitingTimeCalculator.h"
#include "screens/factory/WaitingTimeDetails.h"
#include "screens/overlay/ScreenLoader.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

#include <algorithm>

namespace {

constexpr int RANKED_CARRIERS = 100;
/// How soon an overdue calculation is asked for again.
constexpr int OVERDUE_RETRY_SECONDS = 5;

} // namespace

FactoryOverview::FactoryOverview(const Ref<Factory>& factory) : mFactory(factory) {
    loadXML(sharedLayout("FactoryDetailsTabGoods"));
}

FactoryOverview::~FactoryOverview() = default;

void FactoryOverview::onLoadComplete() {
    Screen::onLoadComplete();
    // Kept, as a city's title is, so that the next factory opens without decoding it again.
    const std::string title = core()->appURL() + "images/ImgTitleFactory00.atf";
    require<FXImage>("mImgTitle")->setPng(title, {this, [title] { TextureCache::keep(title); }});
    const auto goods = require<FXListBox>("mLbRequiredGoods");
    goods->setAllowSelection(true);
    goods->setAllowSameSelection(true);
    showEventCounters();
    serverCall("Statistics", "getTransportList",
               {mFactory->getID(), mFactory->getType(), static_cast<int>(CityTransports::OUTGOING), 0, RANKED_CARRIERS},
               {this, &FactoryOverview::onTransportList});
    // A village asks for no details, so fill() does not run for it. The first request goes through
    // a ScreenLoader; the renewals in requestDetails() make the same call directly.
    if (!mFactory->isVillage()) {
        registerChild(make<ScreenLoader>())
            ->screenLoaderRequest("Location", "getFactoryDetails", {mFactory->getID(), 0},
                                  {this, &FactoryOverview::fill});
    }
}

void FactoryOverview::showEventCounters() {
    const auto events = core()->eventManager();
    if (!events)
        return;
    std::vector<Ref<ContainerEvent>> counters;
    for (const Ref<EventDataEvent>& event : events->getEvents()) {
        const int type = event->getType();
        const bool announced = event->getStatus() != EventDataEvent::STATUS_DELAY;
        // The factory's type is also the ID of the good it makes, so it can be compared with the
        // event's resource. Overtime and strikes for other goods, and those still in delay, get no
        // counter.
        if ((type == EventType::OVERTIME || type == EventType::STRIKE) && announced &&
            event->getResource() == mFactory->getType())
            counters.push_back(make<ContainerEvent>(event, EventList::TYPE_EVENT));
    }
    ContainerEvent::stackIn(*require("mCounter"), counters);
}

void FactoryOverview::onTransportList(const DataObject& answer) {
    if (!answer.value)
        return;
    // The player's position can be judged only against the length of the list, hence the second
    // call from within the first answer. Positions count from 0: with 40 carriers listed, position
    // 39 shows as rank 40, while 40 or a negative one hides the badge.
    const auto showRank = [this, listed = static_cast<int>(answer.value.size())](const DataObject& own) {
        const int position = own.value.toInt();
        const auto badge = require("mBtTransportRanking.mImgRank");
        badge->setVisible(position >= 0 && position < listed);
        badge->require("mTextRank")->setText(std::to_string(position + 1));
    };
    serverCall("Statistics", "getTransportListPlayerPosition",
               {mFactory->getID(), mFactory->getType(), static_cast<int>(CityTransports::OUTGOING),
                core()->profileManager()->getUserID()},
               {this, showRank});
}

void FactoryOverview::requestDetails() {
    serverCall("Location", "getFactoryDetails", {mFactory->getID(), 0}, {this, &FactoryOverview::fill});
}

void FactoryOverview::fill(const DataObject& answer) {
    // Must come first: the texture, level, capacity, workload, growth and chaining used below are
    // read from the factory, and would otherwise be those of the previous answer.
    mFactory->onUpdateData(answer);
    if (const auto& texture = mFactory->getTexture())
        require<FXImage>("mImgFactory")->setImage(make<Image>(texture));
    ResourceUtil::setIcon(require("mIcoGood"), mFactory->getType());
    require("mImgLevel.mLabel")->setText(std::to_string(mFactory->getLevel()));

    const Value& details = answer.value;
    updateMajorityCorporation(details["InvestInfo"]["MajorityCorporation"].toString());
    // Bars would otherwise keep their earlier progress. The countdown, goods and tokens depend on
    // the details and are left as they are.
    if (!details) {
        for (const char* bar : {"mBarOccupancy", "mBarShares", "mBarIndustryGrowth"})
            require(bar)->setProgress(0);
        return;
    }
    startCountdown(details["WorkloadInfo"]["LastUpdate"].toInt());
    showGoods(details["StoragesInfo"]["Storages"]);
    showFigures(details);
    showTokens(details["StoragesInfo"]["InstantLoadingTokens"].toInt());
}

void FactoryOverview::startCountdown(int lastUpdate) {
    // With a latency of 600 and a lastUpdate of -200, 400 seconds are left. With -700 the sum is
    // -100, so the calculation is overdue and the timer runs for 5 seconds instead.
    const int left = core()->propertyManager()->getConstProperty("factory_calculate_next_latency").toInt() + lastUpdate;
    // Two countdowns at once would both write to the same text and both ask for the details.
    kill(mCounter);
    mCounter = make<CountDown>(left > 0 ? left : OVERDUE_RETRY_SECONDS, require("mTextTimer"));
    mCounter->addEventListener(CountDown::FINISHED_EVENT, {this, &FactoryOverview::requestDetails});
}

void FactoryOverview::showFigures(const Value& details) {
    // Zero where nobody has invested, which the shares below must not divide by. Otherwise 250 of
    // 1000 gives 100 * 250 / 1000 = 25 percent.
    const double total = details["InvestInfo"]["TotalInvest"].toDouble();
    showFigures(*this, {.capacity = double(mFactory->getCapacity()),
                        .occupancy = mFactory->getWorkloadPercent(),
                        .shares = total > 0 ? 100 * details["InvestInfo"]["PlayerInvest"].toDouble() / total : 0,
                        .growth = mFactory->getGrowthPercent(),
                        .waitingTime = WaitingTimeCalculator(details["StoragesInfo"]["WaitTime"]).getFinalTime()});
}

// Works on the given page and figures alone, without reading the factory, so the caller has to
// work the values out first. The three bars take percentages, and bar and label get the same
// number.
void FactoryOverview::showFigures(FXElement& page, const Figures& figures) {
    page.require("mTextCapacity")->setText(Locale::number(figures.capacity) + " t/h");
    for (const auto& [name, percent] : {std::pair{"mBarOccupancy", figures.occupancy},
                                        {"mBarShares", figures.shares},
                                        {"mBarIndustryGrowth", figures.growth}}) {
        page.require(name)->setProgress(percent);
        page.require(name)->setText(Locale::percentage(percent));
    }
    page.require("mImgClockCurrent")->getChildByName("mLabel")->setText(figures.waitingTime);
}

void FactoryOverview::showGoods(const Value& storages) {
    const auto goods = require<FXListBox>("mLbRequiredGoods");
    // Each answer with details comes through here, so without clearing both lists a renewal would
    // add the same goods a second time.
    goods->clearData();
    require<FXListBox>("mLbChaining")->clearData();
    const Ref<ChainingData> chaining = mFactory->getChainingData();
    // The factory's own product leads the chaining list as the outgoing good. The loop skips it
    // among the storages, since it is made here and not required, and it would otherwise appear
    // twice.
    if (chaining)
        addChainingRow(*chaining, mFactory->getType(), false);
    for (const Value& storage : storages.items()) {
        const int good = storage["ResourceId"].toInt();
        if (good == mFactory->getType())
            continue;
        goods->addRow(make<CityGoodsContainer>(getLocalLibrary(), storage, mFactory->getPosition(), false, chaining));
        if (chaining)
            addChainingRow(*chaining, good, true);
    }

    showSection(*this, "mTextRequiredGoods", "mTextHint", "mLbRequiredGoods", goods->getNumRows() > 0);
    showSection(*this, "mTextChaining", "mTextHintChaining", "mLbChaining", static_cast<bool>(chaining));
}

// An empty section gives up the height of its heading and hint as well as their visibility, so
// that they leave no gap in the page.
void FactoryOverview::showSection(FXElement& page, std::string_view heading, std::string_view hint,
                                  std::string_view list, bool shown) {
    constexpr int HEADING_HEIGHT = 64;
    // Room for two lines, which the German hints need.
    constexpr int HINT_HEIGHT = 64;
    page.require(heading)->setVisible(shown);
    page.require(heading)->setHeight(shown ? HEADING_HEIGHT : 0);
    page.require(hint)->setVisible(shown);
    page.require(hint)->setHeight(shown ? HINT_HEIGHT : 0);
    page.require(list)->setVisible(shown);
}

// One template serves both directions. An incoming good shows the amount delivered here and the
// bonus on its price; the factory's product shows the amount sent on and the waiting time saved,
// for which the icon becomes a clock.
void FactoryOverview::addChainingRow(const ChainingData& chaining, int resourceID, bool incoming) {
    const auto row = createElement("tContainerChaining");
    ResourceUtil::setIcon(row->require("mGood.mIcon"), resourceID);
    row->require("IcoUnload")->setVisible(!incoming);
    row->require("mTextDelivered")
        ->setText(Locale::number(incoming ? chaining.getIncomingAmountForResource(resourceID)
                                          : chaining.getOutgoingAmountForResource(resourceID)));
    const auto bonus = row->require("mTextChainingBonus");
    if (incoming) {
        bonus->setText(Locale::translate("IDS_PLUS_VALUE", {Locale::currency(chaining.getPriceBonus(resourceID))}));
    } else {
        // The text names the size of the saving, so the sign is dropped: a reduction of -120 is
        // shown as 120.
        const int saved = std::abs(chaining.getChainingWaitTimeReduction());
        bonus->setText(WaitingTimeCalculator::dataTransformer(saved, 0));
        bonus->require("mIcon")->setImage("Icons/IcoClock-64");
    }
    require<FXListBox>("mLbChaining")->addRow(row);
}

// Called by fill() and, as a callback, by the waiting time screen. mTokens can therefore be newer
// than the details stored in the factory.
void FactoryOverview::showTokens(int count) {
    mTokens = count;
    const auto indicator = require("mImgClockCurrent.mIndicator");
    indicator->setVisible(count > 0);
    indicator->require("mLabel")->setText(std::to_string(count));
}

void FactoryOverview::updateMajorityCorporation(const std::string& associationID) {
    // The factory's data can arrive before the layout has loaded, when there is no line to change
    // yet; fill() sets it once the details come.
    if (screenLoaded())
        showMajorityLine(*this, associationID, require("mImgAssociation"));
}

void FactoryOverview::onButtonClick(FXButton& button) {
    if (button.hasName("mBtStats")) {
        // Tokens may have been bought since the details came.
        Value details = mFactory->details().clone();
        if (details)
            details.set("StoragesInfo", details["StoragesInfo"].clone().set("InstantLoadingTokens", mTokens));
        addSubScreen(make<WaitingTimeDetails>(mFactory->getID(), details,
                                              static_cast<bool>(mFactory->getChainingData()),
                                              Callback<int>{this, &FactoryOverview::showTokens}),
                     ancestor<FXScreen>());
    } else if (button.hasName("mBtTransportRanking")) {
        addSubScreen(make<FactoryTransports>(mFactory->getID(), mFactory->getType(), nullptr, false),
                     ancestor<FXScreen>());
    } else if (button.hasName("mBtFactory")) {
        core()->region2D()->centerOnObject(mFactory, false, true, true);
        // Leaves early, so the base class does not see this click. The two branches above go on to
        // it after opening their screen.
        return;
    }
    Screen::onButtonClick(button);
}

void FactoryOverview::onListBoxChange(FXListBox& list) {
    if (const auto row = list.getSelectedRow().as<CityGoodsContainer>()) {
        // The same screen as behind the ranking button, but for the tapped good and with its
        // delivery data.
        addSubScreen(make<FactoryTransports>(mFactory->getID(), row->resourceID(), row->deliveryData(), true),
                     ancestor<FXScreen>());
    }
}

void FactoryOverview::dispose() {
    // Ended first, so that the countdown cannot ask for details on behalf of a tab that is being
    // taken down.
    mCounter = kill(mCounter);
    Screen::dispose();
}
