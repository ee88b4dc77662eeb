/*
 * Goes through a record of dotted paths, looks up the element for each below the root, and applies
 * its values: a few names go to setters of their own, the rest are set as plain properties.
 */
#include "screens/utils/FXElementHelper.h"

#include "base/Text.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/UI/fxUI/FXLibrary.h"

namespace {

// Each name is searched below the element found for the name before it. Once a name is missing the
// element stays null, and the remaining names are passed over.
Ref<FXElement> followPath(FXElement& root, std::string_view path) {
    Ref<FXElement> element = &root;
    for (const std::string& name : split(path, ".")) {
        if (element)
            element = element->searchElementByName(name);
    }
    return element;
}

} // namespace

void FXElementHelper::apply(FXElement& root, const Value& properties) {
    for (const auto& [path, values] : properties.members()) {
        const Ref<FXElement> element = followPath(root, path);
        if (!element)
            continue;
        for (const auto& [name, value] : values.members()) {
            if (name == "template")
                element->setTemplate(root.getLibrary()->getTemplate(value.toString()));
            else if (name == "text")
                element->setText(value.toString());
            else if (name == "enabled" || name == "enable")
                element->setEnable(value.toBool());
            else
                element->setPropertyAndInvalidate(PropertyKey(name), value);
        }
    }
}
