#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"

// A horizontal pager over a row of items driven by one finger: a drag moves the row (at half
// speed past either end), a quick drag flings it on, and once it rests it glides to the nearest
// item. A tap that never became a drag selects the item under the finger. The component moves
// its own transform; item i sits at local x = i * objSpacing, so the layer's x is minus the x
// of the centred item.
class ZKScrollPage : public engine::Behaviour {
public:
    using EventNearestObject = engine::Event<engine::Transform*, int>;
    using EventObjectSelected = engine::Event<engine::Transform*, int>;

    VELLORA_FIELDS(ZKScrollPage);
    VELLORA_FIELD(std::vector<engine::Ref<engine::Transform>>, selectableObjects);
    VELLORA_FIELD(engine::Ref<engine::BoxCollider>, draggableRegion);
    VELLORA_FIELD(bool, EnableScroll, true);
    VELLORA_FIELD(float, swipeResistance, 50.0f);
    VELLORA_FIELD(float, objSpacing, 2.8f);
    VELLORA_FIELD(float, distanceToScroll, 0.1f);
    VELLORA_FIELD(float, timeToScroll, 1.0f);
    VELLORA_FIELD(double, animationTime, 0.5);
    VELLORA_FIELD(float, speedBeforeSnap, 0.02f);
    VELLORA_FIELD(float, maxOverScroll, 2.0f);

public:
    EventNearestObject& nearestObjectChanged() { return nearestObjectChanged_; }
    EventObjectSelected& objectSelected() { return objectSelected_; }

    virtual void NearestObjectChanged(engine::Transform* trans, int index);
    virtual void ObjectSelected(engine::Transform* trans, int index);

    // Centres item `index`, gliding there or at once; an index outside the row does nothing.
    void MoveToIndex(int index, bool animated);

    void Start() override;
    void OnEnable() override;
    void Update() override;

    int FindClosestObjectIndex() const;

    bool hasStarted = false;
    bool touchActive = false;
    bool touchAccepted = false;
    bool touchHasScrolled = false;
    float previousLayerXPos = 0.0f;
    glm::vec3 previousTouchPosition{0.0f};
    glm::vec3 touchOrigin{0.0f};
    float targetXPosition = 0.0f;
    float animationOriginXPosition = 0.0f;
    double animateTimePlayed = 0.0;
    int previousClosestObj = 0;
    double touchTimeBegun = 0.0;
    bool autoScrollActive = false;
    float lastSwipeSpeed = 0.0f;
    float minManualScrollPoint = 0.0f;
    float maxManualScrollPoint = 0.0f;
    float minScrollPoint = 0.0f;
    float maxScrollPoint = 0.0f;
    float onEnableTime = 0.0f;

private:
    void TouchUpdateAtPosition(const glm::vec3& pos);
    void TouchUp();
    void EndAutoScroll();
    bool CheckTouchIsWithinBounds(const glm::vec3& pos);
    void Fling();
    void Glide();
    float LayerX() const;
    void SetLayerX(float x);
    float ItemX(int index) const;
    int Count() const { return static_cast<int>(selectableObjects.size()); }
    // Every hit of the main camera's ray through the screen point, up to 100 units.
    const std::vector<engine::RaycastHit>& HitsAt(const glm::vec3& screen);

    EventNearestObject nearestObjectChanged_;
    EventObjectSelected objectSelected_;
    std::vector<engine::RaycastHit> hits_;
};
