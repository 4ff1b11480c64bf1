#pragma once

#include <algorithm>
#include <vector>

namespace engine::detail {

// The components of one type that are in the active hierarchy, in the order they joined.
template <class T>
class ActiveList {
public:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
    static void Join(T* item, bool& registered) {
        if (registered) return;
        Items().push_back(item);
        registered = true;
    }
    static void Leave(T* item, bool& registered) {
        if (!registered) return;
        // An item is in the list once: the search stops at it, and the rest moves up in one go.
        auto& items = Items();
        if (auto it = std::find(items.begin(), items.end(), item); it != items.end()) items.erase(it);
        registered = false;
    }
};

}  // namespace engine::detail
