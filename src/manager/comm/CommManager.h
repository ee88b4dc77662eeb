#pragma once

#include "base/GUIDUtil.h"
#include "system/basic/BasicSingleton.h"

class SocketJSONCommunicator;
class TimerObject;

/// Keeps the one connection to the push server: logs in, keeps it alive, makes it again when it is lost, and raises
/// what arrives as events. Nothing is queued: what is sent while there is no connection is lost.
class CommManager : public BasicSingleton {
public:
    static constexpr int PING_DELAY = 1000;
    static constexpr int OFFLINE_DELAY = 10000;

    /// After `pingTime` ms of silence the server is asked for a sign of life; after `pingTimeOut` it counts as gone.
    CommManager(std::string host, int port, int pingTime, int pingTimeOut);

    void start(std::string userId);
    void connect();
    bool isConnected() const;
    /// The outcome of the last login, which a lost connection does not change.
    bool isLoggedIn() const { return mLoggedIn; }
    /// Logged in and connected, so that what is sent will arrive.
    bool isOnline() const { return isLoggedIn() && isConnected(); }
    /// The connection has had exactly one accepted login. The client logs in once more soon after the start, on the
    /// same connection, and whoever announces the player should do so only once a connection.
    bool isFirstLoginOfConnection() const { return mLoginsOnConnection == 1; }
    void login();
    void logout();

    void leave(const std::string& channel);
    void names(const std::string& channel);
    void nick();

    /// Tells whoever the server chooses. The member "text" names the update.
    void update(const Value& values);
    /// Tells those players. The member "text" names the info object.
    void sendInfoObject(const std::vector<std::string>& ids, const Value& context);
    /// Ends in `EVENT_ONLINE_CHECKS`.
    void getOnline(const std::vector<std::string>& ids, const Value& context = nullptr);

    void dispose() override;

protected:
    void onCreate() override;
    const std::string& GetID() const { return mId; }
    void send(std::string_view command, Value data = Value::record());
    virtual void handleResponse(const std::string& command, int code, const Value& message);
    /// Without the blanks round it and the "#" in front.
    static std::string channelName(std::string_view wireName);
    static void logMissingData();

private:
    void shutDown();
    void armOfflineTimer();
    void checkKeepAlive();
    void onConnected();
    void onConnectionLost();
    void onPackageReceived(Event& event);
    void onLogin(int code);
    void onJoin(int code, const Value& message);
    void onPart(int code, const Value& message);
    void onNames(int code, const Value& message);
    void onNick(const Value& message);
    void raiseMembership(const char* ownEvent, const char* othersEvent, const Value& message);

    std::string mHost;
    int mPort;
    int mPingTime;
    int mPingTimeOut;
    Ref<SocketJSONCommunicator> mSocket;
    std::string mId = NIL_GUID;
    bool mLoggedIn = false;
    int mLoginsOnConnection = 0;
    Ref<TimerObject> mPingTimer;
    Ref<TimerObject> mOfflineTimer;
    std::int64_t mLastPingReceived = 0;
};
