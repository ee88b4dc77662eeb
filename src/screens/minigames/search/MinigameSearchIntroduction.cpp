/*
 * Loads the orientation's layout and leaves all behaviour to the base screen.
 */
#include "screens/minigames/search/MinigameSearchIntroduction.h"

MinigameSearchIntroduction::MinigameSearchIntroduction(bool useBackButton) : Screen(useBackButton) {
    loadXML(orientedLayout("MinigameSearchIntroduction"));
}
