#pragma once

#include "content/imaging/Image.h"
#include "content/kit/Model.h"

#include <string>

namespace content::kit {

struct NamedModel {
    std::string name;
    Model model;
};

/// Models for the running game: a binary glTF file and the two pictures that go on it.
struct ExportedModels {
    std::string file;
    /// One flat swatch for each material.
    Image diffuse;
    /// Level everywhere: the shape is all in the triangles.
    Image normals;
};

/// Writes each model as a mesh of its name, with positions, normals, texture coordinates and indices.
ExportedModels exportModels(const std::vector<NamedModel>& models);

} // namespace content::kit
