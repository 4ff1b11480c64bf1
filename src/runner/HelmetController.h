#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The hoverboard shield ("helmet") of a character model, and the magnet helmet it wears while
// the magnet runs. Raising the shield takes one from the stock and holds for 30 s; the shield
// shows no model of its own (the hoverboard the runner rides is the shield). The magnet helmet
// takes the place of the character's hair. Parts missing from a model are skipped.
class HelmetController : public engine::Behaviour {
public:
    // Keeps both helmet models (instances) on the helmet bone, hidden. Character models that
    // must hide more override it.
    virtual void Setup(engine::GameObject* helmet, engine::GameObject* magnetHelmet, engine::Transform* playerTransform);

    // A double tap: raises the shield from the stock; false when the stock is empty, the shield
    // is already up or shields are not allowed now.
    bool ShowHelmet();
    // The mega ramp's free shield: a full 30 s, whatever the stock.
    void ShowHelmetForMegaRamp();
    // Counts the shield down; true in the frame it runs out.
    bool UpdateHelmet(float dt);
    // The shield is lost (it ran out or took a crash).
    void HideHelmet();
    void ShowMagnetHelmet();
    void HideMagnetHelmet();

    bool IsActive() const { return isActive; }
    bool IsMagnetActive() const { return isMagnetActive; }

    engine::Ref<engine::Transform> HelmetBone;
    engine::Ref<engine::GameObject> HatHair;
    engine::Ref<engine::GameObject> Helmet;
    engine::Ref<engine::GameObject> MagnetHelmet;
    bool isActive = false;
    bool isMagnetActive = false;
};

// The shield controller of characters that also hide one item of their model while they run.
class HelmetControllerFootballer : public HelmetController {
public:
    void Setup(engine::GameObject* helmet, engine::GameObject* magnetHelmet, engine::Transform* playerTransform) override;

    engine::Ref<engine::GameObject> OptionalItemToDisable;
};
