#include "content/Generators.h"

#include "content/build/Job.h"
#include "content/files/PlainFiles.h"
#include "content/flags/Flags.h"
#include "content/fonts/BitmapFonts.h"
#include "content/identity/Identity.h"
#include "content/maps/Maps.h"
#include "content/pictures/Pictures.h"
#include "content/sounds/Sounds.h"
#include "content/texts/Texts.h"
#include "content/ui/Layouts.h"
#include "content/world/WorldArt.h"

namespace content {

namespace {

struct Generator {
    /// The folder of its code, below tools/content.
    const char* folder;
    void (*plan)(Plan&);
};

/// Jobs start in this order, so the slow ones come first. Atlases are planned after everything that draws sprites.
// clang-format off
constexpr Generator GENERATORS[] = {
    {"world", planWorldArt},
    {"maps", planMaps}, {"sounds", planSounds},
    {"identity", planAvatars},
    {"identity", planCrests},
    {"flags", planFlags},
    {"pictures", planPictures},
    {"fonts", planBitmapFonts},
    {"files", planPlainFiles},
    {"texts", planTexts},
    {"pictures", planAtlases},
    {"ui", planLayouts},
};
// clang-format on

} // namespace

void planEverything(Plan& plan) {
    for (const Generator& generator : GENERATORS) {
        plan.addFrom(generator.plan, std::string("tools/content/") + generator.folder);
    }
}

} // namespace content
