/*
 * Lets the player choose whom to write to from his contacts or by search, then opens the fitting
 * screen as its single child. A player leads to a conversation, taken up again or new; another
 * contact leads to a forum, either its list of topics or the form for a first one. Taps on rows
 * and on their message buttons meet in choose.
 */
#include "screens/messenger/MessengerNewChat.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/message/MessageController.h"
#include "manager/message/ThreadData.h"
#include "screens/controls/SearchPopup.h"
#include "screens/messenger/ContactContainers.h"
#include "screens/messenger/ContactList.h"
#include "screens/messenger/MessengerChat.h"
#include "screens/messenger/MessengerDirectory.h"
#include "screens/messenger/MessengerNewTopic.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

using namespace MessageProperties;

MessengerNewChat::MessengerNewChat() {
    loadXML(sharedLayout("MessengerNewChat"));
}

void MessengerNewChat::onLoadComplete() {
    Screen::onLoadComplete();
    const Ref<FXListBox> list = require<FXListBox>("mLbContacts");
    list->setAllowSelection(true);
    mList = make<ContactList>(list, *this, false);
}

void MessengerNewChat::onListBoxChange(FXListBox& list) {
    if (const Ref<AbstractContactContainer> row = list.getSelectedRow().as<AbstractContactContainer>())
        choose(row->contType(), row->id());
}

// For contacts other than players the contact type is passed on as the message group, so the two
// sets of numbers must agree.
void MessengerNewChat::choose(int contactType, const std::string& id) {
    if (id == NIL_GUID)
        return;
    if (contactType == AbstractContactContainer::CONTACT_PLAYER)
        writeToPlayer(id, true);
    else
        openForum(contactType, id);
}

/// Only a conversation is taken up again: a forum topic has the player among its participants too.
void MessengerNewChat::writeToPlayer(const std::string& userID, bool reuseThread) {
    const auto controller = core()->messageController();
    if (reuseThread) {
        for (const std::string& threadID : controller->getAllThreadIDs()) {
            const Ref<ThreadData> thread = controller->getThreadById(threadID);
            // NIL_GUID is passed over because it is the temporary thread, not a conversation that
            // can be resumed.
            if (!thread || thread->messageGroup() != MESSAGE_GROUP_PERSONAL || threadID == NIL_GUID)
                continue;
            const std::vector<std::string> ids = thread->getUserStringIds();
            if (std::ranges::count(ids, userID) > 0) {
                open(make<MessengerChat>(threadID));
                return;
            }
        }
    }
    // The temporary thread must exist before its screen loads: MessengerChat looks it up under
    // NIL_GUID and closes at once if it finds none.
    controller->addNewChat({userID});
    open(make<MessengerChat>(NIL_GUID));
}

void MessengerNewChat::openForum(int messageGroup, const std::string& id) {
    const auto group = static_cast<MessageGroup>(messageGroup);
    const std::vector<std::string> topics = core()->messageController()->getThreadIdsByGroup(group, id);
    // A forum without topics has nothing to list, so the player goes straight to writing one.
    // Otherwise the first topic stands for the forum, and the directory takes its group and city
    // from it.
    if (topics.empty())
        open(make<MessengerNewTopic>(group, id));
    else
        open(make<MessengerDirectory>(topics.front(), topics));
}

void MessengerNewChat::onButtonClick(FXButton& button) {
    if (mList && (button.hasName("mBtForums") || button.hasName("mBtFriends") || button.hasName("mBtWatchlist") ||
                  button.hasName("mBtIgnorelist") || button.hasName("mBtAssociation"))) {
        mList->handleExpand(button);
    } else if (button.hasName("mBtMessage")) {
        // A row's pencil writes as a tap on its row does.
        choose(button.data()["messageGroup"].toInt(), button.data()["id"].toString());
    } else if (button.hasName("mBtSearch")) {
        SearchOptions search;
        search.serverInterface = "Account";
        // A player found by search gets a new conversation even if an older one exists, since
        // false skips the lookup.
        search.successCB = {this, [this](const SearchEntry& found) {
                                if (found.id != NIL_GUID)
                                    writeToPlayer(found.id, false);
                            }};
        open(make<SearchPopup>(search));
    }
    Screen::onButtonClick(button);
}

// The previous child is closed first, so a chosen result also replaces the search popup it came
// from.
void MessengerNewChat::open(const Ref<FXScreen>& screen) {
    if (const Ref<FXScreen> previous = mOpened.lock())
        kill(previous);
    mOpened = screen;
    addChild(screen);
}

void MessengerNewChat::dispose() {
    if (const Ref<FXScreen> opened = mOpened.lock())
        kill(opened);
    mList = kill(mList);
    Screen::dispose();
}
