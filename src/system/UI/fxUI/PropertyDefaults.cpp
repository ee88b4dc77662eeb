/*
 * Holds the fallback value of each standard UI property in one shared map. The map is filled on
 * first use and can be changed by whoever fetches it; such changes last until a reset puts the
 * standard values back.
 */
#include "system/UI/fxUI/PropertyDefaults.h"

#include "system/UI/fxUI/FXLayout.h"
#include "system/UI/fxUI/PropertyMap.h"

namespace {

PropertyMap standardDefaults() {
    const PropertyMap::Entry entries[] = {
        {"alpha", 1},
        {"clickable", true},
        {"clickableChildren", true},
        {"color", 0xFFFFFF},
        {"colorOffset", 0},
        {"multiplyParentColor", true},
        {"enable", true},
        {"halign", FXLayout::LEFT},
        {"height", 1},
        {"margin", 0},
        {"marginBottom", 0},
        {"marginLeft", 0},
        {"marginRight", 0},
        {"marginTop", 0},
        {"name", ""},
        {"pivotX", 0},
        {"pivotY", 0},
        {"x", 0},
        {"y", 0},
        {"scaleX", 1},
        {"scaleY", 1},
        {"valign", FXLayout::TOP},
        {"visible", true},
        {"width", 1},
        {"min", 0},
        {"max", 100},
        {"useProgressClipRect", true},
        {"password", false},
        {"maxLines", -1},
        {"direction", "vertical"},
        {"bold", false},
        {"font", "DejaVu Sans Condensed"},
        {"haligntext", FXLayout::CENTER},
        {"valigntext", FXLayout::CENTER},
        {"textsize", 12},
        {"text", ""},
        {"weblinkPopover", false},
    };
    PropertyMap defaults;
    // The table is constant, so each value is copied into the map. Were a key listed twice, the
    // later line would win.
    for (const auto& [key, value] : entries)
        defaults.set(key, value);
    return defaults;
}

} // namespace

PropertyMap& propertyDefaults() {
    static PropertyMap sDefaults = standardDefaults();
    return sDefaults;
}

void resetPropertyDefaults() {
    // Assigns into the same map, so references to it stay valid, while pointers to single values
    // obtained from `find` do not.
    propertyDefaults() = standardDefaults();
}
