#include "localworld/storage/Stored.h"

#include "base/Text.h"

namespace localworld {

std::vector<std::string> splitFieldNames(const char* names) {
    return split(replaceAll(names, " ", ""), ",");
}

} // namespace localworld
