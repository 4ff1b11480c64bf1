#pragma once

#include <cstddef>
#include <vector>

namespace engine::detail {

// The components of one type that are in the active hierarchy, in the order they joined. Each
// member keeps its place in the list in `activePlace_` (-1: not in it; the type befriends this
// class), so leaving costs no search: a streamed
// piece of track switches off hundreds of renderers at once among thousands. The place is
// left empty and the list closed up, in order, the next time it is read or once half of it
// stands empty.
template <class T>
class ActiveList {
public:
    static const std::vector<T*>& Items() {
        if (Holes() > 0) Compact();
        return List();
    }
    static void Join(T* item) {
        if (item->activePlace_ >= 0) return;
        item->activePlace_ = static_cast<int>(List().size());
        List().push_back(item);
    }
    static void Leave(T* item) {
        if (item->activePlace_ < 0) return;
        auto& items = List();
        const auto at = static_cast<std::size_t>(item->activePlace_);
        item->activePlace_ = -1;
        if (at >= items.size() || items[at] != item) return;
        items[at] = nullptr;
        if (++Holes() * 2 > items.size()) Compact();
    }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> items;
        return items;
    }
    static std::size_t& Holes() {
        static std::size_t holes = 0;
        return holes;
    }
    static void Compact() {
        auto& items = List();
        std::size_t kept = 0;
        for (T* item : items) {
            if (!item) continue;
            item->activePlace_ = static_cast<int>(kept);
            items[kept++] = item;
        }
        items.resize(kept);
        Holes() = 0;
    }
};

}  // namespace engine::detail
