/*
 * Runs the messenger screen with its two tabs and the chooser for a new chat. The tabs exist only
 * after the layout has loaded, so deep links and model updates that come earlier are dropped. Tab
 * changes go through selectTab(), which keeps the state and the selected button together. The
 * chooser is a child screen held by a weak reference, and at most one is kept open.
 */
#include "screens/messenger/Messenger.h"

#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "screens/base/TabGroup.h"
#include "screens/messenger/MessengerNewChat.h"
#include "screens/messenger/TabChats.h"
#include "screens/messenger/TabContacts.h"
#include "system/UI/fxUI/FXButton.h"

namespace {

// Indexed by STATE_CHATS and STATE_CONTACTS, so the order must match those values.
constexpr const char* TAB_BUTTONS[] = {"mBtChats", "mBtContacts"};

} // namespace

Messenger::Messenger(int tabState, std::string preselectedID, int preselectedGroup)
    : mTabState(tabState), mPreselectedID(std::move(preselectedID)), mPreselectedGroup(preselectedGroup) {
    loadXML(sharedLayout("Messenger"));
}

void Messenger::onLoadComplete() {
    Screen::onLoadComplete();
    mTabGroup = registerChild(make<TabGroup>());
    mTabGroup->addTab(make<TabChats>(this, sharedLayout("MessengerTabChats"), AbstractTab::DEFAULT_MARKER,
                                     mPreselectedID, mPreselectedGroup),
                      require<FXButton>(TAB_BUTTONS[STATE_CHATS]));
    mTabGroup->addTab(make<TabContacts>(this, sharedLayout("MessengerTabContacts"), AbstractTab::DEFAULT_MARKER),
                      require<FXButton>(TAB_BUTTONS[STATE_CONTACTS]));
    // Any start state other than contacts opens the chats.
    selectTab(mTabState == STATE_CONTACTS ? STATE_CONTACTS : STATE_CHATS);
}

// Needs the tab group, so callers make sure that the layout has loaded.
void Messenger::selectTab(int state) {
    mTabState = state;
    mTabGroup->selectButton(require<FXButton>(TAB_BUTTONS[state]));
}

void Messenger::deeplink(int messageGroup, const std::string& id, bool openContact) {
    if (!mTabGroup)
        return;
    if (!openContact) {
        selectTab(STATE_CHATS);
        if (const Ref<TabChats> chats = mTabGroup->getTabByID(STATE_CHATS).as<TabChats>())
            chats->deeplink(messageGroup, id);
        return;
    }
    // The old chooser is closed before the new one is stored. In the reverse order, its closing
    // event could reach onNewChatClosed() and clear the reference to the new one.
    if (const Ref<MessengerNewChat> open = mNewChat.lock())
        kill(open);
    const auto chooser = make<MessengerNewChat>();
    mNewChat = chooser;
    registerEventListener(chooser, FXScreen::SCREEN_DISPOSED, {this, &Messenger::onNewChatClosed});
    addChild(chooser);
}

void Messenger::onNewChatClosed() {
    // The reference is weak, so the chooser may already be gone; then there are no listeners left
    // to release.
    if (const Ref<MessengerNewChat> chooser = mNewChat.lock())
        releaseEventListeners(chooser);
    mNewChat = nullptr;
}

void Messenger::updateUI(const GameModel& model) {
    using namespace CoreEvents;
    if (!mTabGroup)
        return;
    const std::string& type = model.type;
    // A change of the ignore list goes to both tabs, whichever is in front.
    if (type == EVENT_USER_ADDED_TO_IGNORE_LIST || type == EVENT_USER_REMOVED_FROM_IGNORE_LIST) {
        for (const Ref<AbstractTab>& tab : mTabGroup->getTabs())
            tab->updateScreen(model);
    } else if (type == EVENT_FRIEND_ADDED || type == EVENT_FRIEND_REMOVED || type == EVENT_OBSERVED_ADDED ||
               type == EVENT_OBSERVED_REMOVED || type == EVENT_VCARD) {
        // Changes of friends, watched players and cards reach the contacts tab only while it is
        // the current one; the chats tab does not get them from here.
        if (const Ref<AbstractTab> contacts = mTabGroup->getTabByID(STATE_CONTACTS);
            contacts && contacts == mTabGroup->getCurrentTab())
            contacts->updateScreen(model);
    }
}

void Messenger::onButtonClick(FXButton& button) {
    for (int state : {STATE_CHATS, STATE_CONTACTS}) {
        // Clicks can arrive before the tabs exist. A tab button's click is still passed on to the
        // base screen afterwards.
        if (mTabGroup && button.hasName(TAB_BUTTONS[state]))
            selectTab(state);
    }
    Screen::onButtonClick(button);
}

void Messenger::dispose() {
    // The chooser and the tabs are closed while this screen is still intact, before the base class
    // takes it down.
    if (const Ref<MessengerNewChat> chooser = mNewChat.lock())
        kill(chooser);
    mTabGroup = kill(mTabGroup);
    Screen::dispose();
}
