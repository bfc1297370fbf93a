#pragma once
// Something an interface canvas draws: a colour, whether it catches the pointer, and the mesh it
// builds in its rectangle's local space. The canvas turns the mesh into screen pixels, applies the
// tint of controls, the alpha of canvas groups and the clipping of masks.
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Tintable.h"

#include <string>
#include <vector>

namespace engine {

class Canvas;
class RectTransform;
struct UiContext;

// Triangles in local space; texture coordinates run 0..1 from the image's lower left, as the draw
// list takes them.
struct UiMesh {
    std::vector<Vertex> vertices; // 3 per triangle
    void Clear() { vertices.clear(); }
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
        vertices.push_back(a);
        vertices.push_back(b);
        vertices.push_back(c);
    }
    // A quad from lower-left to upper-right with the uv rectangle's corners.
    void AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color color);
};

class Graphic : public Component, public Tintable {
public:
    Color color = Color::White();
    bool catchesPointer = true;

    RectTransform* rectTransform() const;
    // The canvas this graphic draws with (null when it is under none).
    Canvas* canvas() const;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // The tint controls put on their graphic (pressed, disabled...), fading over a duration of
    // unscaled time; and an alpha of its own that toggles fade (a check mark).
    void CrossFadeColor(Color target, float duration);
    void CrossFadeAlpha(float alpha, float duration);
    Color tint() const;
    float canvasAlpha() const;

    // Whether a screen point hits this graphic's rectangle, as the frame's interface step placed it.
    virtual bool Raycast(Vec2 screen);

    void OnEnable() override;
    void OnDisable() override;

    // The mesh in local space; graphics override this.
    virtual void PopulateMesh(UiMesh& mesh);
    // Adds this graphic's drawing to the list (the canvas calls it in drawing order).
    virtual void DrawInto(DrawList& list, const UiContext& context, int sortingLayer, int sortingOrder);
    // The art name textured on the mesh (empty: flat colour).
    virtual std::string TextureName() const { return {}; }

    bool WantsUpdate() const override { return false; }

protected:
    // The colour a vertex of this graphic gets: colour, tint and alphas combined.
    Color FinalColor(Color base, float groupAlpha) const;
    void EmitMesh(DrawList& list, UiMesh& mesh, const UiContext& context, int sortingLayer, int sortingOrder,
                  const std::string& texture);

private:
    struct Fade {
        Color from{1, 1, 1, 1}, to{1, 1, 1, 1};
        double start = 0;
        float duration = 0;
        Color Value() const;
    };
    Fade tint_;
    Fade alpha_; // only .a used
};

// Draws copies of a graphic's mesh behind it (a shadow) or around it (an outline).
class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
    virtual void ModifyMesh(UiMesh& mesh);
    bool WantsUpdate() const override { return false; }
};

class Outline : public Shadow {
public:
    void ModifyMesh(UiMesh& mesh) override;
};

} // namespace engine
