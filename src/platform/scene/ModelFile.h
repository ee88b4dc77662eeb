#pragma once

#include "base/Ref.h"

#include <string_view>
#include <vector>

class Geometry3D;

/// The meshes of a binary glTF file, each under its name, with the coordinates as they are stored. Materials and nodes
/// are not read. Empty when the file is damaged (the caller logs, it knows the name).
std::vector<Ref<Geometry3D>> parseModelFile(std::string_view bytes);
