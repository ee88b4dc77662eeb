#pragma once

#include "base/Ref.h"

#include <string>

class FXElement;
class FXText;

/// The band under the status bar along which a maintenance notice runs, over and over.
class HudTicker final : public Object {
public:
    explicit HudTicker(const Ref<FXElement>& band);

    /// An empty message, or the one that is running, changes nothing.
    void show(const std::string& message);
    /// One frame.
    void advance();

    void dispose() override;

private:
    void layOut();

    Ref<FXElement> mBand;
    Ref<FXText> mText;
    std::string mMaintenanceMsg;
    double mSegmentWidth = 0;
};
