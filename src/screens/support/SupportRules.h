#pragma once

#include "screens/base/Screen.h"

/// The game's rules, a paragraph to a row.
class SupportRules final : public Screen {
public:
    SupportRules();

private:
    void onLoadComplete() override;
};
