#pragma once

#include "base/Object.h"

class FXElement;
class MapObject;

/// The town as the map draws it, in the header of a page about the town ("mImgHeaderCity"): the game's city screen,
/// a city competition's participant and the tutorial's town show the same picture in the same way.
namespace CityHeaderPicture {

/// Puts the town's picture into `frame`, as large as fits and centred, and returns it; null while the map has no
/// picture of the town.
Ref<FXElement> show(FXElement& frame, const MapObject& town);
/// Takes the picture off its frame and lets it go. Returns null, for the holder.
Ref<FXElement> remove(const Ref<FXElement>& picture);

} // namespace CityHeaderPicture
