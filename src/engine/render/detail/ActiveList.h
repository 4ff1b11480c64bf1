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
        auto& items = Items();
        items.erase(std::remove(items.begin(), items.end(), item), items.end());
        registered = false;
    }
};

}  // namespace engine::detail
