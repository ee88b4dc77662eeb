#pragma once

#include "base/Ref.h"

#include <string>

class FXElement;
class FXText;

/// The band under the status bar along which a maintenance notice runs, over and over. While it shows, the controls
/// that hang from the status bar stand below it.
class HudTicker final : public Object {
public:
    HudTicker(const Ref<FXElement>& band, const Ref<FXElement>& belowBand);

    /// An empty message, or the one that is running, changes nothing.
    void show(const std::string& message);
    /// One frame.
    void advance();

    void dispose() override;

private:
    void layOut();

    Ref<FXElement> mBand;
    Ref<FXElement> mBelowBand;
    Ref<FXText> mText;
    std::string mMaintenanceMsg;
    double mSegmentWidth = 0;
};
