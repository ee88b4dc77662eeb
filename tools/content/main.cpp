/*
 * Runs the content build from the command line. main turns the arguments into options and reports
 * exceptions; run plans the jobs, builds them, checks the code against the archive and prints what
 * was found. Errors make the exit code 1, while warnings alone leave it 0.
 */
#include "content/Generators.h"
#include "content/build/Builder.h"
#include "content/build/Files.h"
#include "content/check/CodeCheck.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>

namespace content {

namespace {

namespace fs = std::filesystem;

/// Quicker jobs are not worth a line of progress.
constexpr double NOTABLE_SECONDS = 1;

// Findings join the build's own report, so one that is not a prefix makes the run fail.
void checkCode(const BuildOptions& options, BuildReport& report) {
    const CodeCheck check(options.archive);
    for (const std::string& file : listFiles(options.repository, "src")) {
        for (const auto& finding : check.check(readFile(options.repository / file), file)) {
            (finding.isPrefix ? report.warnings : report.errors).push_back(finding.message);
        }
    }
}

int run(const BuildOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    Plan plan(options.repository);
    planEverything(plan);
    BuildReport report = build(plan.jobs(), options);
    // After an error or with --only the archive may lack entries, and the check would then
    // complain about the gaps.
    if (report.errors.empty() && options.only.empty()) {
        checkCode(options, report);
    }

    for (const std::string& warning : report.warnings) {
        fmt::print(stderr, "content warning: {}\n", warning);
    }
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "content error: {}\n", error);
    }
    // Prints nothing when no job had to run.
    if (report.jobsRun > 0) {
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        fmt::print("content: ran {} of {} jobs in {:.1f} s\n", report.jobsRun, report.jobs, taken.count());
    }
    return report.errors.empty() ? 0 : 1;
}

void showProgress(const std::string& job, double seconds) {
    if (seconds >= NOTABLE_SECONDS) {
        fmt::print("content: {} ({:.1f} s)\n", job, seconds);
        // Output to a pipe is buffered, so without this the progress would show up late.
        std::fflush(stdout);
    }
}

} // namespace

} // namespace content

int main(int argc, char** argv) {
    content::BuildOptions options{.repository = ".", .archive = {}, .sheets = {}, .cache = {}};
    CLI::App app("Builds the game's archive from the sources in content/, and checks it against the code.");
    app.add_option("--source", options.repository, "The repository")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.archive, "The archive's folder; contact sheets go to \"sheets\" beside it")
        ->required();
    app.add_option("--cache", options.cache, "Where results are kept (default: \"content-cache\" beside the archive)")
        ->envname("ZARVENTHAL_CONTENT_CACHE");
    app.add_option("--only", options.only, "Build only the jobs whose names begin so");
    app.add_option("--threads", options.threads, "How many jobs run at once (default: one for each processor)");
    // Returns from main on bad arguments or a call for help, so the code below can rely on --out
    // being set.
    CLI11_PARSE(app, argc, argv);

    try {
        // Works on the text of the path alone, so the folder need not exist yet: out/archive under
        // /work gives /work/out/.
        const auto buildFolder = (std::filesystem::absolute(options.archive) / "..").lexically_normal();
        options.sheets = buildFolder / "sheets";
        if (options.cache.empty()) {
            options.cache = buildFolder / "content-cache";
        }
        options.sharedInputs = {"tools/content/imaging"};
        // On Linux this link leads to the running program, so the time is that of this tool's own
        // binary.
        options.programTime = std::filesystem::last_write_time("/proc/self/exe");
        options.onJobRun = content::showProgress;
        return content::run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "content error: {}\n", error.what());
        return 1;
    }
}

/// For the leak checker: cairo and librsvg leave Fontconfig's configuration to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
