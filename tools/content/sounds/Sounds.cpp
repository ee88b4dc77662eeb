/*
 * Plans one job for each recipe of the four families; the job records a clip, encodes it and
 * writes it to the archive.
 */
#include "content/sounds/Sounds.h"

#include "content/build/Job.h"
#include "content/sounds/Recipes.h"

namespace content {

void planSounds(Plan& plan) {
    using namespace sounds;
    for (const auto family : {musicRecipes, worldRecipes, trainRecipes, effectRecipes}) {
        for (const Recipe& recipe : family()) {
            // The job holds a copy of the recipe, as the vector that family() returns is gone
            // after the loop.
            plan.add({.name = "sounds/" + recipe.name, .run = [recipe](JobContext& job) {
                          Clip clip(recipe.name, recipe.seconds, recipe.loops);
                          recipe.record(clip);
                          job.write(Destination::ARCHIVE, "sound/" + recipe.name + ".mp3",
                                    clip.encode(recipe.loudness));
                      }});
        }
    }
}

} // namespace content
