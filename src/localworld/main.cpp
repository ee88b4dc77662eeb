/*
 * Runs the local world as a command-line program. main gathers the options from the command line
 * and the environment and adds a function that loads maps; serveUntilInterrupted then builds the
 * world, prints its addresses and keeps it until SIGINT or SIGTERM. The world lives only inside
 * that function, so it is gone before main's options are. An exception on the way becomes a
 * message on stderr and exit status 1.
 */
#include "base/Text.h"
#include "localworld/LocalWorld.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

namespace {

std::string readMapFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(fmt::format("The map {} is missing. Build the content first.", file.string()));
    // Reads up to the end of the stream, which the empty braces stand for. An empty file gives an
    // empty text; only one that cannot be opened throws.
    return {std::istreambuf_iterator<char>(stream), {}};
}

void serveUntilInterrupted(const localworld::Options& options) {
    // Blocked before any thread starts, so that these reach only `sigwait`.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so the world has to be built after it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const localworld::LocalWorld world(options);
    // The store's key checks its signatures and is no secret; the receipt service's password is the caller's.
    fmt::print("lobby {}\npush {}\nstore {}\nstore-key {}\n", world.lobbyUrl(), world.pushPort(), world.storeUrl(),
               world.storePublicKey());
    // Into a pipe, stdout is buffered in blocks: without the flush, a program that reads the ports
    // would get nothing while `sigwait` blocks below.
    std::fflush(stdout);
    // A service without a password would admit anybody who knows its user name, so it stays closed.
    if (!world.hasReceiptService())
        fmt::print(stderr, "The receipt service is closed, as it has no password: set ZARVENTHAL_RECEIPT_PASSWORD to "
                           "buy gold.\n");
    if (!world.hasStore())
        fmt::print(stderr, "The store is closed, as it has no password: set ZARVENTHAL_STORE_PASSWORD to buy gold.\n");
    int received = 0;
    // Which of the two signals came makes no difference: returning destroys the world.
    sigwait(&stopSignals, &received);
}

std::string environmentSecret(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable counts as an empty one; a std::string must not be built from the null that
    // getenv returns for it.
    return value ? value : "";
}

} // namespace

int main(int argc, char** argv) {
    localworld::Options options{
        .serverUser = "kelvornpublishing", .receiptUser = "zarventhal", .storeUser = "zarventhal"};
    std::string dataFolder;
    // The content is looked for beside the executable, whatever the working directory is.
    std::string contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";

    CLI::App app("Zarventhal's local world: lobby, game and push server on loopback.");
    app.add_option("--data", dataFolder, "Folder of the saved game")->required();
    app.add_option("--content", contentFolder, "Folder of the built content, for the maps");
    app.add_option("--seed", options.seed, "Decides the rivals of new worlds");
    app.add_option("--port", options.httpPort, "Port of lobby and game server (default: a free one)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--push-port", options.pushPort, "Port of the push server (default: a free one; the game's is 5475)")
        ->check(CLI::Range(0, 65535));
    // capture_default_str copies the present value into the help text, so the default must already
    // be in `options`.
    app.add_option("--user", options.serverUser, "Basic user name of the game server")->capture_default_str();
    app.add_option("--receipt-user", options.receiptUser, "Basic user name of the receipt service")
        ->capture_default_str();
    app.add_option("--store-user", options.storeUser, "Basic user name of the store")->capture_default_str();
    // Collected apart from `options`, as the addresses are put in lower case first.
    std::vector<std::string> moderators;
    app.add_option("--chat-moderator", moderators, "The e-mail address of an account that moderates the chat");
    app.add_option("--language", options.language, "The language in which the rivals chat")
        ->check(CLI::IsMember({"en-GB", "de-DE"}))
        ->capture_default_str();
    app.footer("Secrets come from the environment only, where no other user can read them as they can a command "
               "line: ZARVENTHAL_WORLD_PASSWORD (the game server's Basic password), ZARVENTHAL_RECEIPT_PASSWORD, "
               "ZARVENTHAL_STORE_PASSWORD and ZARVENTHAL_STORE_KEY (the Base64 Ed25519 secret key with which the "
               "store signs; default: a new one for each run).");
    // On --help or a wrong argument this macro returns from main, so nothing below runs without a
    // complete command line.
    CLI11_PARSE(app, argc, argv);
    options.serverPassword = environmentSecret("ZARVENTHAL_WORLD_PASSWORD");
    options.receiptPassword = environmentSecret("ZARVENTHAL_RECEIPT_PASSWORD");
    options.storePassword = environmentSecret("ZARVENTHAL_STORE_PASSWORD");
    options.storeSigningKey = environmentSecret("ZARVENTHAL_STORE_KEY");

    options.dataDirectory = dataFolder;
    for (const std::string& address : moderators)
        options.chatModerators.insert(toLowerAscii(address));
    // Captures contentFolder by reference, which holds because the world ends before main does.
    // The file is read when a scenario is asked for, so a missing map shows only then.
    options.loadMap = [&](const std::string& scenario) {
        return readMapFile(std::filesystem::path(contentFolder) / localworld::mapFilePath(scenario));
    };
    try {
        serveUntilInterrupted(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
