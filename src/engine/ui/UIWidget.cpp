/*
 * Gives each widget its own mesh and material and keeps them in step with its size, colour, depth
 * and clip. Awake creates them, OnEnable registers the widget with UISystem and refreshes it, and
 * OnDisable takes it out again. Changes of shape only set geometryDirty_, and Refresh rebuilds the
 * mesh later; colour, tint and depth changes reach the material or renderer straight away. Panel
 * depth and alpha are looked up through the parents, so Refresh reads them afresh each time.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIClipRegion.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"

namespace engine {

UIWidget::UIWidget() = default;

// Mesh, material, registration and state tint are left out: the copy makes its own in Awake,
// registers for itself and starts untinted.
UIWidget::UIWidget(const UIWidget& other)
    : Behaviour(other),
      ITweenColorTarget(other),
      size_(other.size_),
      pivot_(other.pivot_),
      color_(other.color_),
      depth_(other.depth_),
      fullScreen_(other.fullScreen_),
      clipRect_(other.clipRect_) {}

// Covers a widget destroyed while still registered, so UISystem does not keep a pointer to it.
UIWidget::~UIWidget() {
    if (registered_) UISystem::Unregister(this);
}

// Negative sizes become 0, and an unchanged size returns early to spare a mesh rebuild.
void UIWidget::SetSize(glm::vec2 size) {
    size = glm::max(size, glm::vec2(0.0f));
    if (size == size_) return;
    size_ = size;
    geometryDirty_ = true;
}

void UIWidget::SetPivot(UIPivot pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    geometryDirty_ = true;
}

void UIWidget::SetPivotName(const std::string& name) {
    if (auto pivot = PivotFromName(name)) SetPivot(*pivot);
}

void UIWidget::SetColor(glm::vec4 color) {
    color_ = color;
    // Set at once, so a colour changed after the UI's pass still shows this frame.
    if (material_) ApplyMaterial(UIPanel::Above(transform()).alpha);
}

void UIWidget::SetAlpha(float alpha) { SetColor(glm::vec4(glm::vec3(color_), alpha)); }

void UIWidget::SetDepth(int depth) {
    depth_ = depth;
    // Remembers what the renderer was given, so Refresh touches the sorting order only when the
    // sum changes. Depth 5 under panels adding 10 sorts at 15.
    drawnDepth_ = DrawDepth();
    if (MeshRenderer* r = Renderer()) r->SetSortingOrder(drawnDepth_);
}

int UIWidget::DrawDepth() const { return depth_ + UIPanel::Above(transform()).depth; }

void UIWidget::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    geometryDirty_ = true;
}

void UIWidget::SetClipRect(std::optional<glm::vec4> rect) { clipRect_ = rect; }

void UIWidget::SetStateTint(const glm::vec4& tint) {
    stateTint_ = tint;
    if (material_) ApplyMaterial(UIPanel::Above(transform()).alpha);
}

Rect UIWidget::LocalRect() const {
    if (fullScreen_) return screenRect_;
    // The share is the part of the size lying left of and below the origin: (0.5, 0.5) with a size
    // of 100 by 40 gives a corner at (-50, -20).
    const glm::vec2 share = PivotShare(pivot_);
    return Rect{-share.x * size_.x, -share.y * size_.y, size_.x, size_.y};
}

glm::vec4 UIWidget::FinalColor() const {
    glm::vec4 c = color_ * stateTint_;
    c.a *= UIPanel::Above(transform()).alpha;
    return c;
}

// The widget's own rectangle wins over any region above it. Under an unrotated root at the origin
// scaled by 0.01, (-50, -20, 100, 40) becomes (-0.5, -0.2, 1, 0.4).
std::optional<glm::vec4> UIWidget::WorldClip() const {
    if (clipRect_) {
        const UIRoot* root = Root();
        const glm::vec4& r = *clipRect_;
        if (!root) return r;
        const glm::vec3 lo = root->transform()->TransformPoint({r.x, r.y, 0.0f});
        const glm::vec3 hi = root->transform()->TransformPoint({r.x + r.z, r.y + r.w, 0.0f});
        // Minimum and absolute difference keep width and height positive even if the root's scale
        // mirrors an axis.
        return glm::vec4(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y));
    }
    // The search starts at the parent, so a region on the widget's own object does not clip it,
    // and the nearest one found decides.
    for (const Transform* t = transform()->Parent(); t; t = t->Parent()) {
        for (const auto& c : t->gameObject()->Components()) {
            if (c->IsDestroyed()) continue;
            if (const auto* region = dynamic_cast<const UIClipRegion*>(c.get())) return region->WorldClipRect();
        }
    }
    return std::nullopt;
}

bool UIWidget::ContainsScreenPoint(const glm::vec2& pixels) const {
    const UIRoot* root = Root();
    if (!root) return false;
    const glm::vec3 world = root->ScreenToWorld(pixels);
    if (auto clip = WorldClip()) {
        const glm::vec4& c = *clip;
        // Left and bottom edges count as inside, right and top as outside, so a point on the
        // border between two adjoining clips falls in just one.
        if (world.x < c.x || world.x >= c.x + c.z || world.y < c.y || world.y >= c.y + c.w) return false;
    }
    // Testing in local space takes the widget's own rotation and scale into account.
    const glm::vec3 local = transform()->InverseTransformPoint(world);
    return LocalRect().Contains(glm::vec2(local));
}

UIRoot* UIWidget::Root() const { return UIRoot::Of(transform()); }

MeshRenderer* UIWidget::Renderer() const { return GetComponent<MeshRenderer>(); }

void UIWidget::Awake() {
    UISystem::EnsureInstalled();
    EnsureRenderer();
}

void UIWidget::OnEnable() {
    if (!registered_) {
        UISystem::Register(this);
        registered_ = true;
    }
    // A full-screen widget takes the screen as it is now, so its first frame is not a wrong size.
    if (fullScreen_) geometryDirty_ = true;
    Refresh();
}

void UIWidget::OnDisable() {
    if (registered_) UISystem::Unregister(this);
    registered_ = false;
}

// Harmless after an earlier OnDisable, since registered_ is already false by then.
void UIWidget::OnDestroy() { OnDisable(); }

void UIWidget::EnsureRenderer() {
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
    // Fresh ones even for a copy: a copied renderer still holds the original's.
    mesh_ = std::make_shared<Mesh>("ui:" + gameObject()->Name());
    material_ = std::make_shared<Material>("ui:" + gameObject()->Name());
    material_->SetUnlit(true);
    material_->SetTransparent(true);
    material_->SetRenderQueue(RenderQueue::Transparent);
    // With no depth test or write, overlapping widgets are ordered by the sorting order, not by
    // their z.
    material_->SetDepthTest(false);
    material_->SetDepthWrite(false);
    material_->SetDoubleSided(true);
    renderer->SetMesh(mesh_);
    renderer->SetMaterial(material_);
    drawnDepth_ = DrawDepth();
    renderer->SetSortingOrder(drawnDepth_);
    // The new mesh is empty, so the next Refresh has to fill it.
    geometryDirty_ = true;
}

// Needs material_ to exist; callers check for it, or for mesh_, which is made along with it. A
// colour alpha of 0.8 under a panel alpha of 0.5 draws at 0.4. The extras come last, so a subclass
// can override what is set here.
void UIWidget::ApplyMaterial(float panelAlpha) {
    glm::vec4 c = color_ * stateTint_;
    c.a *= panelAlpha;
    material_->SetColor(c);
    material_->SetMainTexture(MainTexture());
    material_->SetClipRect(WorldClip());
    ApplyMaterialExtras(*material_);
}

// The root's whole screen in this widget's own units, however it is placed, scaled or tweened.
void UIWidget::FitScreen() {
    const UIRoot* root = Root();
    if (!root) return;
    const glm::vec2 half = root->VirtualSize() * 0.5f;
    const Transform* rootTransform = root->transform();
    // Takes two opposite screen corners through world space into local space. For a 1280 by 720
    // root, an unscaled widget at (100, 0) gets x from -740 to 540.
    const glm::vec3 a = transform()->InverseTransformPoint(rootTransform->TransformPoint(glm::vec3(-half, 0.0f)));
    const glm::vec3 b = transform()->InverseTransformPoint(rootTransform->TransformPoint(glm::vec3(half, 0.0f)));
    const Rect fitted{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    // An unchanged fit leaves the mesh alone; otherwise it would be rebuilt every frame.
    if (fitted == screenRect_) return;
    screenRect_ = fitted;
    size_ = {fitted.width, fitted.height};
    geometryDirty_ = true;
}

void UIWidget::RebuildMesh() {
    geometry_.Clear();
    BuildGeometry(geometry_);
    mesh_->SetVertices(geometry_.vertices);
    mesh_->SetUvs(geometry_.uvs);
    // The colour comes from the material, and an unlit mesh needs no normals.
    mesh_->EditColors().clear();
    mesh_->EditNormals().clear();
    mesh_->SetIndices(geometry_.indices);
    mesh_->RecalculateBounds();
    mesh_->MarkChanged();
}

void UIWidget::Refresh() {
    if (!mesh_) return;
    if (UIRoot* root = Root(); root && gameObject()->Layer() != root->gameObject()->Layer()) {
        gameObject()->SetLayer(root->gameObject()->Layer());
    }
    // Read once here for both the depth and the alpha, to save walking up the parents twice.
    const UIPanel::Inherited panels = UIPanel::Above(transform());
    if (const int depth = depth_ + panels.depth; depth != drawnDepth_) {
        drawnDepth_ = depth;
        if (MeshRenderer* r = Renderer()) r->SetSortingOrder(depth);
    }
    // FitScreen and UpdateLayout can both mark the geometry dirty, so they must run before the
    // check below or the mesh would lag a frame.
    if (fullScreen_) FitScreen();
    UpdateLayout();
    if (geometryDirty_) {
        RebuildMesh();
        geometryDirty_ = false;
    }
    // Applied every time, since a panel's alpha, the clip or the texture can change without
    // marking this widget.
    ApplyMaterial(panels.alpha);
}

void UIWidget::BuildGeometry(UIGeometry& geometry) {
    const Rect r = LocalRect();
    geometry.AddQuad({r.x, r.y}, {r.XMax(), r.YMax()}, {0.0f, 0.0f}, {1.0f, 1.0f});
}

std::shared_ptr<Texture2D> UIWidget::MainTexture() const { return nullptr; }

}  // namespace engine
