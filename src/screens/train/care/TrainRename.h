#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

class Train;

/// Lets the player give a train a name of its own.
class TrainRename final : public Screen, public IPopupOverlay {
public:
    using Renamed = Callback<const Ref<Train>&>;

    /// An open popup takes only the message.
    static void showPopup(const std::string& message, const Ref<Train>& train, const Renamed& updateTrainName = {});

    TrainRename(const Ref<Train>& train, const Renamed& updateTrainName);
    ~TrainRename() override;

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    static constexpr int MIN_NAME_LENGTH = 3;
    static constexpr int MAX_NAME_LENGTH = 13;

    void onLoadComplete() override;
    void setMessage(const std::string& message);
    std::string typedName() const;
    void onNameChanged();
    void onRenamed(const DataObject& answer);

    std::string mMessage;
    Ref<Train> mTrain;
    Renamed mUpdateTrainName;
};
