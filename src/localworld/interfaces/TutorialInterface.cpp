#include "localworld/game/Call.h"

namespace localworld {

SERVER_FUNCTION(Tutorial, cancelTutorial) {
    giveTutorialBonus(world, call.playerId());
    return true;
}

} // namespace localworld
