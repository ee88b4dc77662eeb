/*
 * Gives a group its name, if there is one, and its full relative size.
 */
#include "system/UI/fxUI/FXGroup.h"

FXGroup::FXGroup(const Ref<FXLibrary>& library, std::string_view groupName) : FXElement(library) {
    if (!groupName.empty())
        setName(groupName);
}

void FXGroup::create() {
    setRelativeWidth(100);
    setRelativeHeight(100);
}
