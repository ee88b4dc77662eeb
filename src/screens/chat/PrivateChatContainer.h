#pragma once

#include "screens/controls/AutoComplete.h"
#include "screens/lists/TemplateRow.h"

class VCard;

/// A player found by the private chat's search: name, online state and avatar. A player who is offline cannot be
/// chosen.
class PrivateChatContainer final : public TemplateRow {
public:
    static constexpr int STATUS_ONLINE = 1;

    PrivateChatContainer(const FXScreen& screen, SearchEntry entry, const VCard& card);

    bool online() const { return mStatus == STATUS_ONLINE; }
    const SearchEntry& entry() const { return mEntry; }

private:
    SearchEntry mEntry;
    int mStatus;
};
