/*
 * Keeps the mail's threads in one flat list sorted by group, each filed under a key. The empty key
 * also marks ownership: remove disposes such a thread, while one with a key is just dropped. New
 * entries go through insert, which keeps the order that find relies on.
 */
#include "manager/message/ThreadStore.h"

#include "manager/message/ThreadData.h"

#include <algorithm>

void ThreadStore::insert(const std::string& key, const Ref<ThreadData>& thread) {
    const auto groupOf = [](const Entry& entry) { return entry.thread->messageGroup(); };
    // The place is after the last entry of the same or a lower group: among groups 0, 1, 1, 3 a
    // new 1 lands at index 3.
    mEntries.insert(std::ranges::upper_bound(mEntries, thread->messageGroup(), {}, groupOf), {key, thread});
}

/// The old record is not disposed, as a screen may still be showing it.
void ThreadStore::replace(const Ref<ThreadData>& thread) {
    std::erase_if(mEntries, [&](const Entry& entry) {
        return entry.thread->messageGroup() == thread->messageGroup() && entry.thread->threadID() == thread->threadID();
    });
    insert({}, thread);
}

void ThreadStore::addTopic(const std::string& forumKey, const Ref<ThreadData>& thread) {
    const auto isSame = [&](const auto& held) { return held->threadID() == thread->threadID(); };
    if (std::ranges::none_of(threadsOf(thread->messageGroup(), forumKey), isSame))
        insert(forumKey, thread);
}

// Ids are not compared here, since unsent threads share the nil id.
void ThreadStore::addTemporary(const std::string& key, const Ref<ThreadData>& thread) {
    insert(key, thread);
}

void ThreadStore::remove(std::string_view threadID) {
    const Ref<ThreadData> thread = find(threadID);
    const auto entry = std::ranges::find_if(mEntries, [&](const Entry& held) { return held.thread == thread; });
    if (entry == mEntries.end())
        return;
    // Read before the erase, which invalidates the iterator.
    const bool isOwned = entry->key.empty();
    mEntries.erase(entry);
    if (isOwned)
        thread->dispose();
}

void ThreadStore::removeGroup(MessageGroup group) {
    std::erase_if(mEntries, [group](const Entry& entry) { return entry.thread->messageGroup() == group; });
}

void ThreadStore::clear() {
    // The list is emptied before the first dispose, so code that runs during it finds no
    // half-disposed entries.
    for (const Entry& entry : std::exchange(mEntries, {}))
        entry.thread->dispose();
}

Ref<ThreadData> ThreadStore::find(std::string_view threadID) const {
    for (const Entry& entry : mEntries) {
        if (entry.thread->threadID() == threadID)
            return entry.thread;
    }
    return nullptr;
}

ThreadStore::Threads ThreadStore::threadsOf(MessageGroup group, const std::string& key) const {
    Threads threads;
    for (const Entry& entry : mEntries) {
        if (entry.thread->messageGroup() == group && entry.key == key)
            threads.push_back(entry.thread);
    }
    return threads;
}
