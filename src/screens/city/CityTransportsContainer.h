#pragma once

#include "manager/vcard/VCardDescriptor.h"
#include "screens/lists/RankingRow.h"

/// A carrier's row in a transport ranking. Its bar is measured against the best of the whole list.
class CityTransportsContainer final : public RankingRow {
public:
    CityTransportsContainer(const FXScreen& screen, const Value& record, int resourceID, bool required = false);

    std::string getUserID() const { return data()["ID"].toString(); }
    VCardDescriptor requestVCard();

private:
    void onVCard();

    int mResourceID;
    bool mRequired;
};
