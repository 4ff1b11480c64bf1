#pragma once

#include "engine/core/GameObject.h"
#include "menus/ZKMsgBox.h"

namespace testsupport {

// A message box in the scene with every part it shows: panel, labels, buttons and icons.
inline ZKMsgBox* WiredMsgBox() {
    engine::GameObject* root = engine::GameObject::Create("MsgBox");
    auto* box = root->AddComponent<ZKMsgBox>();
    auto part = [&](const char* name) { return engine::GameObject::Create(name, root->transform()); };
    box->PanelParent = part("Panel");
    box->ScaleParent = part("Scale");
    box->TitleLabel = part("Title");
    box->MainTextLabel = part("Text");
    box->ButtonYes = part("Yes");
    box->ButtonNo = part("No");
    box->ButtonOk = part("Ok");
    box->RateIcon = part("RateIcon");
    box->LumesseIcon = part("LumesseIcon");
    return box;
}

}  // namespace testsupport
