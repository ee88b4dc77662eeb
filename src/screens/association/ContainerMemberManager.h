#pragma once

#include "system/basic/RootObject.h"

#include <set>

class FXElement;
class FXListBox;
class VCard;

/// Keeps the groups of the members tab in prestige order: each title's rows are sorted once, when the cards of all of
/// them have come. The leaders keep the order of the answer.
class ContainerMemberManager final : public RootObject {
public:
    static Ref<ContainerMemberManager> getInstance();

    void setParentListBox(const Ref<FXListBox>& list) { mParentLB = list; }
    /// Forgets all groups and the cards received.
    void reset();
    /// The group of that title: rows whose record has "userID". The caller goes on filling the same list.
    void setContainers(int title, const std::shared_ptr<std::vector<Ref<FXElement>>>& rows);
    void setVCard(int title, const VCard& card);
    void setVCard(int title, const std::string& userID, double prestige);

    void dispose() override;

private:
    struct Card {
        std::string userID;
        double prestige;
    };

    void sortGroup(const std::vector<Ref<FXElement>>& rows, const std::vector<Card>& cards);

    Ref<FXListBox> mParentLB;
    std::map<int, std::shared_ptr<std::vector<Ref<FXElement>>>> mContainersDict;
    std::map<int, std::vector<Card>> mVCardsDict;
    /// A group is sorted once, until the next reset.
    std::set<int> mSorted;
};
