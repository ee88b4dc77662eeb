/*
 * Builds the image names of goods from their number, without checking that the image exists.
 */
#include "manager/icons/ResourceUtil.h"

#include "system/UI/fxUI/FXElement.h"

#include <fmt/format.h>

std::string ResourceUtil::getIconName(int resource, int size) {
    const char* folder = size == SIZE_SMALL ? "/48" : size == SIZE_MEDIUM ? "/64" : "";
    // Good 7 at medium size gives "Goods/64/Good07".
    return fmt::format("Goods{}/Good{:02}", folder, resource);
}

void ResourceUtil::setIcon(const Ref<FXElement>& image, int resource) {
    image->setImage(getIconName(resource));
}
