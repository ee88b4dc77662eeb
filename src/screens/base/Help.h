#pragma once

#include "screens/base/Screen.h"

/// Shows a screen's help text, a paragraph to a row.
class Help final : public Screen {
public:
    explicit Help(std::string textId);

private:
    void onLoadComplete() override;

    std::string mTextId;
};
