/*
 * Holds one shared set of notification switches, copied from the options manager when the model is
 * made. Changes stay in this copy until applyNotifications hands them back.
 */
#include "screens/messenger/MessengerModel.h"

#include "base/Teardown.h"
#include "manager/core/Core.h"
#include "manager/options/OptionsManager.h"

namespace {

Ref<MessengerModel> sModel;

void forgetModel() {
    sModel = nullptr;
}

} // namespace

Ref<MessengerModel> MessengerModel::getInstance() {
    const Ref<OptionsManager> options = core()->optionsManager();
    // A restart makes a new options manager, which is how a model knows that its game has ended.
    if (!sModel || sModel->mOptions.lock() != options) {
        sModel = make<MessengerModel>(options);
        // Drops the static reference at teardown, so it does not outlive the game's other objects.
        atTeardown(&forgetModel);
    }
    return sModel;
}

MessengerModel::MessengerModel(const Ref<OptionsManager>& options)
    : mOptions(options), mValues(options ? options->getNotificationsOptions() : Value::record()) {
    // Without options, or with a value of another kind, it starts from an empty record, which
    // setNotificationValue can fill.
    if (!mValues.isRecord())
        mValues = Value::record();
}

Value MessengerModel::getNotificationValue(const std::string& forumKey) const {
    return mValues[OptionsManager::MOBILE_PREFIX + forumKey];
}

bool MessengerModel::isSwitchedOn(const std::string& forumKey) const {
    const Value value = getNotificationValue(forumKey);
    return value.isNone() || value.toBool();
}

void MessengerModel::setNotificationValue(const std::string& forumKey, bool on) {
    mValues.set(OptionsManager::MOBILE_PREFIX + forumKey, on);
}

void MessengerModel::applyNotifications() {
    // If the options manager has gone, the switches are not copied anywhere.
    if (const Ref<OptionsManager> options = mOptions.lock())
        options->setNotificationsOptions(mValues);
}
