/*
 * Runs a single rename popup: it checks the length of the typed name, sends it to the server and
 * stores it in the train once the answer is in. A weak reference to the open popup lets showPopup
 * reuse it instead of opening a second one.
 */
#include "screens/train/care/TrainRename.h"

#include "base/Text.h"
#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/quest/QuestSteps.h"
#include "region/trains/Train.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/UI/fxUI/FXUI.h"

namespace {

Weak<TrainRename> sOpenRename;

} // namespace

// While a popup is open, the train and callback given here are ignored and the popup stays with
// its first train.
void TrainRename::showPopup(const std::string& message, const Ref<Train>& train, const Renamed& updateTrainName) {
    Ref<TrainRename> popup = sOpenRename.lock();
    if (!popup) {
        popup = make<TrainRename>(train, updateTrainName);
        sOpenRename = popup;
        FXUI::getInstance()->addChild(popup);
    }
    popup->setMessage(message);
}

TrainRename::TrainRename(const Ref<Train>& train, const Renamed& updateTrainName)
    : mTrain(train), mUpdateTrainName(updateTrainName) {
    loadXML(sharedLayout("TrainRename"));
}

TrainRename::~TrainRename() = default;

void TrainRename::onLoadComplete() {
    Screen::onLoadComplete();
    // A message that was set before the layout was loaded is only stored by setMessage, so it is
    // applied again here.
    setMessage(mMessage);
    require("mBtRename")->setEnable(false);
    const auto input = require<FXTextInput>("mInpNewName");
    input->setMaxChars(MAX_NAME_LENGTH);
    registerEventListener(input, FXTextInput::CHANGE_EVENT, {this, &TrainRename::onNameChanged});
}

void TrainRename::setMessage(const std::string& message) {
    mMessage = message;
    if (screenLoaded())
        require("mImgPanel.mText")->setText(mMessage);
}

std::string TrainRename::typedName() const {
    return require<FXDefaultTextInput>("mInpNewName")->enteredText();
}

void TrainRename::onNameChanged() {
    // The length is counted in UTF-16 units: "Al" has 2 and keeps the button disabled, "Bob" has 3
    // and enables it. The upper limit is enforced by the input.
    require("mBtRename")->setEnable(utf16Length(typedName()) >= MIN_NAME_LENGTH);
}

void TrainRename::onButtonClick(FXButton& button) {
    // The name is sent twice, as a parameter and as additional data. onRenamed reads the latter,
    // so the train gets the name that was sent even if the input has changed since.
    if (button.hasName("mBtRename"))
        serverCall("Train", "rename", {mTrain->getID(), typedName()}, {this, &TrainRename::onRenamed}, {}, typedName());
    Screen::onButtonClick(button);
}

void TrainRename::onRenamed(const DataObject& answer) {
    QuestSteps::report(QuestSteps::TRAIN_RENAMED);
    // A reference of its own keeps the train usable here even if the callback closes the popup, as
    // dispose clears mTrain. The name is set before the callback and the data event, so both see
    // the new one.
    const Ref<Train> train = mTrain;
    train->trainProperties()->setName(answer.getAdditionalData().toString());
    mUpdateTrainName(train);
    train->fireDataEvent();
    dispose();
    core()->smsWidget()->addSMS(SMSData::NOTIFICATION_ENGINE_RENAMED);
}

void TrainRename::dispose() {
    // Clearing the reference at once makes the next showPopup open a fresh popup, even if
    // something still holds this one.
    if (sOpenRename.get() == this)
        sOpenRename = nullptr;
    mTrain = nullptr;
    Screen::dispose();
}
