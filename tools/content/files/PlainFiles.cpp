/*
 * Plans one job that copies what lies below a folder into the archive.
 */
#include "content/files/PlainFiles.h"

#include "content/build/Job.h"

namespace content {

void planPlainFiles(Plan& plan) {
    static const std::string FOLDER = "content/files";
    plan.add({.name = "files", .inputs = {FOLDER}, .run = [](JobContext& job) {
                  for (const std::string& file : job.files(FOLDER)) {
                      // The added 1 drops the slash too: "content/files/a.txt" is stored as
                      // "a.txt".
                      job.write(Destination::ARCHIVE, file.substr(FOLDER.size() + 1), job.read(file));
                  }
              }});
}

} // namespace content
