/*
 * Runs a toast widget of its own against the HUD, in portrait and in landscape, and checks what it
 * shows, in which order, where it rests and where a tap leads. News goes in by type, as ready-made
 * text or with an avatar; the toast on show is read back from the widget, and time is moved on to
 * bring up the next. Options decide whether a type is shown, so the tests set them before they add
 * news of that type. The last tests lay dialogs and pages over the HUD to see how the banner gives
 * way.
 */
#include "screens/overlay/SMSWidget.h"

#include "HudFixture.h"
#include "manager/association/CorporationManager.h"
#include "manager/game/SitterData.h"
#include "manager/interfaces/SMSData.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "screens/base/Popup.h"
#include "screens/overlay/SMSLinkActions.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"

#include <gmock/gmock.h>
#include <map>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The test parameter is true for portrait, where the banner lies over the status bar, and false
// for landscape, where the toast comes up from the foot of the screen.
class SMSWidgetTest : public HudFixture {
protected:
    /// A widget of its own, which the game's news does not reach.
    const Ref<SMSWidget> widget = make<SMSWidget>();

    SMSWidgetTest() {
        widget->init();
        driver.wait(50);
    }
    // A shown toast hangs under the root that FXUI::getInstance() hands out, not under the
    // fixture. Some tests end with a notice still up, so it is taken away here.
    ~SMSWidgetTest() override { widget->dispose(); }

    // Without a parent the widget counts as showing nothing. An empty string therefore stands for
    // a queue that has run dry as well as for news that was refused or still waits for a name.
    std::string toast() const { return widget->parent() ? widget->require("mTextNotification")->text() : ""; }
    /// A page as wide as the status bar, from the top of the screen down to `height` design pixels, over the HUD.
    Ref<FXElement> pageOverTheBar(double height) const {
        // Absolute bounds are in screen pixels and setWidth() takes design pixels, hence the
        // division: a bar 1080 wide at a scale of 1.5 gives a page 720 wide. The caller disposes
        // the page.
        const Ref<FXUI> root = FXUI::getInstance();
        const Ref<FXElement> page = make<FXElement>();
        page->setWidth(hud()->getTopStatusBar()->getAbsoluteBounds().width / root->getAbsoluteScaleX());
        page->setHeight(height);
        root->addChild(page);
        return page;
    }
    // Runs out the display time of the current toast, then leaves a moment for the next one to
    // come up or for the widget to leave the screen.
    void waitForNext() {
        driver.skip(SMSWidget::HIDE_SMS_DELAY / 1000);
        driver.wait(600);
    }
    // Takes the expected wording from the same table and translation as the game, so a reworded
    // text breaks no test. That each type has a text at all is checked separately below.
    static std::string textOfType(int type) { return RootObject::translate(SMSData::smsText(type)); }
};

// Six entries go in and three toasts come out: the train condition once, the sign-up once and the
// ready-made text. The e-mail setting still lets the train condition appear as a toast; the
// setting 0 is what silences a type here.
TEST_P(SMSWidgetTest, TheQueueDropsRepeatsAndWhatIsSwitchedOffWithoutStalling) {
    const Ref<OptionsManager> options = core()->optionsManager();
    options->setOption(OptionTypes::NOTIFICATION_TRAIN_CONDITION, OptionsManager::NOTIFICATION_TYPE_EMAIL);
    options->setOption(OptionTypes::NOTIFICATION_RESEARCH_POINT, OptionsManager::NOTIFICATION_TYPE_SMS);
    for (const int type :
         {SMSData::NOTIFICATION_TRAIN_CONDITION, SMSData::NOTIFICATION_TRAIN_CONDITION, SMSData::SMS_RESEARCH,
          SMSData::NOTIFICATION_COMPETITION_SIGNUP, SMSData::NOTIFICATION_COMPETITION_SIGNUP})
        widget->addSMS(type);
    widget->addIndividualSMS("Ready-made", SMSData::SMS_SCREEN_DEFAULT);
    // Switched off only after its news was queued, so the entry has to be dropped when its turn
    // comes. The sign-up behind it must then appear within the same single wait, or the queue has
    // stalled.
    options->setOption(OptionTypes::NOTIFICATION_RESEARCH_POINT, 0);

    inspect("toast");
    EXPECT_EQ(toast(), textOfType(SMSData::NOTIFICATION_TRAIN_CONDITION));
    // Portrait measures down from the top, so a bar 100 high gives 108. Landscape measures up from
    // the foot, so a tab bar 90 high gives -90.
    EXPECT_EQ(widget->y(), GetParam() ? hud()->getTopStatusBar()->height() + 8 : -hud()->getTabBar()->height());
    if (GetParam()) {
        // A banner over the whole status bar, so that the controls below it stay free and no figure is half hidden.
        const Rect body = widget->require("mNotificationDefault")->getAbsoluteBounds();
        EXPECT_LE(body.bottom(), hud()->getTopStatusBar()->getAbsoluteBounds().bottom());
        for (const char* figure : {"mBtMoney", "mBtGold", "mBtPrestige", "mBtRank"})
            EXPECT_TRUE(body.contains(hud()->require(figure)->getAbsoluteBounds())) << figure;
    }
    waitForNext();
    EXPECT_EQ(toast(), textOfType(SMSData::NOTIFICATION_COMPETITION_SIGNUP));
    waitForNext();
    EXPECT_EQ(toast(), "Ready-made") << "one sign-up told once";
    waitForNext();
    EXPECT_EQ(toast(), "");
}

TEST_P(SMSWidgetTest, NewsOfAFactoryShowsOnlyWhenItIsConnectedAndLeadsThere) {
    core()->optionsManager()->setOption(OptionTypes::NOTIFICATION_FACTORY_MAJORITY, 2);
    Ref<Factory> connected;
    Ref<Factory> remote;
    // The conditional picks which of the two references is assigned, so each ends up with the last
    // factory of its kind. The world must hold at least one connected and one unconnected factory,
    // as both are used below without a check.
    for (const auto& [id, factory] : core()->objectManager()->getFactories())
        (factory->isConnected() ? connected : remote) = factory;

    // The ID in second place is what tells the factories apart. News of the unconnected one is
    // dropped at once and leaves nothing in the queue ahead of the next.
    widget->addSMS(SMSData::NOTIFICATION_MAJORITY_LOST, {remote->getName(), remote->getID()});
    EXPECT_EQ(toast(), "");
    widget->addSMS(SMSData::NOTIFICATION_MAJORITY_LOST, {connected->getName(), connected->getID()});
    // Gives the banner time to come to rest before it is tapped.
    driver.wait(600);
    tap("mNotificationDefault");
    EXPECT_EQ(core()->region2D()->getPos(), connected->getPosition());
}

TEST_P(SMSWidgetTest, AMessageWaitsForItsSendersNameAndPresenceShowsTheAvatar) {
    core()->optionsManager()->setOption(OptionTypes::NOTIFICATION_SYSTEM_MAIL_RECEIVED, 2);
    const std::string sender = core()->corporationManager()->getMembers(false, false).front();
    // Forgets the known cards, so the sender's name has to be fetched first. With the card still
    // there, the message would have no reason to wait and the empty toast below would prove
    // nothing.
    core()->vcardManager()->clear();
    widget->addSMS(SMSData::SMS_MESSAGE, {sender});
    EXPECT_EQ(toast(), "");
    driver.wait(1500);
    // Read only after the wait, when the card has arrived.
    const std::string name = core()->vcardManager()->getVCard(sender)->getUserName();
    EXPECT_EQ(toast(), "New message from " + name + ".");

    // The log-in and the chat of a member both announce it, by his name; another player's presence still follows.
    const std::string other = core()->corporationManager()->getMembers(false, false).back();
    // The first and the last member must be two people, or the presence of the second would count
    // as a repeat of the first.
    ASSERT_NE(other, sender);
    const std::map<std::string, std::string> names = {{sender, name}, {other, "Ottilie Brandt"}};
    // Four announcements for two players. The last one is separated from its twins by the other
    // player's, so comparing an entry with its direct neighbour alone would let it through.
    for (const std::string& player : {sender, sender, other, sender})
        widget->addSMSWithAvatar(SMSData::NOTIFICATION_USER_ONLINE, player, {names.at(player), player});
    waitForNext();
    inspect("toast-avatar");
    EXPECT_TRUE(shows("mIcoAvatar") && !shows("mIcoTopic"));
    EXPECT_EQ(toast(), name + " is online.");
    waitForNext();
    EXPECT_EQ(toast(), "Ottilie Brandt is online.");
    waitForNext();
    EXPECT_EQ(toast(), "") << "each player is announced once";
}

TEST_P(SMSWidgetTest, EveryTypeHasATextAndATapWithoutParametersIsHarmless) {
    for (int type = 0; type < SMSData::TYPE_COUNT; ++type) {
        // A key without a translation shows itself by its IDS_ prefix.
        EXPECT_FALSE(textOfType(type).starts_with("IDS_")) << type;
        // Types without a link yield an empty action and are passed over. The others are called
        // with no parameters at all, so an action must check the list before it reads a name or an
        // ID from it.
        if (const SMSLinkActions::LinkAction action = SMSLinkActions::forType(type))
            action(type, {});
    }
    driver.wait(100);
    // The number is padded to two digits in the image name: 5 becomes Good05.
    EXPECT_EQ(SMSData::smsIcon(SMSData::NOTIFICATION_BONUS_TRAIN, 5), "Goods/48/Good05");
}

TEST_P(SMSWidgetTest, ATapLeadsToTheScreenThatTheNewsNames) {
    const Ref<OptionsManager> options = core()->optionsManager();
    options->setOption(OptionTypes::NOTIFICATION_TRAIN_CONDITION, OptionsManager::NOTIFICATION_TYPE_SMS);
    options->setOption(OptionTypes::NOTIFICATION_RESEARCH_POINT, OptionsManager::NOTIFICATION_TYPE_SMS);
    options->setOption(OptionTypes::NOTIFICATION_FACTORY_GROWTH, OptionsManager::NOTIFICATION_TYPE_SMS);
    const auto& [cityID, city] = *core()->objectManager()->getCities().begin();
    Ref<Factory> factory;
    // Keeps the last connected factory, since news of an unconnected one would never be shown and
    // could not be tapped.
    for (const auto& [id, place] : core()->objectManager()->getFactories())
        factory = place->isConnected() ? place : factory;
    ASSERT_TRUE(factory);
    const std::string self = core()->profileManager()->getUserID();

    // The place of the ID differs by type: a city's comes third, after an empty second entry, and
    // a factory's comes second. The bonus news carries a user ID alone, here the player's own.
    const struct {
        int type;
        ValueList parameters;
        const char* screen;
    } cases[] = {
        {SMSData::NOTIFICATION_CITY_CONNECTED, {city->getName(), "", cityID}, "CityDetail"},
        {SMSData::NOTIFICATION_FACTORY_LEVEL_UP, {factory->getName(), factory->getID()}, "FactoryDetails"},
        {SMSData::NOTIFICATION_BONUS_COLLECTED, {self}, "Profile"},
        {SMSData::NOTIFICATION_TRAIN_CONDITION, {}, "Vehicles"},
        {SMSData::NOTIFICATION_FREE_ENGINE_SLOT, {}, "TrainBuy"},
        {SMSData::SMS_RESEARCH, {}, "Techtree"},
        {SMSData::SMS_BUILDING, {"Depot"}, "Station"},
    };
    for (const auto& [type, parameters, screen] : cases) {
        // Station and tech tree are hidden through the HUD in addition to closing the screens.
        // Each case thus starts from the bare map, and the screen found afterwards was opened by
        // its own tap.
        FXUI::getInstance()->closeAllScreens();
        hud()->hideStationScreen();
        hud()->hideTechtreeScreen();
        driver.wait(600);
        widget->addSMS(type, parameters);
        driver.wait(600);
        tap("mNotificationDefault");
        driver.wait(2000);
        EXPECT_TRUE(shows(screen)) << type;
        // Lets this toast run out, so that the news of the next case is shown at once and not
        // queued behind it.
        waitForNext();
    }
}

TEST_P(SMSWidgetTest, ASitterCannotReachTheMailThroughANotification) {
    const Ref<SitterData> sitting = sitForTheOwner(0);
    inspect("hud-sitting");
    EXPECT_TRUE(shows("mEndSitterMode"));

    // Calls the link action directly, without a toast. A popup alone would not prove the refusal,
    // so the test also asks that no screen has opened.
    SMSLinkActions::forType(SMSData::SMS_MESSAGE)(SMSData::SMS_MESSAGE, {"Name", sitting->sitterID()});
    EXPECT_NE(popupText(), "");
    EXPECT_FALSE(hud()->activeScreen());
}

TEST_P(SMSWidgetTest, TheTopicsIconKeepsItsColoursWhereTheTextTakesTheInkOfItsGround) {
    // The first case carries the proof: black text beside an icon that stays at 0xFFFFFF. In the
    // second the ink is white too, so an icon that wrongly took the text's colour would go
    // unnoticed.
    for (const auto& [type, ink] :
         std::initializer_list<std::pair<int, uint32_t>>{{SMSData::NOTIFICATION_MINIGAME_PRIZE_REDEEMED, 0x000000},
                                                         {SMSData::NOTIFICATION_TRAIN_BOUGHT, 0xFFFFFF}}) {
        widget->addSMS(type);
        EXPECT_EQ(toast(), textOfType(type));
        EXPECT_EQ(widget->require("mTextNotification")->color(), ink) << type;
        EXPECT_EQ(widget->require("mIcoTopic")->color(), 0xFFFFFFu) << type;
        waitForNext();
    }
}

TEST_P(SMSWidgetTest, ANoticeThatComesDuringADialogStaysBelowIt) {
    const Ref<Popup> dialog = Popup::showPopupInfo("A dialog");
    driver.wait(50);
    widget->addIndividualSMS("Ready-made", SMSData::SMS_SCREEN_DEFAULT);
    const Ref<FXUI> root = FXUI::getInstance();
    // Child indices can be compared only among children of one parent, so this has to hold first.
    // The dialog was there before the notice, and the notice must still get the lower index.
    ASSERT_EQ(widget->parent().get(), root.get());
    EXPECT_LT(root->getChildIndex(widget), root->getChildIndex(dialog));
    dialog->dispose();
}

TEST_P(SMSWidgetTest, OverAPageThatCoversTheStatusBarTheBannerKeepsItsTitleButtonsFree) {
    if (!GetParam())
        GTEST_SKIP() << "in landscape the toast comes up from the foot";
    const double scale = FXUI::getInstance()->getAbsoluteScaleX();
    const Rect bar = hud()->getTopStatusBar()->getAbsoluteBounds();
    // A page over the map and the bar, with a close button on the left of its title and a help button on the right.
    const Ref<FXElement> page = pageOverTheBar(bar.height / scale);
    std::vector<Ref<FXButton>> buttons;
    // Two buttons 88 wide, flush with the left and the right edge: on a bar 720 design pixels wide
    // they start at 0 and at 632.
    for (const double x : {0.0, bar.width / scale - 88}) {
        buttons.push_back(make<FXButton>(nullptr, "mBtTitle"));
        buttons.back()->setX(x);
        buttons.back()->setWidth(88);
        buttons.back()->setHeight(88);
        page->addChild(buttons.back());
    }
    driver.wait(50);
    // Long on purpose: between the two buttons the banner is narrower than usual, and the text
    // must still be shown whole.
    widget->addIndividualSMS("Deine Vertretungseinstellungen für Wilhelmine Hohenstein sind gespeichert.",
                             SMSData::SMS_SCREEN_GREEN);
    driver.wait(600);

    const Ref<FXElement> body = widget->require("mNotificationDefault");
    for (const Ref<FXButton>& button : buttons)
        EXPECT_TRUE(body->getAbsoluteBounds().intersection(button->getAbsoluteBounds()).isEmpty());
    EXPECT_FALSE(widget->require<FXText>("mTextNotification")->isCutOff()) << "the narrow banner grows for its text";
    // The lint returns its complaints as a list, so an empty list means that it found nothing in
    // the whole interface.
    EXPECT_EQ(drive::lintInterface(), std::vector<std::string>());

    // Once the page has closed, the banner covers the bar whole again.
    page->dispose();
    // The same notice is still up, and the element fetched earlier is measured again: the banner
    // has to widen while it is on show, not just when the next notice comes.
    driver.wait(500);
    EXPECT_TRUE(body->getAbsoluteBounds().contains(hud()->require("mBtMoney")->getAbsoluteBounds()));
    EXPECT_TRUE(body->getAbsoluteBounds().contains(hud()->require("mBtRank")->getAbsoluteBounds()));
    EXPECT_LE(body->getAbsoluteBounds().bottom(), bar.bottom());
}

TEST_P(SMSWidgetTest, APageTitleUnderTheBarIsLeftFreeAndRowsBelowItHoldTheNoticeBack) {
    if (!GetParam())
        GTEST_SKIP() << "in landscape the toast comes up from the foot";
    const Ref<FXUI> root = FXUI::getInstance();
    const double scale = root->getAbsoluteScaleX();
    const Rect bar = hud()->getTopStatusBar()->getAbsoluteBounds();
    // A page over the map and the bar whose title lies where the banner would rest.
    const Ref<FXElement> page = pageOverTheBar(root->getAbsoluteHeight() / scale);
    const auto title = make<FXText>();
    title->setTemplate(LibraryManager::getInstance()->getTemplate("tUITextTitle"));
    title->setText("Plan the schedule");
    title->setX(92);
    title->setWidth(400);
    title->setHeight(bar.height / scale);
    page->addChild(title);
    driver.wait(50);
    widget->addIndividualSMS("Wagons bought.", SMSData::SMS_SCREEN_GREEN);
    driver.wait(600);
    const Ref<FXElement> body = widget->require("mNotificationDefault");
    EXPECT_GE(body->getAbsoluteBounds().y, title->getAbsoluteBounds().bottom()) << "it rests below the title's bar";
    EXPECT_THAT(drive::lintInterface(), Not(Contains(HasSubstr("lies under"))));

    // A list's rows right below the title: it waits out of sight, and its time runs only once it can be read.
    const auto list = make<FXListBox>();
    // Starts exactly at the lower edge of the title, where the banner has just come to rest. The
    // page begins at the top of the screen, so the absolute edge divided by the scale is also the
    // position within the page.
    list->setY(title->getAbsoluteBounds().bottom() / scale);
    list->setWidth(bar.width / scale);
    list->setHeight(400);
    const auto content = make<FXElement>();
    content->setName("mContent");
    content->setWidth(bar.width / scale);
    content->setHeight(400);
    const auto rows = make<FXElement>();
    rows->setName("mContentRows");
    const auto row = make<FXText>();
    row->setText("Aldermoor Southeast");
    row->setWidth(400);
    row->setHeight(88);
    rows->addChild(row);
    content->addChild(rows);
    list->addChild(content);
    page->addChild(list);
    driver.wait(600);
    // A lower edge at or above 0 means that the whole banner is off the top of the screen.
    EXPECT_LE(body->getAbsoluteBounds().bottom(), 0);
    EXPECT_THAT(drive::lintInterface(), Not(Contains(HasSubstr("lies under"))));
    // Skips more than a full display time while the notice is held back. Had its time been
    // running, it would be gone by the time the page closes.
    driver.skip(SMSWidget::HIDE_SMS_DELAY / 1000 + 1);
    page->dispose();
    driver.wait(600);
    EXPECT_EQ(toast(), "Wagons bought.");
    EXPECT_GE(body->getAbsoluteBounds().y, 0);
    EXPECT_LE(body->getAbsoluteBounds().bottom(), bar.bottom()) << "back over the bar";
}

// Bool() yields false and then true, so the tests ending in /0 run in landscape and those ending
// in /1 in portrait, although the prefix of both is Portrait.
INSTANTIATE_TEST_SUITE_P(Portrait, SMSWidgetTest, testing::Bool());

} // namespace
