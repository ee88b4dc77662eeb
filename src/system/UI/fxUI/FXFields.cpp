#include "system/UI/fxUI/FXFields.h"

/// In the order of `searchElementByName`: the children first, then the subtree of each child in turn.
bool FXFields::collect(const FXElement& root, std::span<const std::string_view> names, std::span<FXElement*> found,
                       size_t& missing) {
    for (const Ref<FXElement>& child : root.getChildren()) {
        const std::string_view name = child->textProperty(FXElement::PROPERTY_NAME);
        for (size_t index = 0; index < names.size(); ++index) {
            if (!found[index] && names[index] == name) {
                found[index] = child.get();
                --missing;
            }
        }
        if (missing == 0)
            return true;
    }
    for (const Ref<FXElement>& child : root.getChildren())
        if (collect(*child, names, found, missing))
            return true;
    return false;
}
