/*
 * Builds a list box of header rows and member rows, hands the rows of each title to the one shared
 * ContainerMemberManager, and reports a number for a member at a time through setVCard. The list
 * is then read back as user IDs, which shows at which report a group is rearranged and in what
 * order. As the manager outlives a single test, the fixture resets it and points it at its own new
 * list before groups are added.
 */
#include "screens/association/ContainerMemberManager.h"

#include "enums/vestrel/CorporationTitles.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/FXListBox.h"

#include <gtest/gtest.h>

namespace {

using Group = std::vector<Ref<FXElement>>;

/// A list of headers and member rows, as the members tab builds it.
class ContainerMemberManagerTest : public UiTest {
protected:
    ContainerMemberManagerTest() {
        list = open(R"(<listbox name="mList" template="tList"/>)", R"(
            <listbox name="tList" width="300" height="400">
              <element name="mContent" width="100%" height="100%">
                <element name="mContentRows" width="100%" height="100%"/>
              </element>
            </listbox>)")
                   ->require<FXListBox>("mList");
        grouping->reset();
        grouping->setParentListBox(list);
    }

    // The header row goes into the list but not into the group, so it is no candidate for sorting.
    // The group is registered while still empty and filled through the shared pointer afterwards,
    // as the last test does again with its late row.
    std::shared_ptr<Group> addGroup(int title, const std::vector<std::string>& members) {
        list->addRow(row("header " + std::to_string(title)));
        auto group = std::make_shared<Group>();
        grouping->setContainers(title, group);
        for (const std::string& member : members) {
            group->push_back(row(member));
            list->addRow(group->back());
        }
        return group;
    }

    static Ref<FXElement> row(const std::string& userID) {
        const auto element = make<FXElement>();
        element->setHeight(88);
        element->setData(Value::record({{"userID", userID}}));
        return element;
    }

    // Headers count as rows here, so an index into the result includes them: the first leader is
    // at 1, not 0.
    std::vector<std::string> order() const {
        std::vector<std::string> shown;
        for (const Ref<FXElement>& each : list->getRows())
            shown.push_back(each->data()["userID"].toString());
        return shown;
    }

    Ref<FXListBox> list;
    Ref<ContainerMemberManager> grouping = ContainerMemberManager::getInstance();
};

TEST_F(ContainerMemberManagerTest, AGroupFallsIntoPrestigeOrderOnceItsLastCardHasCome) {
    addGroup(CorporationTitles::LEADER, {"chair"});
    addGroup(CorporationTitles::MEMBER, {"m1", "m2", "m3"});
    addGroup(CorporationTitles::APPLICANT, {"a1"});
    const std::vector<std::string> built = order();

    grouping->setVCard(CorporationTitles::MEMBER, "m2", 300);
    grouping->setVCard(CorporationTitles::MEMBER, "m1", 100);
    EXPECT_EQ(order(), built) << "nothing moves before the group is complete";
    grouping->setVCard(CorporationTitles::MEMBER, "m3", 200);
    // The higher number comes first: 300, 200 and 100 give m2, m3, m1. The rows are exchanged
    // within the group's own stretch of the list, so both headers and the other groups stay put.
    EXPECT_EQ(order(), (std::vector<std::string>{"header 0", "chair", "header 2", "m2", "m3", "m1", "header 3", "a1"}));
}

TEST_F(ContainerMemberManagerTest, LeadersAndLateOrForeignCardsSortNothing) {
    addGroup(CorporationTitles::LEADER, {"first", "second"});
    const std::shared_ptr<Group> members = addGroup(CorporationTitles::MEMBER, {"m1", "m2"});
    grouping->setVCard(CorporationTitles::LEADER, "first", 1);
    grouping->setVCard(CorporationTitles::LEADER, "second", 999);
    EXPECT_EQ(order()[1], "first") << "the leaders keep the order of the answer";

    // A player of another list reports under the same title: the group stays incomplete and unsorted.
    grouping->setVCard(CorporationTitles::MEMBER, "stranger", 500);
    grouping->setVCard(CorporationTitles::MEMBER, "m1", 10);
    // The rows are header, first, second, header, m1, m2, so index 4 is the first member. Two
    // reports have come for two members, but one was the stranger's, and m2 is still awaited.
    EXPECT_EQ(order()[4], "m1");
    grouping->setVCard(CorporationTitles::MEMBER, "m2", 20);
    EXPECT_EQ(order()[4], "m2");

    // A row added to the group after it was sorted, as the player's own application, sorts nothing more.
    members->push_back(row("late"));
    list->addRow(members->back());
    grouping->setVCard(CorporationTitles::MEMBER, "m1", 10);
    grouping->setVCard(CorporationTitles::MEMBER, "late", 1000);
    // With 1000 the late row would lead the group if it were sorted again.
    EXPECT_EQ(order().back(), "late");
}

} // namespace
