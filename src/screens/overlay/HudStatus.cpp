/*
 * Carries figures from the managers and the server into the status bar. Figures either show at
 * once through `updateFigures`, or gather in `takeFigures` until `showTakenFigures` shows them
 * together; both ways set the countdown to the next research point straight away. `updateAccounts`
 * picks the research page, so it has to run before figures that touch research arrive. While
 * premium research is active, a repeating timer refreshes the account texts. The era and the
 * endgame write to the same text and bar.
 */
#include "screens/overlay/HudStatus.h"

#include "base/Numbers.h"
#include "enums/vestrel/EffectTypes.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/overlay/HudAvatar.h"
#include "screens/overlay/HudEffects.h"
#include "screens/overlay/HudStatusBar.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"
#include "utils/timer/CountDown.h"
#include "utils/timer/TimerManager.h"

#include <fmt/format.h>

namespace {

bool hasPremiumResearch() {
    return core()->accountManager()->hasMtxAccount(PaymentAccountTypes::SCIENTIST);
}

} // namespace

HudStatus::HudStatus(const Ref<FXElement>& bar, const Ref<HudStatusBar>& pages, const Callback<>& onResearchPoint)
    : mBar(bar), mPages(pages), mOnResearchPoint(onResearchPoint) {}

void HudStatus::onCreate() {
    setPlayerName(core()->profileManager()->getUserName());
    // Shows 1 until the server's first answer arrives.
    showActiveUsers(1);
    requestActiveUsers();
    requestOwnCard();
    registerEventListener(core(), CoreEvents::EVENT_VCARD_UPDATE, {this, &HudStatus::requestOwnCard});
}

void HudStatus::setPlayerName(std::string_view name) {
    mBar->require("mTextPlayerName")->setLiteralText(name);
}

void HudStatus::requestOwnCard() {
    const auto show = [this](VCard& card) { showCardAvatar(mBar->require<FXImage>("mImgAvatar"), &card); };
    core()->vcardManager()->requestVCard(core()->profileManager()->getUserID(), {this, show});
}

void HudStatus::requestActiveUsers() {
    const auto onAnswer = [this](const DataObject& answer) {
        showActiveUsers(answer.value["activePlayers"].toInt());
        // The next request is planned only once an answer is here, so this chain does not have two
        // requests under way.
        delayCall(ACTIVE_USERS_DELAY, {this, &HudStatus::requestActiveUsers});
    };
    serverCall("PlayerHighscore", "get", {0, 1}, {this, onAnswer});
}

void HudStatus::showActiveUsers(int count) {
    const Value world = core()->propertyManager()->Get("worldName");
    mBar->require("mTextServer")->setLiteralText(translate("IDS_SERVER_PLAYERS_ONLINE", {world, count}));
}

void HudStatus::updateFigures(const Value& figures) {
    showFigures(figures);
    updateNextResearchTimer(figures["nextResearch"].toInt());
}

void HudStatus::takeFigures(const Value& figures) {
    // The remaining seconds would be out of date by the time the kept figures show, so the
    // countdown takes them now. `showFigures` does not read this key.
    updateNextResearchTimer(figures["nextResearch"].toInt());
    for (const auto& [key, value] : figures.members()) {
        // What `showFigures` passes over leaves the earlier answer's on show.
        if ((key == "position" && value.toInt(-1) < 0) || (key == "research" && !value))
            continue;
        // Answers merge key by key: money from one and prestige from the next both show, while of
        // two amounts of money the later one wins.
        mTakenFigures.set(key, value);
    }
}

bool HudStatus::showTakenFigures() {
    if (mTakenFigures.isNone())
        return false;
    showFigures(std::exchange(mTakenFigures, {}));
    return true;
}

void HudStatus::showFigures(const Value& figures) {
    updateMoneyBar();
    mPages->setFigure("mTextMoney", figures["money"].toDouble());
    mPages->setFigure("mTextGold", figures["mtx"].toDouble());
    mPages->setFigure("mTextPrestige", figures["prestige"].toDouble());
    // The position counts from 0, so 0 shows as rank 1; a missing or negative one leaves the text
    // as it was.
    if (const int position = figures["position"].toInt(-1); position >= 0)
        mPages->setFigure("mTextRank", position + 1);
    if (figures["research"])
        updateResearch(figures["research"].toString());
}

void HudStatus::updateMoneyBar() {
    // An empty limit is not greater than 0, so this test covers both missing buildings and a
    // division by zero. With 450 of 500 the level is 90. The money comes from the profile, not
    // from the figures just received.
    if (const std::optional<double> limit = HudEffects::total(EffectTypes::MAX_MONEY); limit > 0)
        mPages->setBankLevel(100.0 * core()->profileManager()->getMoney() / *limit);
}

void HudStatus::updateResearch(const std::string& points) {
    const Ref<FXElement> page = mPages->researchPage();
    page->require("mTextResearch")->setText(points);
    if (const std::optional<double> limit = HudEffects::total(EffectTypes::MAX_RESEARCH); limit > 0)
        page->require("mBarResearch")->setProgress(100.0 * core()->profileManager()->getResearch() / *limit);
}

void HudStatus::updateNextResearchTimer(int seconds) {
    if (seconds <= 0)
        return;
    const Ref<FXElement> page = mPages->researchPage();
    // A running countdown is kept, and only the bar below follows the new seconds. A fresh one
    // starts when there is none or it has run out.
    if (!mResearchCD || mResearchCD->getRemainingSeconds() <= 0) {
        kill(mResearchCD);
        mResearchCD = make<CountDown>(seconds, page->require("mTextNextPoint"));
        registerEventListener(mResearchCD, CountDown::FINISHED_EVENT, {this, [this] {
                                                                           // Cleared before the callback, so that figures it
                                                                           // brings in start a new countdown.
                                                                           mResearchCD = kill(mResearchCD);
                                                                           mOnResearchPoint();
                                                                       }});
    }
    // Against the cycle that runs: premium shortens it by a share that the world sets.
    if (const std::optional<double> interval = HudEffects::researchInterval(); interval > 0)
        page->require("mBarNextPoint")->setProgress(100 * (1 - seconds / *interval));
}

void HudStatus::updateAccounts() {
    // Read before `setPages` replaces it, since the texts are carried over from it and the
    // countdown still writes to it. It is null until pages have been set.
    const Ref<FXElement> before = mPages->researchPage();
    mPages->setPages(Utils::isPortraitMode(), hasPremiumResearch());
    const Ref<FXElement> page = mPages->researchPage();
    if (before && before != page) {
        // They stand still until the next answer of the server starts the countdown on this page.
        mResearchCD = kill(mResearchCD);
        for (const char* name : {"mTextResearch", "mTextNextPoint"})
            page->require(name)->setText(before->require(name)->text());
    }
    updateAccountTexts();
}

void HudStatus::updateAccountTexts() {
    const Ref<AccountManager> accounts = core()->accountManager();
    const bool hasPlus = accounts->hasMtxAccount(PaymentAccountTypes::PLUS);
    const Ref<FXElement> plusText = mBar->require("mTextPlusAccount");
    plusText->setVisible(hasPlus);
    mBar->require("mIcoPlusAccount")->setVisible(hasPlus);
    if (hasPlus) {
        const int seconds = accounts->getRemainingMtxAccountTime(PaymentAccountTypes::PLUS);
        plusText->setText(translate("IDS_REMAINING_SHORT", {Locale::countdownDHNS(seconds)}));
    }

    if (!hasPremiumResearch()) {
        mAccountTimer = kill(mAccountTimer);
        return;
    }
    const int seconds = accounts->getRemainingMtxAccountTime(PaymentAccountTypes::SCIENTIST);
    mBar->require("mTextScientist")->setText(Locale::countdownDays(seconds));
    // This method is the timer's own callback, so without the test each tick would add another
    // timer.
    if (!mAccountTimer)
        mAccountTimer =
            TimerManager::getInstance()->addRepeatingTimer(PLUS_ACC_DELAY, {this, &HudStatus::updateAccountTexts});
}

void HudStatus::updateEra() {
    const Ref<GameManager> game = core()->gameManager();
    // In the endgame the text and the bar belong to `updateEndgame`.
    if (game->isEndgame())
        return;
    const Ref<FXElement> text = mBar->require("mTextEra");
    mBar->require("mBarEra")->setProgress(game->isGameOverEra() ? 0 : game->getEraPercentage());
    if (game->isGameOverEra()) {
        text->setText("IDS_GAME_OVER");
        return;
    }
    const int days = Utils::secToDays(game->getRunningSince());
    const int duration = core()->propertyManager()->Get("const_eras")[game->getEra()]["duration_days"].toInt();
    // Eras and full days count from 0 but show from 1: with 0 full days of 14 the text says day 1.
    // After 14 full days it stays at 14 instead of going on to 15.
    text->setText(translate("IDS_ERA_PROGRESS", {game->getEra() + 1, days == duration ? days : days + 1, duration}));
}

void HudStatus::updateEndgame() {
    const Ref<GameManager> game = core()->gameManager();
    const Ref<EndgameInfoData> leader = game->isEndgame() ? game->endgameInfoData() : nullptr;
    const Ref<City> city = leader ? core()->objectManager()->getCity(leader->cityID()) : nullptr;
    // Each step above falls back to null, so without an endgame, its data or the city the bar
    // stays as it is.
    if (!city)
        return;
    const int required = core()->propertyManager()->getConstProperty("count_wares_endgame").toInt();
    const int done = leader->finishedWaresAmount();
    mBar->require("mTextEra")->setText(fmt::format("{} ({}/{})", city->getName(), done, required));
    mBar->require("mBarEra")->setProgress(toInt32(100.0 * done / required));
}

void HudStatus::dispose() {
    mTakenFigures = {};
    // The timers end first, since the account timer's callback uses the bar that is released
    // below.
    mResearchCD = kill(mResearchCD);
    mAccountTimer = kill(mAccountTimer);
    mPages = nullptr;
    mBar = nullptr;
    RootObject::dispose();
}
