#pragma once

#include "manager/event/AdventCalModel.h"
#include "system/basic/RootObject.h"

/// Loads the advent calendar's data file and the doors that the player has opened, and opens doors at the server.
class AdventCalManager final : public RootObject {
public:
    static constexpr const char* DATA_FILE = "adventCalendar/adventCalendar.json";

    using DaysCallback = Callback<const std::vector<AdventCalDay>&, const Callback<>&>;
    /// The result, the door, and the callback passed in.
    using DoorCallback = Callback<bool, const Ref<AdventCalObjectModel>&, const Callback<>&>;

    /// Calls back with the days unless the file or the server's state cannot be had.
    void init(const DaysCallback& callback, const Callback<>& additionalCb = {});
    /// A refusal of the door counts as the result false; any other failure is only logged.
    void openDoor(const Ref<AdventCalObjectModel>& door, const DoorCallback& callback,
                  const Callback<>& additionalCb = {});

private:
    void onFile(const std::string& contents, const DaysCallback& callback, const Callback<>& additionalCb);
};
