/*
 * Lists the player's support threads and opens either a chat for a picked one or a form for a new
 * one. Loading the layout requests the threads, and updateScreen fills the list and closes an open
 * form. Both opened screens are held weakly here and live on the parent screen, so this class
 * closes them itself when it goes.
 */
#include "screens/support/SupportTicketOverview.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/message/MessageController.h"
#include "screens/messenger/MessageDirectoryContainer.h"
#include "screens/messenger/MessengerChat.h"
#include "screens/support/Support.h"
#include "screens/support/SupportNewTicket.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

SupportTicketOverview::SupportTicketOverview() {
    loadXML(sharedLayout("SupportTicketOverview"));
}

void SupportTicketOverview::onLoadComplete() {
    Screen::onLoadComplete();
    mLb = require<FXListBox>("mLbFolders");
    mLb->setAllowSelection(true);
    // Lets the player pick the same ticket again after closing its chat.
    mLb->setAllowSameSelection(true);
    core()->messageController()->updateSupportThreads();
}

void SupportTicketOverview::updateScreen(const std::vector<std::string>& threadIDs) {
    // A list that comes before the layout has loaded is dropped; onLoadComplete sets the box
    // before it asks for the threads.
    if (!mLb)
        return;
    MessageDirectoryContainer::fillList(*this, *mLb, threadIDs);
    if (const Ref<FXScreen> form = mNewTicket.lock())
        kill(form);
}

void SupportTicketOverview::onButtonClick(FXButton& button) {
    if (button.hasName("mBtNewTopic")) {
        const auto form = make<SupportNewTicket>();
        mNewTicket = form;
        openOnSupport(form);
    }
    Screen::onButtonClick(button);
}

void SupportTicketOverview::onListBoxChange(FXListBox& list) {
    const Ref<MessageDirectoryContainer> row = list.getSelectedRow().as<MessageDirectoryContainer>();
    if (!row || row->threadID() == NIL_GUID)
        return;
    // Kept until the chat closes, because onThreadClosed finds the row to mark by this id.
    mShownThread = row->threadID();
    const auto view = make<MessengerChat>(mShownThread);
    mThreadView = view;
    registerEventListener(view, FXScreen::SCREEN_DISPOSED, {this, &SupportTicketOverview::onThreadClosed});
    openOnSupport(view);
}

/// The support holds the thread and the form, so that they lie over this list.
void SupportTicketOverview::openOnSupport(const Ref<FXScreen>& screen) {
    const Ref<FXScreen> host = getParentScreen();
    if (host)
        host->addChild(screen);
    else
        addChild(screen);
}

void SupportTicketOverview::onThreadClosed() {
    if (const Ref<FXScreen> view = mThreadView.lock())
        releaseEventListeners(view);
    mThreadView = nullptr;
    // The box is null once dispose has run, and then there is no row left to mark.
    if (mLb) {
        for (const Ref<FXElement>& row : mLb->getRows()) {
            if (const Ref<MessageDirectoryContainer> line = row.as<MessageDirectoryContainer>();
                line && line->threadID() == mShownThread)
                line->setRead();
        }
    }
    mShownThread.clear();
}

void SupportTicketOverview::dispose() {
    // The list holds strong references during the loop, so clearing a weak member meanwhile does
    // no harm.
    for (const Ref<FXScreen>& opened : {mNewTicket.lock(), mThreadView.lock()}) {
        if (opened)
            kill(opened);
    }
    mLb = nullptr;
    Screen::dispose();
}
