#pragma once

#include "base/Ref.h"
#include "manager/message/MessageProperties.h"

#include <string>
#include <vector>

class ThreadData;

/// The threads that the mail knows. A forum's topics are filed under the id of its city or association.
class ThreadStore {
public:
    using Threads = std::vector<Ref<ThreadData>>;

    /// Files a conversation or a ticket in place of the one with its id.
    void replace(const Ref<ThreadData>& thread);
    /// Files a topic, unless the forum has one with its id.
    void addTopic(const std::string& forumKey, const Ref<ThreadData>& thread);
    void addTemporary(const std::string& key, const Ref<ThreadData>& thread);
    /// Removes the first with that id.
    void remove(std::string_view threadID);
    void removeGroup(MessageGroup group);
    void clear();

    /// The first with that id, by group.
    Ref<ThreadData> find(std::string_view threadID) const;
    /// Conversations and tickets have the empty key, except for a conversation that has not been sent yet.
    Threads threadsOf(MessageGroup group, const std::string& key = {}) const;

    struct Entry {
        std::string key;
        Ref<ThreadData> thread;
    };
    /// By group, and within a group in the order of filing.
    const std::vector<Entry>& entries() const { return mEntries; }

private:
    void insert(const std::string& key, const Ref<ThreadData>& thread);

    std::vector<Entry> mEntries;
};
