#pragma once

#include <string>

/// The name of a prop's picture in an era: villages and farms change with the times.
std::string propPictureName(int propID, int era);
