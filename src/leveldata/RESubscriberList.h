#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The editor objects that follow one level record. The record does not own them: each adds
// itself when it is made for the record and removes itself when it goes, at the latest in its
// destructor. Sending tells them in the order they subscribed; one that leaves while others are
// being told (or is destroyed by them) is not called any more, and one that joins meanwhile is
// told from the next sending on. Sending allocates nothing, so a record may change every frame.
template <class Subscriber>
class RESubscriberList {
public:
    RESubscriberList() = default;
    RESubscriberList(const RESubscriberList&) = delete;
    RESubscriberList& operator=(const RESubscriberList&) = delete;

    void Add(Subscriber* subscriber) {
        if (subscriber && !Contains(subscriber)) m_List.push_back(subscriber);
    }
    void Remove(const Subscriber* subscriber) {
        if (!subscriber) return;
        std::replace(m_List.begin(), m_List.end(), const_cast<Subscriber*>(subscriber),
                     static_cast<Subscriber*>(nullptr));
        Compact();
    }
    bool Contains(const Subscriber* subscriber) const {
        return subscriber && std::find(m_List.begin(), m_List.end(), subscriber) != m_List.end();
    }
    std::size_t size() const {
        return static_cast<std::size_t>(
            std::count_if(m_List.begin(), m_List.end(), [](Subscriber* s) { return s != nullptr; }));
    }
    bool empty() const { return size() == 0; }

    template <class Call>
    void Send(Call&& call) const {
        const Sending sending(*this);
        const std::size_t count = m_List.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Subscriber* subscriber = m_List[i]) call(*subscriber);
        }
    }

private:
    // Places of those who left are emptied while a sending runs and dropped after it.
    struct Sending {
        explicit Sending(const RESubscriberList& list) : m_Owner(list) { ++m_Owner.m_Depth; }
        ~Sending() {
            --m_Owner.m_Depth;
            m_Owner.Compact();
        }
        const RESubscriberList& m_Owner;
    };
    void Compact() const {
        if (m_Depth == 0) std::erase(m_List, nullptr);
    }

    mutable std::vector<Subscriber*> m_List;
    mutable int m_Depth = 0;
};
