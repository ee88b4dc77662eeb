#pragma once

#include "screens/base/Screen.h"

/// A message from the advisor, shown over the map.
class IGM final : public Screen {
public:
    /// Without a text, the layout's greeting stays.
    explicit IGM(std::string messageText = {});

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;

    std::string mMessageText;
};
