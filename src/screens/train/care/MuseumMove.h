#pragma once

#include "system/basic/RootObject.h"

class FXElement;
class FilterScreen;
class Train;

/// Takes one train into the museum or out of it: asks for the city where there is a choice, asks whether the player is
/// sure, and sends the move. Disposing it closes the choice.
class MuseumMove final : public RootObject {
public:
    struct Callbacks {
        Callback<> onSent = {};
        /// The train manager has stored the answer.
        Callback<> onMoved = {};
        Callback<> onFailed = {};
    };

    MuseumMove(const Train& train, Callbacks callbacks);
    ~MuseumMove() override;

    /// The choice of a city opens on `host`.
    void start(FXElement& host);
    void dispose() override;

private:
    void onCityChosen(Event& event);
    void confirm(const std::string& cityID);
    void send(const std::string& cityID);

    std::string mTrainID;
    bool mLeavesMuseum;
    Callbacks mCallbacks;
    Ref<FilterScreen> mFilterScreen;
};
