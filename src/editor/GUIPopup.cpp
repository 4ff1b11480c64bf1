#include "editor/GUIPopup.h"

#include <algorithm>

#include "engine/gui/Gui.h"

using engine::Gui;

int GUIPopup::List(const engine::GuiRect&, const std::vector<std::string>& items, const engine::GuiStyle&,
                   const engine::GuiStyle& listStyle) {
    if (items.empty()) return selectedItemIndex;
    if (isVisible) {
        // The changed flag stays set until someone clears it, so only this grid's own change is
        // looked at; the flag is left as set as it was, or more.
        const bool changedBefore = Gui::Changed();
        Gui::SetChanged(false);
        Gui::SelectionGrid(selectedItemIndex, items, 1, &listStyle);
        if (Gui::Changed()) current = nullptr;
        Gui::SetChanged(changedBefore || Gui::Changed());
    }
    if (Gui::PointerReleased()) current = nullptr;
    if (!isVisible) {
        // An index the owner set out of range still shows an item, and is kept until chosen anew.
        const auto shown =
            static_cast<std::size_t>(std::clamp(selectedItemIndex, 0, static_cast<int>(items.size()) - 1));
        if (Gui::Button(items[shown])) {
            if (isClicked) {
                isClicked = false;
            } else {
                current = this;
                isClicked = true;
            }
        }
    }
    if (current == this) {
        isVisible = true;
    } else {
        isVisible = false;
        isClicked = false;
    }
    return selectedItemIndex;
}
