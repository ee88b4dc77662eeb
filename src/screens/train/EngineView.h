#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

#include <optional>
#include <string>

class FXElement;
class FXImage;
class Texture;
class Value;

/// What an engine can do.
struct EngineFigures {
    /// Or passengers.
    int waggons = 0;
    int speed = 0;
    int reliability = 0;
    int acceleration = 0;
    bool isPassengerTrain = false;

    /// From a row of "const_trains".
    static EngineFigures ofEngine(const Value& row);
    /// `type` is one of `UpgradeTypes`.
    void addUpgrade(int type, int effect);
};

/// Fills the parts that the layouts about an engine share. It takes plain values, so it needs no running game.
namespace EngineView {

void showFigures(FXElement& layout, const EngineFigures& figures);
/// Colours the figures that lie above those of `base`.
void highlightGains(FXElement& layout, const EngineFigures& figures, const EngineFigures& base);
/// Fills "mGoods" with the goods of "const_factories" that come with that era, or with the passengers.
void showGoods(FXElement& layout, const Value& factories, int era, bool isPassengerTrain);
/// The notes on an engine of several slots and on a passenger engine, from a row of "const_trains".
void showTraits(FXElement& layout, const Value& engine);
/// The file of an engine's or a skin's portrait, under the game's address.
std::string pictureFile(const std::string& appURL, int skinID);
/// Loads the portrait of an engine or a skin. Of several that are asked for in quick succession, the last one stays.
void showPicture(const Ref<FXImage>& image, const std::string& appURL, int skinID, const Callback<>& onShown = {});

/// Sizes a picture of `width` by `height` so that it covers the frame, keeping its proportions.
void coverFrame(const FXElement& frame, FXElement& picture, double width, double height);
/// The showroom's picture behind the engines, in landscape, under the folder of the game's files.
std::string showroomPicture(const std::string& appURL);
/// Puts that picture into the showroom's "mGroupBackground" as "tSpritePanel", covering the group, and shows it.
void showShowroom(FXElement& layout, const Ref<Texture>& picture);
/// Makes the picture cover the group again after the screen's size has changed; nothing before it has come.
void fitShowroom(FXElement& layout, const Ref<Texture>& picture);

std::string slotsIcon(int slots);
/// Shows a part of a column in that height, or hides it and closes the gap.
void unfold(FXElement& part, bool shown, double height);
/// The badges of a button. Each is hidden when there is nothing to show.
void showCoupons(FXElement& button, int coupons);
void showDiscount(FXElement& button, std::optional<int> percent);

} // namespace EngineView
