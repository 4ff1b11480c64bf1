/*
 * Keeps a list of callbacks and calls them in the order they were added. Removal only marks an
 * entry, and Compact erases marked entries once no Invoke is running, so callbacks may add, remove
 * or raise the event again while it is being raised. Owned entries hold their component weakly and
 * are dropped when an Invoke finds it gone.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"

namespace engine {

// A list of callbacks raised together. A subscription made for a component goes away by itself
// when that component is destroyed, so an event never calls into a dead object. A subscriber
// that throws is logged and the others are still called.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Callback callback) { return Insert(std::move(callback), {}, false); }
    // A null owner gives a plain subscription. The component must already be held by a shared_ptr:
    // otherwise the weak pointer is empty and the next Invoke drops the entry as dead.
    Token Add(const Component* owner, Callback callback) {
        return Insert(std::move(callback), owner ? const_cast<Component*>(owner)->weak_from_this() : std::weak_ptr<Component>{},
                      owner != nullptr);
    }
    // An unknown or already removed token changes nothing.
    void Remove(Token token) {
        for (auto& e : entries_) {
            if (e.token == token) e.removed = true;
        }
        Compact();
    }
    void RemoveAll(const Component* owner) {
        for (auto& e : entries_) {
            if (e.owned && e.owner.lock().get() == owner) e.removed = true;
        }
        Compact();
    }
    void Clear() {
        for (auto& e : entries_) e.removed = true;
        Compact();
    }

    void Invoke(Args... args) {
        ++depth_;
        // Fixed before the loop, so with two entries, a third added by the first callback waits
        // for the next Invoke.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].removed) continue;
            // Holds the component for the length of the call, even if the callback lets go of the
            // last other reference.
            std::shared_ptr<Component> owner;
            if (entries_[i].owned) {
                owner = entries_[i].owner.lock();
                // A component can be marked destroyed while something still holds its memory, so
                // both checks are needed.
                if (!owner || owner->IsDestroyed()) {
                    entries_[i].removed = true;
                    continue;
                }
            }
            // Copy: a callback may add to this event and move the list.
            Callback callback = entries_[i].callback;
            if (owner) {
                // The arguments are passed on as named variables, never moved, so one subscriber
                // cannot use up a value the next one needs.
                Guard::Run("event subscriber", owner.get(), [&] { callback(args...); });
            } else {
                Guard::Run("event subscriber", "", callback.target_type(), [&] { callback(args...); });
            }
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : entries_) {
            // Leaves out owners that have expired, though their entries stay in the list until an
            // Invoke marks them.
            if (!e.removed && (!e.owned || !e.owner.expired())) ++n;
        }
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        Token token;
        Callback callback;
        std::weak_ptr<Component> owner;
        bool owned;
        bool removed;
    };
    Token Insert(Callback callback, std::weak_ptr<Component> owner, bool owned) {
        const Token token = nextToken_++;
        entries_.push_back({token, std::move(callback), std::move(owner), owned, false});
        return token;
    }
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    // Counts up from 1, so 0 can stand for no subscription.
    Token nextToken_ = 1;
    // Nesting depth of Invoke; erasing while it is above 0 would shift the entries an outer loop
    // is indexing.
    int depth_ = 0;
};

}  // namespace engine
