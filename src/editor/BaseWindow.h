#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/gui/GuiRect.h"

class REMain;

namespace RunEdit {

// The editor's floating windows and dialogs: one window per kind, fetched with GetWindow and kept
// (with its search text, position and so on) until the test start drops them all. A window is
// dragged by its handle, closed by its "X" at the start of the next frame, and pulled back onto
// the screen when opened. REMain draws the open ones after its panels.
class BaseWindow : public std::enable_shared_from_this<BaseWindow> {
public:
    static constexpr float CloseButtonWidth = 20.0f;
    static constexpr float CloseButtonHeight = 20.0f;

    BaseWindow();
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;
    virtual ~BaseWindow() = default;

    // The window's contents; every kind draws the base part first: the drag handle, the close
    // button and a little space.
    virtual void _DrawWindow(int index);
    virtual void Open();
    virtual void OnScreenSizeChanged() {}
    // The editor's master lists may have changed.
    virtual void OnRequiresRefresh() {}

    // Closes the window at the start of the next frame.
    void _Close();
    void UpdateCloseButtonRect();
    bool IsOpen() const { return m_IsOpen; }
    const std::string& WindowName() const { return m_WindowName; }
    const engine::GuiRect& WindowRect() const { return m_WindowRect; }

    static void AddWindowToList(std::shared_ptr<BaseWindow> win);
    static void RemoveWindowFromList(const BaseWindow* win);
    static void DrawAllWindows();
    static void ReportResolutionChange();
    static void ReportRefreshRequired();
    static void DestroyAllWindows();
    // The window of that kind, made (and listed) when there is none.
    template <class T>
    static std::shared_ptr<T> GetWindow();

protected:
    engine::Ref<REMain> m_MainInstance;
    std::string m_WindowName;
    // Declared with the window's fields; the window's id is its place in the list instead.
    int m_WindowIndex = 0;
    glm::vec2 m_CurrentMousePos{0.0f};
    glm::vec2 m_ScrollVector{0.0f};
    engine::GuiRect m_ScrollViewRect;
    engine::GuiRect m_WindowRect;
    engine::GuiRect m_DragAreaRect;
    engine::GuiRect m_CloseButtonRect;
    bool m_IsOpen = false;

    // Expires with the window: subscriptions made in a constructor, before the window is shared,
    // hold this and do nothing once it is gone.
    std::weak_ptr<void> LifeToken() const { return m_Life; }

private:
    std::shared_ptr<void> m_Life = std::make_shared<char>();
    static inline std::optional<std::vector<std::shared_ptr<BaseWindow>>> m_Windows;
};

template <class T>
std::shared_ptr<T> BaseWindow::GetWindow() {
    if (m_Windows) {
        for (const auto& window : *m_Windows) {
            if (auto found = std::dynamic_pointer_cast<T>(window)) return found;
        }
    }
    auto made = std::make_shared<T>();
    AddWindowToList(made);
    return made;
}

}  // namespace RunEdit
