#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The editor objects that follow one level record. The record does not own them: each adds
// itself when it is made for the record and removes itself when it goes, at the latest in its
// destructor. Sending tells them in the order they subscribed; one that leaves while others are
// being told (or is destroyed by them) is not called any more.
template <class Subscriber>
class RESubscriberList {
public:
    void Add(Subscriber* subscriber) {
        if (subscriber && !Contains(subscriber)) m_List.push_back(subscriber);
    }
    void Remove(const Subscriber* subscriber) { std::erase(m_List, subscriber); }
    bool Contains(const Subscriber* subscriber) const {
        return std::find(m_List.begin(), m_List.end(), subscriber) != m_List.end();
    }
    std::size_t size() const { return m_List.size(); }
    bool empty() const { return m_List.empty(); }
    auto begin() const { return m_List.begin(); }
    auto end() const { return m_List.end(); }

    template <class Call>
    void Send(Call&& call) const {
        if (m_List.empty()) return;
        const std::vector<Subscriber*> snapshot = m_List;
        for (Subscriber* subscriber : snapshot) {
            if (Contains(subscriber)) call(*subscriber);
        }
    }

private:
    std::vector<Subscriber*> m_List;
};
