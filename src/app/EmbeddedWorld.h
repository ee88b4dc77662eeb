#pragma once

#include "localworld/LocalWorld.h"

struct Settings;

/// Starts a local world in this process, on the maps of the mounted archive and in the language of the game, and points
/// the settings' addresses at it.
/// Throws with a message for the player when the saved game cannot be used.
std::unique_ptr<localworld::LocalWorld> startEmbeddedWorld(localworld::Options options, Settings& settings);
