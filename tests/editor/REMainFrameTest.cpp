/*
 * Runs the editor frame by frame on synthetic key input and checks what one frame does: queued
 * operations, selection, camera, key bindings and the test-run switch. `Probe` stands in for an
 * editor object and records the calls the editor makes on it, and `Field` gives the keyboard a
 * rival owner. Selection and queue are changed directly on the editor, but their effects on camera
 * and objects show only once frames have run. The keys depend on state checked here too: a focused
 * text field or a running test switches them off.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/REBaseInstance.h"
#include "engine/gui/Gui.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSettings.h"
#include "runner/csSmoothFollow.h"

namespace editortest {
namespace {

// An editor object that tells what the editor asked of it.
class Probe : public REBaseInstance {
public:
    explicit Probe(glm::vec3 at = glm::vec3(0.0f)) : at_(at) {}
    void _OnGainedFocusInHeirarchy() override { calls.push_back("gained"); }
    void _OnLostFocusInHeirarchy() override { calls.push_back("lost"); }
    void _Update(float) override { calls.push_back("update"); }
    // The camera aims at the mean of these positions over the selected objects.
    glm::vec3 _GetWorldPosition() override { return at_; }
    // Calls in the order they came, so a test can check order and number together.
    std::vector<std::string> calls;

private:
    glm::vec3 at_;
};

// A text field the test gives the keyboard, drawn in the GUI pass beside the editor's panels.
class Field : public engine::Behaviour {
public:
    void OnGUI() override {
        engine::Gui::BeginArea({300, 300, 200, 40});
        // The name belongs to the next control drawn, so it has to be set right before the text
        // field for `FocusControl("typing")` to find it.
        engine::Gui::SetNextControlName("typing");
        engine::Gui::TextField(text);
        engine::Gui::EndArea();
    }
    std::string text = "abc";
};

using REMainFrameTest = EditorTest;

TEST_F(REMainFrameTest, DeferredOperationsRunNextFrameLastQueuedFirstAndWhatTheyQueueWaitsAFrame) {
    StartEditor();
    std::vector<int> ran;
    editor->PendingGUIOperations.push_back([&] { ran.push_back(1); });
    editor->PendingGUIOperations.push_back([&] {
        ran.push_back(2);
        // Pushes onto the queue while the queue is being worked through. The new entry must
        // neither disturb the entries still to run nor run in this frame.
        editor->PendingGUIOperations.push_back([&] { ran.push_back(4); });
    });
    editor->PendingGUIOperations.push_back([&] { ran.push_back(3); });
    Frames(1);
    // Only queued so far; nothing runs until a frame does. The three entries go from the back, and
    // 4 is left for the frame after.
    EXPECT_EQ(ran, (std::vector<int>{3, 2, 1}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{3, 2, 1, 4}));
    EXPECT_TRUE(editor->PendingGUIOperations.empty());
}

TEST_F(REMainFrameTest, ADeferredOperationThatThrowsIsLoggedAndDroppedAndTheOthersRun) {
    StartEditor();
    int ran = 0;
    editor->PendingGUIOperations.push_back([&] { ++ran; });
    // Stands between two good operations, so whichever end the queue is run from, one of them
    // comes after the throw.
    editor->PendingGUIOperations.push_back([] { throw std::runtime_error("no such tile"); });
    editor->PendingGUIOperations.push_back([&] { ++ran; });
    Frames(1);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(engine::Log::Contains("no such tile"));
    EXPECT_TRUE(editor->PendingGUIOperations.empty());
    // A further frame shows that neither the failed operation nor the good ones are tried again.
    Frames(1);
    EXPECT_EQ(ran, 2);
}

TEST_F(REMainFrameTest, ADeferredOperationOfAnObjectThatIsGoneDoesNothing) {
    StartEditor();
    auto probe = std::make_shared<Probe>();
    // The click is acted on in a later frame, and the object is released before that frame comes.
    probe->_OnClickedInHeirarchy();
    probe.reset();
    Frames(1);
    EXPECT_TRUE(editor->SelectedObjects().empty());
}

TEST_F(REMainFrameTest, SelectionFollowsTheClickAndControlTogglesAMultipleSelection) {
    StartEditor();
    auto a = std::make_shared<Probe>();
    auto b = std::make_shared<Probe>();
    editor->SetSelectedHeirarchyObject(a);
    editor->SetSelectedHeirarchyObject(a);
    EXPECT_EQ(a->calls, (std::vector<std::string>{"gained"})) << "the only selected object, clicked again, stays";
    EXPECT_TRUE(a->_Selected);

    // The key has to be seen as held by a frame before the selection calls below ask for it.
    Play("0 key down LeftControl\n", 2);
    editor->SetSelectedHeirarchyObject(b);
    EXPECT_EQ(editor->SelectedObjects().size(), 2u);
    editor->SetSelectedHeirarchyObject(a);
    EXPECT_FALSE(a->_Selected) << "Control toggles the object off";
    EXPECT_EQ(editor->SelectedObjects().size(), 1u);
    // Puts `a` back while Control is still down, so the selection is `b`, then `a` when the key is
    // let go.
    editor->SetSelectedHeirarchyObject(a);
    Play("0 key up LeftControl\n", 2);

    // Of two selected objects, the one clicked without Control becomes the only one.
    ASSERT_EQ(editor->SelectedObjects().size(), 2u);
    // `b` is already selected, but not alone, so this click is not the one that changes nothing:
    // it drops `a` and keeps `b`.
    editor->SetSelectedHeirarchyObject(b);
    ASSERT_EQ(editor->SelectedObjects().size(), 1u);
    EXPECT_EQ(editor->SelectedObjects().front(), b);
    EXPECT_FALSE(a->_Selected);
    EXPECT_EQ(a->calls.back(), "lost");
    EXPECT_TRUE(editor->IsObjectSelected(b.get()));
    EXPECT_FALSE(editor->IsObjectSelected(a.get()));
}

TEST_F(REMainFrameTest, TheCameraGlidesToTheMeanOfTheSelectionAndStaysWithoutOne) {
    StartEditor();
    // No one else keeps this object, so the editor's selection has to own it for the camera to go
    // on following it.
    editor->SetSelectedHeirarchyObject(std::make_shared<Probe>(glm::vec3(10, 0, 0)));
    Play("0 key down LeftControl\n", 1);
    editor->SetSelectedHeirarchyObject(std::make_shared<Probe>(glm::vec3(30, 0, 20)));
    Play("0 key up LeftControl\n", 120);
    // The mean of (10, 0, 0) and (30, 0, 20) is x = 40 / 2 = 20 and z = 20 / 2 = 10. The 120
    // frames give the glide time to come within the tolerance.
    const glm::vec3 target = editor->CameraTarget()->transform()->Position();
    EXPECT_NEAR(target.x, 20.0f, 1e-3f);
    EXPECT_NEAR(target.z, 10.0f, 1e-3f);
    editor->UnselectAllObjects();
    // With nothing selected there is no mean to take, and the target must stay put, not drift back
    // to the origin.
    Frames(30);
    EXPECT_NEAR(editor->CameraTarget()->transform()->Position().x, 20.0f, 1e-3f);
    // The selection edits itself each frame, in selection order.
    auto probe = std::make_shared<Probe>();
    editor->SetSelectedHeirarchyObject(probe);
    Frames(2);
    // One update for each of the two frames, after the single call for gaining the focus.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"gained", "update", "update"}));
}

// A run's theme leaves its sky, ambient light and fog behind; the editor shows its level in its
// own light whatever was played before it.
TEST_F(REMainFrameTest, TheEditorLooksTheSameWhateverRunCameBeforeIt) {
    using engine::RenderSettings;
    // The settings are shared by the whole process, so they are reset before the expected values
    // are read. Otherwise an earlier test's colours could be taken for the defaults.
    RenderSettings::Reset();
    const glm::vec4 ambient = RenderSettings::AmbientLight();
    const glm::vec4 sky = RenderSettings::SkyTopColor();
    RenderSettings::SetAmbientLight({0.9f, 0.9f, 0.9f, 1.0f});
    RenderSettings::SetSkyTopColor({1.0f, 0.0f, 0.0f, 1.0f});
    RenderSettings::SetFog(true);
    StartEditor();
    EXPECT_EQ(RenderSettings::AmbientLight(), ambient);
    EXPECT_EQ(RenderSettings::SkyTopColor(), sky);
    EXPECT_FALSE(RenderSettings::Fog());
}

TEST_F(REMainFrameTest, ZoomAndHeightNeverFallBelowTheirFloorAndControlMovesOnlyTheHeight) {
    StartEditor();
    const auto* follow = editor->gameObject()->GetComponent<csSmoothFollow>();
    ASSERT_NE(follow, nullptr);
    // Height and distance are 30 times the editor's camera height and zoom: a zoom of 1 gives 30,
    // and the floor of 0.01 gives 0.3 further down.
    EXPECT_FLOAT_EQ(follow->height, 30.0f);
    EXPECT_FLOAT_EQ(follow->TargetDistance, 30.0f);

    Hold("DownArrow", 0.5);
    const float zoom = editor->CameraZoom();
    EXPECT_GT(zoom, 1.5f);
    Play("0 key down LeftControl\n", 1);
    Hold("UpArrow", 1.0);
    Play("0 key up LeftControl\n", 1);
    EXPECT_FLOAT_EQ(editor->CameraZoom(), zoom) << "with Control the arrows raise and lower the camera only";
    // Height and zoom had moved together until Control was held, so a height below the zoom shows
    // that the height alone was lowered.
    EXPECT_LT(editor->CameraHeight(), zoom);

    // Held long enough for both values to run into the floor, which must stay above zero.
    Hold("UpArrow", 10.0);
    EXPECT_FLOAT_EQ(editor->CameraZoom(), 0.01f);
    EXPECT_FLOAT_EQ(editor->CameraHeight(), 0.01f);
    EXPECT_FLOAT_EQ(follow->height, 0.3f);
    EXPECT_FLOAT_EQ(follow->TargetDistance, 0.3f);
}

TEST_F(REMainFrameTest, TestSpeedAndGridKeysStayInTheirRanges) {
    StartEditor();
    Hold("Period", 3.0);
    EXPECT_FLOAT_EQ(REMain::TestingSpeed, 0.55f);
    // The lower end, 0.375, is also the speed the editor starts with, so it first has to be raised
    // to show that the key lowers it.
    Hold("Comma", 3.0);
    EXPECT_FLOAT_EQ(REMain::TestingSpeed, 0.375f);
    Hold("Minus", 10.0);
    EXPECT_FLOAT_EQ(RESettings::Gridstep, 0.1f) << "a grid step of 0 would never reach the tile's end";
    Hold("Equals", 1.0);
    EXPECT_GT(RESettings::Gridstep, 0.25f);
    // Backspace sets the grid step back to its starting value, 1.5, from wherever the keys have
    // left it.
    Play("0 key press Backspace\n", 2);
    EXPECT_FLOAT_EQ(RESettings::Gridstep, 1.5f);
}

TEST_F(REMainFrameTest, TheKeysDoNothingWhileATextFieldHasTheKeyboard) {
    StartEditor();
    auto* field = engine::GameObject::Create("Field")->AddComponent<Field>();
    engine::Gui::FocusControl("typing");
    Frames(2);
    // Without this the checks below would prove nothing, because the keys would not be competing
    // with a field.
    ASSERT_TRUE(engine::Gui::WantTextInput());
    auto probe = std::make_shared<Probe>();
    editor->SetSelectedHeirarchyObject(probe);
    Hold("Period", 1.0);
    Play("0 key press Minus\n0.1 key down UpArrow\n0.4 key up UpArrow\n", 30);
    EXPECT_FLOAT_EQ(REMain::TestingSpeed, 0.375f);
    EXPECT_FLOAT_EQ(RESettings::Gridstep, 1.5f);
    EXPECT_FLOAT_EQ(editor->CameraZoom(), 1.0f);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"gained"})) << "typing is not editing the selection";
    // Escape leaves the field; it does not end the editor.
    Play("0 key press Escape\n", 1);
    EXPECT_FALSE(engine::Application::QuitRequested());
    EXPECT_FALSE(field->text.empty());

    // An empty name takes the keyboard from every field, so the next Escape reaches the editor.
    engine::Gui::FocusControl("");
    Frames(2);
    Play("0 key press Escape\n", 2);
    EXPECT_TRUE(engine::Application::QuitRequested()) << "Escape ends the editor, with no game scene to tell";
}

TEST_F(REMainFrameTest, WhileATestRunIsOnTheEditorDoesNothing) {
    StartEditor();
    // Set after the editor has started, so it is the running editor that has to stand still.
    REMain::IsInTestingMode = true;
    int ran = 0;
    editor->PendingGUIOperations.push_back([&] { ++ran; });
    Hold("Period", 1.0);
    // The frames passed while the key was held, so the queued operation had its chance and was
    // left alone.
    EXPECT_EQ(ran, 0);
    EXPECT_FLOAT_EQ(REMain::TestingSpeed, 0.375f);
}

}  // namespace
}  // namespace editortest
