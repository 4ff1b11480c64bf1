/*
 * Binds the names used in scene and template files to the setters, fields and methods of the UI's
 * C++ types. Three templates carry the bindings that related types share, for widgets, buttons and
 * tweeners, and a type's own bindings are chained on after the shared ones. RegisterUiComponents
 * is the way in and runs the groups one after another. The quoted strings are the contract with
 * the data files: a C++ member can be renamed freely, but a changed string no longer matches what
 * existing files say.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/MaterialColor.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollArea.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISpriteAnimator.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/demo/DemoComponents.h"

namespace engine {

namespace {

// A setter of a base class, seen as one of T's (the registry's builder wants T's own).
template <class T, class Base, class V>
auto As(void (Base::*setter)(V)) {
    // A pointer to an inherited member keeps the type of the class that declares it, even when it
    // is spelled through T, so the conversion has to be explicit here. T must be Base itself or
    // derive from it; for UIWidget the cast changes nothing.
    return static_cast<void (T::*)(V)>(setter);
}

// Registers T with the fields that widgets share and hands back the builder, so that the caller
// can chain T's own setters. A setter added here reaches UIWidget, UISprite and UIText together.
template <class T>
ComponentRegistry::Builder<T> Widget(const std::string& name) {
    auto b = ComponentRegistry::Get().Register<T>(name);
    b.Setter("size", As<T>(&UIWidget::SetSize))
        .Setter("pivot", As<T>(&UIWidget::SetPivotName))
        .Setter("color", As<T>(&UIWidget::SetColor))
        .Setter("alpha", As<T>(&UIWidget::SetAlpha))
        .Setter("depth", As<T>(&UIWidget::SetDepth))
        .Setter("clipRect", As<T>(&UIWidget::SetClipRectField))
        .Setter("fullScreen", As<T>(&UIWidget::SetFullScreen));
    return b;
}

// Takes the builder by reference because the caller may go on with it, as the toggle does for isOn
// and checkmark. Only the setters go through As; onClick and Click are passed as UIButton's own
// members.
template <class T>
void ButtonFields(ComponentRegistry::Builder<T>& b) {
    b.Setter("pressedTint", As<T>(&UIButton::SetPressedTint))
        .Setter("pressedSprite", As<T>(&UIButton::SetPressedSprite))
        .Field("onClick", &UIButton::onClick)
        .Message("Click", &UIButton::Click);
}

void RegisterWidgets() {
    // UIRoot is registered directly and not through Widget, so this call binds none of the shared
    // widget fields, such as size or color, for it.
    ComponentRegistry::Get()
        .Register<UIRoot>("UIRoot")
        .Setter("manualHeight", &UIRoot::SetManualHeight)
        .Setter("layoutSize", &UIRoot::SetLayoutSize)
        .Setter("cameraDepth", &UIRoot::SetCameraDepth);
    Widget<UIWidget>("UIWidget");
    Widget<UISprite>("UISprite")
        .Setter("atlas", &UISprite::SetAtlasPath)
        .Setter("sprite", &UISprite::SetSpriteName)
        .Setter("texture", &UISprite::SetTexturePath)
        .Setter("uvRect", &UISprite::SetUvRect)
        .Setter("spriteType", &UISprite::SetTypeName)
        .Setter("fillMethod", &UISprite::SetFillMethodName)
        .Setter("fillAmount", &UISprite::SetFillAmount)
        .Setter("fillInvert", &UISprite::SetFillInvert)
        .Setter("clipRegion", &UISprite::SetClipRegion)
        .Setter("cutoff", &UISprite::SetCutoff);
    Widget<UIText>("UIText")
        .Setter("text", &UIText::SetTextField)
        .Setter("font", &UIText::SetFontName)
        .Setter("fontSize", &UIText::SetFontSize)
        .Setter("alignment", &UIText::SetAlignmentName)
        .Setter("lineSpacing", &UIText::SetLineSpacing)
        .Setter("scale", &UIText::SetScale);
}

void RegisterControls() {
    auto button = ComponentRegistry::Get().Register<UIButton>("UIButton");
    ButtonFields(button);
    auto toggle = ComponentRegistry::Get().Register<UIToggle>("UIToggle");
    // The casts inside ButtonFields compile for the toggle because it derives from UIButton.
    ButtonFields(toggle);
    toggle.Setter("isOn", &UIToggle::SetIsOnField).Field("checkmark", &UIToggle::checkmark);
    ComponentRegistry::Get()
        .Register<UIScrollArea>("UIScrollArea")
        .Setter("vertical", &UIScrollArea::SetVertical)
        .Setter("viewSize", &UIScrollArea::SetViewSize)
        .Field("content", &UIScrollArea::content_)
        .Setter("contentLength", &UIScrollArea::SetContentLength)
        .Setter("decelerationRate", &UIScrollArea::SetDecelerationRate)
        .Setter("depth", &UIScrollArea::SetDepth)
        .Setter("measureContent", &UIScrollArea::SetMeasuresContent)
        .Setter("wheelStep", &UIScrollArea::SetWheelStep);
}

// Binds what the five tween types have in common, so a message added here reaches them all. The
// message Play runs PlayForward, the counterpart of PlayReverse.
template <class T>
void TweenerType(const std::string& name) {
    ComponentRegistry::Get()
        .Register<T>(name)
        .Setter("method", As<T>(&UITweener::SetMethodName))
        .Setter("style", As<T>(&UITweener::SetStyleName))
        .Message("Play", &UITweener::PlayForward)
        .Message("PlayReverse", &UITweener::PlayReverse)
        .Message("Replay", &UITweener::Replay)
        .Message("Toggle", &UITweener::Toggle);
}

void RegisterTweeners() {
    TweenerType<UITweenPosition>("UITweenPosition");
    TweenerType<UITweenScale>("UITweenScale");
    TweenerType<UITweenRotation>("UITweenRotation");
    TweenerType<UITweenAlpha>("UITweenAlpha");
    TweenerType<UITweenColor>("UITweenColor");
}

void RegisterHelpers() {
    ComponentRegistry::Get()
        .Register<UISpriteAnimator>("UISpriteAnimator")
        .Field("clips", &UISpriteAnimator::clips)
        .Field("defaultClip", &UISpriteAnimator::defaultClip)
        .Field("playOnStart", &UISpriteAnimator::playOnStart)
        .Field("ignoreTimeScale", &UISpriteAnimator::ignoreTimeScale)
        .Message("Play", &UISpriteAnimator::PlayMessage)
        .Message("Pause", &UISpriteAnimator::Pause)
        .Message("Resume", &UISpriteAnimator::Resume)
        .Message("Stop", &UISpriteAnimator::Stop);
    ComponentRegistry::Get()
        .Register<UIPanel>("UIPanel")
        .Setter("alpha", &UIPanel::SetAlpha)
        .Setter("depth", &UIPanel::SetDepth);
    ComponentRegistry::Get()
        .Register<UIAnchor>("UIAnchor")
        .Setter("side", &UIAnchor::SetSideName)
        .Setter("offset", &UIAnchor::SetOffset);
    // Bound by name alone: a scene can place the component, but this call gives it no field or
    // message.
    ComponentRegistry::Get().Register<MaterialColor>("MaterialColor");
}

}  // namespace

// A new UI type has to be added to one of these groups, or this call will not make its name known
// to the registry.
void RegisterUiComponents() {
    RegisterWidgets();
    RegisterControls();
    RegisterHelpers();
    RegisterTweeners();
    RegisterDemoComponents();
}

}  // namespace engine
