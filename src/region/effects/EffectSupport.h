#pragma once

#include "base/Geometry.h"
#include "platform/gpu/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class GpuMesh;

/// A picture from the archive's "effects" folder. A missing one is logged, and comes as one transparent pixel.
Bitmap loadEffectPicture(std::string_view fileName);
/// The same picture, or nothing when it is missing or damaged; it logs nothing, so a worker may call it.
std::optional<Bitmap> decodeEffectPicture(std::string_view fileName);

/// Rectangles, in cells, that cover exactly the cells of a grid for which the test holds.
std::vector<Rect> coverCells(int columns, int rows, const std::function<bool(int column, int row)>& isCovered);

/// Two triangles for each rectangle; the only vertex input is the position.
std::unique_ptr<GpuMesh> makeRectMesh(const std::vector<Rect>& rectangles);

/// Whether there is a GPU, and this frame is going to be seen.
bool isFrameDrawn();
