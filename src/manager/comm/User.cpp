/*
 * Sends private lines through the chat manager and follows its nick events from construction on,
 * so that the shown name stays current.
 */
#include "manager/comm/User.h"

#include "manager/comm/ChatEvents.h"
#include "manager/comm/ChatManager.h"
#include "manager/core/Core.h"

User::User(std::string name, std::string id) : mName(std::move(name)), mId(std::move(id)) {
    listen();
}

void User::send(const std::string& text) {
    core()->chatManager()->message(text, mId, false);
}

void User::listen() {
    registerEventListener(core()->chatManager(), NickEvent::NICKCHANGED, {this, &User::onNickChanged});
}

void User::close() {
    releaseEventListeners(core()->chatManager());
}

void User::onNickChanged(NickEvent& event) {
    // The chat manager is shared, so the id picks out this partner's change.
    if (event.userid == mId)
        mName = event.newname;
}
