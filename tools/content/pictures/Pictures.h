#pragma once

namespace content {

class Plan;

/// Draws content/pictures. The first folder says where a picture goes: "files" holds single pictures under their paths
/// in the archive, and any other folder is an atlas.
void planPictures(Plan& plan);

/// Packs an atlas, with a contact sheet for each folder in it, for every family of jobs "sprites/<atlas>/...".
void planAtlases(Plan& plan);

} // namespace content
