#pragma once

#include "manager/association/RelationData.h"
#include "screens/base/AbstractTab.h"

#include <optional>

class CountDown;
class FXListBox;
class SearchPopup;
class TimerObject;
struct SearchEntry;

/// The association's relations as the manager last loaded them.
class AssociationRelationsDataScreen final {
public:
    AssociationRelationsDataScreen() { update(); }

    /// Takes a fresh copy from the manager.
    void update();
    const RelationData& getMajorFriendData() const { return mData.majorFriend; }
    const RelationData& getMajorRivalData() const { return mData.majorRival; }
    const std::vector<RelationData>& getFriends() const { return mData.friends; }
    const std::vector<RelationData>& getRivals() const { return mData.rivals; }

private:
    Relationships mData;
};

/// A page of the relations: the association's own choice of one kind, which its leader and deputies change, and
/// below it the associations that have chosen it so.
class AbstractAssociationRelationsTab : public AbstractTab {
public:
    static constexpr const char* SERVER_INTERFACE = "Corporation";
    static constexpr const char* SERVER_METHOD = "getByName";
    /// Before the cards of the others are asked for, in milliseconds.
    static constexpr int DELAY = 1000;

    AbstractAssociationRelationsTab(const Ref<Screen>& host, std::string screenFile, bool isFriends);
    ~AbstractAssociationRelationsTab() override;

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

protected:
    const RelationData& getMajorData() const;
    const std::vector<RelationData>& getOthersData() const;
    Ref<FXListBox> getOthersList() const;
    void onSearchSuccess(const SearchEntry& entry);

private:
    void onLoadComplete() override;
    void onRelations();
    void setMajorCorp(const RelationData& relation);
    void setOtherCorps(const std::vector<RelationData>& others);
    void handleHint();
    void openSearch();
    void confirmDelete();
    void onChanged();
    void openAssociation(const std::string& associationID);
    bool mayEdit() const;

    bool mIsFriends;
    std::optional<AssociationRelationsDataScreen> mData;
    Ref<SearchPopup> mSearch;
    Ref<Screen> mMembers;
    Ref<TimerObject> mCardTimer;
    Ref<CountDown> mCountDown;
};

class AssociationRelationsTabFriends final : public AbstractAssociationRelationsTab {
public:
    AssociationRelationsTabFriends(const Ref<Screen>& host, std::string screenFile)
        : AbstractAssociationRelationsTab(host, std::move(screenFile), true) {}
};

class AssociationRelationsTabRivals final : public AbstractAssociationRelationsTab {
public:
    AssociationRelationsTabRivals(const Ref<Screen>& host, std::string screenFile)
        : AbstractAssociationRelationsTab(host, std::move(screenFile), false) {}
};
