#pragma once

#include <string>

/// What the game asks of the open station, be it the drawn scene or the list.
class IStation {
public:
    /// Redraws from the shown player's buildings.
    virtual void updateStation() = 0;
    /// Shows what the lottery has waiting.
    virtual void updateTicket() = 0;
    /// The status is `StationManager::STATION_OWNER` or `STATION_VIEWER`.
    virtual void switchUser(const std::string& userID, int userStatus) = 0;

protected:
    ~IStation() = default;
};
