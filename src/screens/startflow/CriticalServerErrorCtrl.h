#pragma once

#include "system/basic/BasicSingleton.h"

class Popup;

/// Turns failed server calls into a popup while the start flow shows its screens. A running game has `CoreErrors`.
class CriticalServerErrorCtrl final : public BasicSingleton {
public:
    /// After `dispose` this makes a new one.
    static Ref<CriticalServerErrorCtrl> getInstance();
    static std::string getErrorMessage(int errorCode);

    void activate();
    void dispose() override;

private:
    void onCriticalError(const Event& event);

    Ref<Popup> mCriticalErrorPopup;
};
