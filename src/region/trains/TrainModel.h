#pragma once

#include "base/Callback.h"

class Geometry3D;
class TextureMaterial;

/// The models that all freight waggons are made from, loaded once for a game.
class TrainModel {
public:
    /// The slot of each kind's body. Its load is in the next one.
    static constexpr int OPEN_WAGGON = 0;
    static constexpr int LONG_WAGGON = 2;
    static constexpr int ROLL_WAGGON = 4;
    static constexpr int TANK_WAGGON = 6;
    static constexpr int BALES_WAGGON = 8;

    /// Calls back when all are there, and never when one cannot be read. Takes the models that `prepare` has loaded
    /// or is loading, else loads them anew.
    static void load(const Callback<>& onLoaded = {});
    /// Starts loading them ahead of the `load` that will want them, unless they are loaded or on their way.
    static void prepare();
    static void dispose();

    /// Shared, so callers copy it. Null for a slot that holds no model.
    static Ref<Geometry3D> getGeometry(int slot);
    /// A new material each time. Null for a slot that holds no model.
    static Ref<TextureMaterial> getTextureMaterial(int slot);
};
