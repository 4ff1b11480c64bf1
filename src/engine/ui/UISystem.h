#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class UIControl;
class UIWidget;

// The UI's frame work: after input is read it hands touches to controls, and after the tweens
// it brings every widget's mesh, colour and clip up to date for drawing.
class UISystem {
public:
    // Hooks the UI into the frame (after the tweens' hook), unless it is hooked in already.
    // Roots, widgets and controls do it when they wake.
    static void EnsureInstalled();

    static void Register(UIWidget* widget);
    static void Unregister(UIWidget* widget);
    static void Register(UIControl* control);
    static void Unregister(UIControl* control);
    // Ends every touch the control holds, as canceled.
    static void ReleaseTouches(UIControl* control);

    // The interactable control a touch at this screen point would go to, or none.
    static UIControl* ControlAt(const glm::vec2& pixels);
    static void DispatchTouches();
    // Wheel steps (positive away from the user) go to the scroll area under the pointer.
    static void DispatchWheel(const glm::vec2& pixels, float steps);
    static void RefreshWidgets();

    // How far (screen pixels) a touch on a button inside a scroll area travels before the
    // scroll area takes it over.
    static float DragThreshold();
};

}  // namespace engine
