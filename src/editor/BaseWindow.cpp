/*
 * Keeps the editor's windows in one shared list and draws the open ones each time DrawAllWindows
 * runs. Closing only clears a window's open flag, so it stays listed until it is removed or the
 * whole list is dropped.
 */
#include "editor/BaseWindow.h"

#include <algorithm>

#include "editor/REMain.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"

using engine::Gui;

namespace RunEdit {

BaseWindow::BaseWindow() : m_MainInstance(REMain::Instance()) {}

void BaseWindow::_DrawWindow(int) {
    Gui::DragWindow(m_DragAreaRect);
    m_CurrentMousePos = Gui::PointerPosition();
    if (Gui::Button(m_CloseButtonRect, "X")) _Close();
    Gui::Space(8.0f);
}

void BaseWindow::_Close() {
    REMain* main = REMain::Instance();
    if (!main) return;
    // The window stays open until this queued operation runs. The weak pointer lets it do nothing
    // if the window is gone by then.
    main->PendingGUIOperations.push_back([self = weak_from_this()] {
        if (const auto window = self.lock()) window->m_IsOpen = false;
    });
}

void BaseWindow::Open() {
    m_IsOpen = true;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // Brings a window left off the screen back into view. On a screen 540 wide, a window 200 wide
    // at x 535 is past 530 and moves to 340; one only partly off the left edge stays put.
    if (m_WindowRect.x < -m_WindowRect.width) m_WindowRect.x = 0.0f;
    if (m_WindowRect.x >= w - 10.0f) m_WindowRect.x = w - m_WindowRect.width;
    if (m_WindowRect.y < 0.0f) m_WindowRect.y = 0.0f;
    if (m_WindowRect.y >= h - 10.0f) m_WindowRect.y = h - m_WindowRect.height;
}

void BaseWindow::UpdateCloseButtonRect() {
    m_CloseButtonRect = {m_WindowRect.width - CloseButtonWidth - 5.0f, 5.0f, CloseButtonWidth, CloseButtonHeight};
}

void BaseWindow::AddWindowToList(std::shared_ptr<BaseWindow> win) {
    if (!m_Windows) m_Windows.emplace();
    m_Windows->push_back(std::move(win));
}

void BaseWindow::RemoveWindowFromList(const BaseWindow* win) {
    if (!m_Windows) return;
    std::erase_if(*m_Windows, [win](const std::shared_ptr<BaseWindow>& w) { return w.get() == win; });
}

void BaseWindow::DrawAllWindows() {
    if (!m_Windows) return;
    // By index, holding each window: what a window draws may fetch (and so list) another, or
    // drop them all.
    for (std::size_t i = 0; m_Windows && i < m_Windows->size(); ++i) {
        const std::shared_ptr<BaseWindow> window = (*m_Windows)[i];
        if (!window->m_IsOpen) continue;
        // The list position doubles as the window's id, so removing a window shifts the ids after
        // it.
        const int index = static_cast<int>(i);
        Gui::BeginWindow(index, window->m_WindowName, window->m_WindowRect);
        window->_DrawWindow(index);
        Gui::EndWindow();
    }
}

void BaseWindow::ReportResolutionChange() {
    if (!m_Windows) return;
    // Walks a copy, so a handler may add or remove windows without upsetting the loop.
    for (const auto& window : std::vector(*m_Windows)) window->OnScreenSizeChanged();
}

void BaseWindow::ReportRefreshRequired() {
    if (!m_Windows) return;
    for (const auto& window : std::vector(*m_Windows)) window->OnRequiresRefresh();
}

void BaseWindow::DestroyAllWindows() { m_Windows.reset(); }

}  // namespace RunEdit
