/*
 * Turns an HTTP request into a game call and the call's outcome into a JSON answer. `handle`
 * checks credentials, parameter list and hash in that order, then hands the steering the ways to
 * answer. The genuine way is `answer`, which takes the state mutex and lets `carryOut` find the
 * function, check the access and run it in a transaction. A `Refusal` thrown on that path ends up
 * as an ordinary answer that carries its type and number.
 */
#include "localworld/game/GameServer.h"

#include "base/Base64Encoder.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/md5.h"
#include "enums/vestrel/ResourceTypes.h"
#include "enums/vestrel/ServerExceptions.h"
#include "localworld/LocalWorld.h"
#include "localworld/Steering.h"
#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Worlds.h"

namespace localworld {
namespace {

constexpr std::string_view COOKIE_PREFIX = "session=";
constexpr std::string_view INTERFACE_SUFFIX = "Interface";
constexpr int HTTP_UNAUTHORIZED = 401;
constexpr int UNHANDLED_EXCEPTION = 15;

enum class Severity { NORMAL = 0, CRITICAL = 1 };

// `Errorcode` stays 0 for ordinary refusals too, so it does not tell them from a success; the
// fields of the body do.
HttpReply gameReply(const Value& body, const Value& infos = Value::record(), Severity severity = Severity::NORMAL) {
    HttpReply reply;
    reply.body = toJson(Value::record({{"Errorcode", severity}, {"Body", body}, {"Infos", infos}}));
    return reply;
}

/// The client takes a record that lacks one of these five fields for a success.
HttpReply refusalReply(const Refusal& refusal, Severity severity = Severity::NORMAL) {
    const Value body = Value::record({{"type", refusal.type()},
                                      {"file", "localworld"},
                                      {"message", refusal.what()},
                                      {"line", 0},
                                      {"number", refusal.number()}});
    return gameReply(body, Value::record(), severity);
}

// `interface=AccountInterface&method=isLoggedIn` gives `Account.isLoggedIn`, the form in which
// functions are looked up. An interface without the suffix is taken as it is.
std::string callName(const HttpRequest& request) {
    auto query = request.query;
    std::string interface = query["interface"];
    if (interface.ends_with(INTERFACE_SUFFIX))
        interface.resize(interface.size() - INTERFACE_SUFFIX.size());
    return interface + "." + query["method"];
}

// From `a=1; session=abc` this gives `abc`: the trim removes the blank after the semicolon. The
// first match wins, and no match gives the empty text.
std::string sessionCookie(const HttpRequest& request) {
    for (const std::string& piece : split(request.cookies, ";")) {
        if (const std::string cookie = trim(piece); cookie.starts_with(COOKIE_PREFIX))
            return cookie.substr(COOKIE_PREFIX.size());
    }
    return {};
}

/// The hash covers the parameters as the client wrote them. They are the only list in a well-formed request.
std::string_view parametersAsWritten(std::string_view body) {
    const size_t first = body.find('[');
    const size_t last = body.rfind(']');
    // Without a `[`, `first` is `npos`, the largest value, and the first test fails. Without a
    // `]`, `last` is `npos` and passes that test, hence the second one.
    return first < last && last != std::string_view::npos ? body.substr(first, last - first + 1) : std::string_view();
}

/// No right lets a sitter spend the owner's gold, whichever function asks for it.
Value runGuardingGold(World& world, Call& call, const ServerFunction& function) {
    // Read before the run, because a function such as `Account.isLoggedIn` can switch the call to
    // another session.
    const Id owner = world.get<Session>(call.sessionKey()).sittingFor;
    const int goldBefore = amountOf(world, owner, ResourceTypes::PAYMENT);
    const Value body = function.run(call, world);
    // Only the balance counts: with 50 before, 50 or more passes and 49 is refused. The throw
    // leaves the lambda of the transaction in `carryOut`.
    require(amountOf(world, owner, ResourceTypes::PAYMENT) >= goldBefore, "a sitter may spend no gold",
            Refusal::FORBIDDEN);
    return body;
}

} // namespace

Value carryOut(World& world, Call& call) {
    const ServerFunction* function = findServerFunction(call.name());
    if (!function) {
        logError("The local world has no function {}", call.name());
        throw Refusal(ServerExceptions::UNKNOWN_FUNCTION, 0, "there is no function " + call.name());
    }
    // Comes before the player check, so that a caller who is not signed in is told so, and not
    // that the account has no player.
    require(function->access == Access::ANYONE || !call.playerId().empty(), "not signed in", Refusal::NOT_SIGNED_IN);
    require(function->access != Access::PLAYER || world.find<Player>(call.playerId()), "the account has no player here",
            Refusal::NO_SUCH_PLAYER);

    world.catchUp();
    Value result = Value::record({{"Infos", Value::record()}});
    world.transaction([&] {
        const Value body = runGuardingGold(world, call, *function);
        result.set("Body", body.isAbsent() ? Value(nullptr) : body);
        // Looked up anew after the run, which may have changed the answer: `Account.createAccount`
        // gains a player and gets infos, `Account.delete` has lost it and keeps the empty record.
        if (world.find<Player>(call.playerId())) {
            // Raised before `InfosWanted`, so that the infos reflect what the listeners of this
            // event changed. Both run inside the transaction, and a listener that throws makes the
            // whole call fail.
            world.raise(CallSucceeded{call});
            result.set("Infos", world.raise(InfosWanted{call, Value::record()}).infos);
        }
    });
    return result;
}

GameServer::GameServer(const Options& options, Steering& steering, std::mutex& stateMutex)
    : mAuthorization("Basic " + base64Encode(options.serverUser + ":" + options.serverPassword)), mSteering(steering),
      mStateMutex(stateMutex) {}

HttpReply GameServer::handle(World& world, const HttpRequest& request) {
    if (request.authorization != mAuthorization) {
        HttpReply reply = refusalReply({Refusal::WRONG_CREDENTIALS, "wrong credentials"}, Severity::CRITICAL);
        reply.status = HTTP_UNAUTHORIZED;
        return reply;
    }
    // Malformed JSON becomes an empty value, which has no list of parameters and is refused just
    // below.
    const Value body = parseJson(request.body).value_or(Value());
    if (!body["parameters"].isList())
        return refusalReply({Refusal::BAD_PARAMETER, "the request has no list of parameters"});
    // Taken over the raw text, since writing the parsed list out again could alter it: `[1, 2]`
    // and `[1,2]` have different hashes.
    if (body["hash"].textView() != md5::hex_md5(parametersAsWritten(request.body)))
        return refusalReply({Refusal::WRONG_HASH, "the hash does not match the parameters"});

    Call call(world, callName(request), body["parameters"], sessionCookie(request));
    // The parameter of this call is the sign-in token, so an empty list is recorded in its place.
    const bool carriesToken = call.name() == "Account.isLoggedIn";
    mSteering.record(call.name(), carriesToken ? Value::list() : body["parameters"]);
    // The lambdas hold `world` and `call` by reference and must not be kept beyond this call.
    return mSteering.reply(call.name(), {.genuine = [&] { return answer(world, call); },
                                         .withBody = [](const Value& canned) { return gameReply(canned); },
                                         .exception =
                                             [] {
                                                 return refusalReply({Refusal::NOT_POSSIBLE, "refused by the test"});
                                             },
                                         .isGameFunction = findServerFunction(call.name()) != nullptr});
}

HttpReply GameServer::answer(World& world, Call& call) {
    const std::scoped_lock lock(mStateMutex);
    try {
        // Kept to notice whether the function changed the session. Only then is a cookie set, with
        // the world's id in its path, so that the worlds' cookies stay apart.
        const std::string cookie = call.sessionToken();
        const Value result = carryOut(world, call);
        HttpReply reply = gameReply(result["Body"], result["Infos"]);
        if (call.sessionToken() != cookie)
            reply.setCookie =
                fmt::format("{}{}; Path=/{}; HttpOnly", COOKIE_PREFIX, call.sessionToken(), world.kind().id);
        return reply;
    } catch (const Refusal& refusal) {
        logInfo("The local world refuses {}: {}", call.name(), refusal.what());
        return refusalReply(refusal);
    } catch (const std::exception& error) {
        logError("The local world failed in {}: {}", call.name(), error.what());
        return refusalReply({ServerExceptions::INTERNAL, UNHANDLED_EXCEPTION, error.what()}, Severity::CRITICAL);
    }
}

} // namespace localworld
