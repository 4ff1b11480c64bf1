#pragma once

#include <string>
#include <vector>

#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiStyle.h"

// A dropdown list drawn inline in the layout: a button showing the current choice; a click on it
// opens the list in its place (the controls after it move down); choosing an item, or a later
// mouse release that no control takes, closes it. The owner passes the items (an enumeration's
// names) and writes its record when the returned index differs.
class GUIPopup {
public:
    // `box` and `boxStyle` are kept for the callers' form and not used.
    int List(const engine::GuiRect& box, const std::vector<std::string>& items, const engine::GuiStyle& boxStyle,
             const engine::GuiStyle& listStyle);
    int GetSelectedItemIndex() const { return selectedItemIndex; }
    void SetSelectedItemIndex(int index) { selectedItemIndex = index; }

    int selectedItemIndex = 0;
    bool isVisible = false;
    bool isClicked = false;
    // This popup while its list is open.
    GUIPopup* current = nullptr;
};
