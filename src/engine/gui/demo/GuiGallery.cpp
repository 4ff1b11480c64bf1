/*
 * Draws a demo window with four pages of controls and an optional popup, redrawn from the
 * component's members on each OnGUI call. Start() must run first: it sets the window rectangles,
 * copies the styles from the skin and makes the texture the last page draws. OnGUI() then shows
 * the tab row, the page that page_ selects and, after the main window has ended, the popup. What
 * the user changes is kept in the members between calls.
 */
#include "engine/gui/demo/GuiGallery.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

constexpr float kWidth = 260.0f;
constexpr float kHeight = 340.0f;

const std::vector<std::string>& PageNames() {
    static const std::vector<std::string> names = {"Buttons", "Text", "Lists", "Styles"};
    return names;
}

const std::vector<std::string>& CellTypes() {
    static const std::vector<std::string> names = {"Straight", "Hill", "Bridge", "Tunnel"};
    return names;
}

}  // namespace

void GuiGallery::Start() {
    // Top right: clear of the middle of a landscape screen and of the buttons low on a portrait one.
    rect_ = {static_cast<float>(Screen::Width()) - kWidth - 10.0f, 10.0f, kWidth, kHeight};
    // The popup is 200 wide and starts 210 to the left, which leaves a gap of 10. On a screen 1280
    // wide the gallery is at x = 1010 and the popup at x = 800.
    popupRect_ = {rect_.x - 210.0f, rect_.y, 200.0f, 120.0f};
    tabStyle_ = Gui::Skin().button;
    tabStyle_.padding = {2.0f, 3.0f};
    tabStyle_.fontSize = 13.0f;
    redButton_ = Gui::Skin().button;
    redButton_.textColor = {1.0f, 0.3f, 0.3f, 1.0f};
    // Dividing by 31, the last column's index, lets red run from exactly 0 to exactly 1 while blue
    // runs the other way. Green climbs from 0.5 in row 0 to 0.92 in row 7.
    swatch_ = Texture2D::Generate(32, 8, [](int x, int y) {
        const float across = static_cast<float>(x) / 31.0f;
        return glm::vec4(across, 0.5f + 0.06f * static_cast<float>(y), 1.0f - across, 1.0f);
    });
}

void GuiGallery::OnGUI() {
    if (Gui::BeginWindow(7001, "GUI gallery", rect_)) {
        Gui::DragWindow(GuiRect{0.0f, 0.0f, rect_.width, 24.0f});
        Gui::SelectionGrid(page_, PageNames(), 4, &tabStyle_);
        Gui::Space(4.0f);
        switch (page_) {
            case 0: ButtonsPage(); break;
            case 1: TextPage(); break;
            case 2: ListsPage(); break;
            default: StylesPage(); break;
        }
    }
    // Called whether or not BeginWindow() returned true, so the pair stays balanced.
    Gui::EndWindow();
    // Comes after the page, so a press on its popup button takes effect in this same pass.
    if (popupOpen_) Popup();
}

// The upper controls follow the layout; those from y = 196 down sit at fixed rectangles in the
// window, so adding rows above does not push them down.
void GuiGallery::ButtonsPage() {
    Gui::BeginHorizontal();
    if (Gui::Button("Press me")) ++presses_;
    Gui::Button("_", {24.0f});
    Gui::Button("-", {20.0f, 20.0f});
    Gui::Button("+", {20.0f, 20.0f});
    if (Gui::Button("Delete", &redButton_)) presses_ = 0;
    Gui::EndHorizontal();
    char line[48];
    std::snprintf(line, sizeof line, "Presses: %d", presses_);
    Gui::Label(line);
    Gui::Toggle(" Test", test_);
    Gui::Slider("Volume", volume_, 0.0f, 1.0f);
    // The editor's test-speed bar: the handle covers 0.1 of the range.
    Gui::HorizontalScrollbar(GuiRect{10.0f, 196.0f, rect_.width - 20.0f, 20.0f}, speed_, 0.1f, 0.375f, 0.65f);
    // At the bottom of the range, 0.375, the chosen format has no conversion and the extra
    // argument is ignored; at 0.5 the line reads "Speed: 0.500".
    std::snprintf(line, sizeof line, speed_ > 0.375f ? "Speed: %.3f" : "Speed: Incrementing", speed_);
    Gui::Label(GuiRect{10.0f, 220.0f, rect_.width - 20.0f, 22.0f}, line);
    Gui::Box(GuiRect{10.0f, 250.0f, rect_.width - 20.0f, 40.0f}, "A box at a rectangle");
    if (Gui::Button(GuiRect{10.0f, 298.0f, rect_.width - 20.0f, 30.0f}, popupOpen_ ? "Close the popup" : "Open a popup")) {
        popupOpen_ = !popupOpen_;
    }
}

void GuiGallery::TextPage() {
    Gui::Label("Name:");
    // The name goes to the next control drawn and is then used up, so nothing may be drawn between
    // this call and its field.
    Gui::SetNextControlName("gallery-name");
    Gui::TextField(name_, 200.0f);
    Gui::BeginHorizontal();
    Gui::Label("Curve Height:");
    Gui::SetNextControlName("gallery-number");
    Gui::TextArea(number_, 46.0f);
    Gui::EndHorizontal();
    Gui::Label("Focused: " + (Gui::FocusedControl().empty() ? std::string("nothing") : Gui::FocusedControl()));
    Gui::BeginHorizontal();
    // The field was already drawn in this pass, so the request can only be met when it is next
    // drawn.
    if (Gui::Button("Focus the name")) Gui::FocusControl("gallery-name");
    if (Gui::Button("Release")) Gui::FocusControl("");
    Gui::EndHorizontal();
    // A copy, so that wrapping does not spread to every label using the skin.
    GuiStyle wrapping = Gui::Skin().label;
    wrapping.wordWrap = true;
    Gui::Label("Long text in a wrapping style breaks onto new lines at the control's width.", &wrapping);
}

void GuiGallery::ListsPage() {
    Gui::Label("Segments", &Gui::Skin().selectedLabel);
    // A width of 0 lets ImGui take the room left in the window; the height is fixed at 110.
    Gui::BeginScrollView(listScroll_, {0.0f, 110.0f}, &Gui::Skin().box);
    for (int i = 0; i < 12; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Park Segment %d", i);
        Gui::Label(name, i == selectedRow_ ? &Gui::Skin().selectedLabel : nullptr);
        // A label reports no clicks, so the row is tested by hand. LastRect() must be read right
        // after its label, and the highlight follows on the next pass because this row's style is
        // already chosen.
        if (Gui::PointerReleased() && Gui::LastRect().Contains(Gui::PointerPosition())) selectedRow_ = i;
    }
    Gui::EndScrollView();
    Gui::Label("Cell type:");
    Gui::SelectionGrid(cellType_, CellTypes(), 1);
}

void GuiGallery::StylesPage() {
    Gui::BeginHorizontal(&Gui::Skin().box);
    Gui::Label("In a box-styled row");
    Gui::Button("OK");
    Gui::EndHorizontal();
    const glm::vec4 lines[] = {{1, 1, 1, 1}, {1, 0.92f, 0.016f, 1}, {1, 0.2f, 0.2f, 1}};
    const char* texts[] = {"An ordinary line", "A warning line", "An error line"};
    // The content is 90 tall in a view of 80, so it can scroll. Rows start at 0, 30 and 60, and
    // the last ends at 88. The content is 20 narrower than the view.
    logScroll_ = Gui::BeginScrollView(GuiRect{10.0f, 104.0f, rect_.width - 20.0f, 80.0f}, logScroll_,
                                      GuiRect{0.0f, 0.0f, rect_.width - 40.0f, 90.0f});
    for (int i = 0; i < 3; ++i) {
        Gui::SetColor(lines[i]);
        Gui::Label(GuiRect{0.0f, 30.0f * static_cast<float>(i), rect_.width - 40.0f, 28.0f}, texts[i]);
    }
    // The GUI colour stays until it is set again or the next frame opens; without this the texture
    // below would be tinted like the error line.
    Gui::SetColor(glm::vec4(1.0f));
    Gui::EndScrollView();
    Gui::DrawTexture(GuiRect{10.0f, 196.0f, rect_.width - 20.0f, 30.0f}, *swatch_);
    Gui::Label(GuiRect{10.0f, 232.0f, rect_.width - 20.0f, 22.0f}, "Below at 40% of the GUI colour");
    Gui::SetColor({1.0f, 1.0f, 1.0f, 0.4f});
    Gui::DrawTexture(GuiRect{10.0f, 260.0f, rect_.width - 20.0f, 30.0f}, *swatch_);
    // Back to full strength, or the popup drawn after this page would be faded too.
    Gui::SetColor(glm::vec4(1.0f));
}

void GuiGallery::Popup() {
    // The close button clears popupOpen_ through this pointer, and OnGUI() then stops drawing the
    // popup.
    Gui::BeginWindow(7002, "Popup", popupRect_, {.titleBar = false, .open = &popupOpen_});
    // Stops 30 short of the right edge, keeping the drag area off the corner with the X.
    Gui::DragWindow(GuiRect{0.0f, 0.0f, popupRect_.width - 30.0f, 28.0f});
    Gui::Label(GuiRect{8.0f, 6.0f, 150.0f, 22.0f}, "No title bar", &Gui::Skin().selectedLabel);
    GuiStyle wrapping = Gui::Skin().label;
    wrapping.wordWrap = true;
    Gui::Label(GuiRect{8.0f, 36.0f, 184.0f, 76.0f}, "Drag me by my top; the X closes me.", &wrapping);
    Gui::EndWindow();
}

void RegisterGuiComponents() { ComponentRegistry::Get().Register<GuiGallery>("GuiGallery"); }

}  // namespace engine
