/*
 * Builds a complete message box for tests: an active root carrying the ZKMsgBox, an inactive panel
 * below it, and a scaled object that holds the labels, buttons and icons. The parts are then
 * assigned to the box's fields, so callers can show messages and click buttons at once. The engine
 * must already be set up, because the objects are created straight into the scene.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "menus/ZKMsgBox.h"

namespace testsupport {

// A message box in the scene with every part it shows: panel, labels, buttons with their
// captions, and icons.
inline ZKMsgBox* WiredMsgBox() {
    engine::GameObject* root = engine::GameObject::Create("MsgBox");
    auto* box = root->AddComponent<ZKMsgBox>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", root->transform());
    // The box starts closed, while its component sits on the root and stays active.
    panel->SetActive(false);
    engine::GameObject* scale = engine::GameObject::Create("Scale", panel->transform());
    auto part = [&](const char* name) { return engine::GameObject::Create(name, scale->transform()); };
    auto text = [&](const char* name, engine::Transform* parent) {
        return engine::GameObject::Create(name, parent)->AddComponent<engine::UIText>();
    };
    auto button = [&](const char* name) {
        engine::GameObject* o = part(name);
        o->AddComponent<engine::UISprite>()->SetSize({240, 108});
        return o->AddComponent<engine::UIButton>();
    };
    box->PanelParent = panel;
    box->ScaleParent = scale;
    box->TitleLabel = text("Title", scale->transform());
    box->MainTextLabel = text("Text", scale->transform());
    box->ButtonYes = button("Yes");
    box->ButtonNo = button("No");
    box->ButtonOk = button("Ok");
    box->ButtonAdvert = button("Advert");
    box->ButtonQuit = button("Quit");
    box->ButtonYesAd = button("YesAd");
    // Object names repeat from button to button, so reach a caption through the box's fields, not
    // by name.
    box->YesButton1 = text("Caption", box->ButtonYes->transform());
    box->YesButton2 = text("Shadow", box->ButtonYes->transform());
    box->NoButton1 = text("Caption", box->ButtonNo->transform());
    box->NoButton2 = text("Shadow", box->ButtonNo->transform());
    box->YesAdButton1 = text("Caption", box->ButtonYesAd->transform());
    box->YesAdButton2 = text("Shadow", box->ButtonYesAd->transform());
    // Icons are bare objects with no sprite.
    box->GemIcon = part("GemIcon");
    box->CoinIcon = part("CoinIcon");
    box->RateIcon = part("RateIcon");
    box->LumesseIcon = part("LumesseIcon");
    return box;
}

}  // namespace testsupport
