#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/tween/TweenColorTarget.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIPivot.h"

namespace engine {

class Material;
class Mesh;
class MeshRenderer;
class Texture2D;
class UIRoot;

// Something the UI draws: a rectangle of `Size()` UI units placed on its transform by its
// pivot, a colour (times the alpha of the panels above it), a depth (higher draws on top; the
// panels above add theirs) and an optional clip rectangle. A full-screen widget covers its root's
// whole screen wherever it stands (backdrops, covers, modal blockers). It draws through a
// MeshRenderer on its object, on its root's layer.
class UIWidget : public Behaviour, public ITweenColorTarget {
public:
    UIWidget();
    UIWidget(const UIWidget& other);
    ~UIWidget() override;

    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size);
    UIPivot Pivot() const { return pivot_; }
    void SetPivot(UIPivot pivot);
    void SetPivotName(const std::string& name);
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);
    int Depth() const { return depth_; }
    void SetDepth(int depth);
    // The depth it draws and takes touches at: its own plus the depth of every panel above.
    int DrawDepth() const;
    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on);
    // A clip rectangle (x, y, width, height) in the root's UI units; without one the widget is
    // clipped by the nearest scroll area above it, if any.
    const std::optional<glm::vec4>& ClipRect() const { return clipRect_; }
    void SetClipRect(std::optional<glm::vec4> rect);
    void SetClipRectField(glm::vec4 rect) { SetClipRect(rect); }
    // A state colour controls multiply in (a pressed button's darker look); not saved.
    void SetStateTint(const glm::vec4& tint);

    // The rectangle in local UI units, placed by the pivot.
    Rect LocalRect() const;
    // Colour times the alpha of every panel above, as drawn.
    glm::vec4 FinalColor() const;
    // The clip rectangle in effect, in world units (x, y, width, height); none: not clipped.
    std::optional<glm::vec4> WorldClip() const;
    // Whether a screen point (pixels, y up) falls on the widget, through its root's scaling
    // and the clip in effect.
    bool ContainsScreenPoint(const glm::vec2& pixels) const;
    UIRoot* Root() const;

    MeshRenderer* Renderer() const;
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    Material* GetMaterial() const { return material_.get(); }

    glm::vec4 TweenColor() const override { return color_; }
    void SetTweenColor(const glm::vec4& color) override { SetColor(color); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Brings the drawn mesh, colour, clip and layer up to date; the UI does it every frame.
    void Refresh();
    void MarkGeometryChanged() { geometryDirty_ = true; }

protected:
    // The quads to draw; the plain widget draws one white rectangle.
    virtual void BuildGeometry(UIGeometry& geometry);
    virtual std::shared_ptr<Texture2D> MainTexture() const;
    // Lets subclasses size themselves (text) before the rectangle is used.
    virtual void UpdateLayout() {}
    // Lets subclasses set material properties of their own (a sprite's cut-off).
    virtual void ApplyMaterialExtras(Material& /*material*/) {}

private:
    void EnsureRenderer();
    void ApplyMaterial(float panelAlpha);
    void RebuildMesh();
    void FitScreen();

    glm::vec2 size_{100.0f, 100.0f};
    UIPivot pivot_ = UIPivot::Center;
    glm::vec4 color_{1.0f};
    glm::vec4 stateTint_{1.0f};
    int depth_ = 0;
    int drawnDepth_ = 0;
    bool fullScreen_ = false;
    Rect screenRect_;
    std::optional<glm::vec4> clipRect_;
    bool geometryDirty_ = true;
    bool registered_ = false;
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    UIGeometry geometry_;
};

}  // namespace engine
