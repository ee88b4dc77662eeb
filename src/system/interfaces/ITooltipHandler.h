#pragma once

#include "base/Ref.h"

class FXElement;

/// Shows the tooltips of all UI elements; see `FXElement::setTooltipHandler`.
class ITooltipHandler {
public:
    virtual void initTooltip() = 0;
    virtual void onShowTooltip(FXElement& element) = 0;
    virtual void onHideTooltip(FXElement& element) = 0;
    /// The element whose tooltip is showing, if any.
    virtual Ref<FXElement> getTooltipOwnerElement() const = 0;

protected:
    ~ITooltipHandler() = default;
};
