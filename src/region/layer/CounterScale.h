#pragma once

#include "system/UI/fxUI/FXElement.h"

/// Gives a child of an overlay layer the size of the interface, by undoing the scale of the layer's parent.
inline void counterScale(FXElement& child, const FXElement& layer) {
    if (const auto overlay = layer.parent()) {
        child.setScaleX(1 / overlay->scaleX());
        child.setScaleY(1 / overlay->scaleY());
    }
}
