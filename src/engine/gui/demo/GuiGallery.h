#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiStyle.h"

namespace engine {

class Texture2D;

// The demo scene's window of every immediate-mode control, a page at a time: buttons and
// values, text and focus, lists and scroll views, styles and drawing; a button opens a second
// window without a title bar that its own close button shuts.
class GuiGallery : public Behaviour {
public:
    void Start() override;
    void OnGUI() override;
    int Page() const { return page_; }
    bool PopupOpen() const { return popupOpen_; }

private:
    void ButtonsPage();
    void TextPage();
    void ListsPage();
    void StylesPage();
    void Popup();

    GuiRect rect_;
    GuiRect popupRect_;
    int page_ = 0;
    bool popupOpen_ = false;
    bool test_ = true;
    float speed_ = 0.375f;
    float volume_ = 0.6f;
    int presses_ = 0;
    std::string name_ = "New Segment 7";
    std::string number_ = "1.5";
    glm::vec2 logScroll_{0.0f};
    glm::vec2 listScroll_{0.0f};
    int selectedRow_ = 2;
    int cellType_ = 0;
    GuiStyle tabStyle_;
    GuiStyle redButton_;
    std::shared_ptr<Texture2D> swatch_;
};

void RegisterGuiComponents();

}  // namespace engine
