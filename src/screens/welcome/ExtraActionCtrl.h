#pragma once

#include "system/basic/RootObject.h"

/// Once a game, asks for a registration bonus and else for the bonus for installing the app, and shows the one found.
class ExtraActionCtrl final : public RootObject {
public:
    void init();
    void checkMobileAppInstallBonus();

private:
    void onRegistrationBonus(const DataObject& answer);
    void showSoon(const Value& bonus, bool isExtra);
};
