/*
 * Turns a graphic into draw items in screen pixels. DrawInto asks PopulateMesh for triangles in
 * local space, lets the enabled Shadow components add their copies, and passes the result to
 * EmitMesh, which transforms it, combines the colours and drops what cannot be seen. The tint and
 * the graphic's own alpha are two independent fades, worked out from the unscaled clock whenever
 * they are read, so no per-frame update is needed.
 */
#include "engine/ui/Graphic.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

namespace engine {

NR_COMPONENT(Graphic) { type.Field("color", &Graphic::color).Field("catchesPointer", &Graphic::catchesPointer); }

NR_COMPONENT(Shadow) {
    type.Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

NR_COMPONENT(Outline) { type.Base<Shadow>(); }

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Compares the bounding box only, so false does not prove that a triangle is inside; touching
// edges count as inside. An empty list would give true.
bool Outside(const std::vector<Vertex>& vs, const Rect& r) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vertex& v : vs) {
        x0 = std::min(x0, v.position.x); x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y); y1 = std::max(y1, v.position.y);
    }
    return x1 < r.xMin() || x0 > r.xMax() || y1 < r.yMin() || y0 > r.yMax();
}

} // namespace

void UiMesh::AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color color) {
    // Both triangles share the diagonal from lower left to upper right and wind the same way,
    // making six vertices per quad.
    Vertex ll{p0, color, uv0}, ul{{p0.x, p1.y}, color, {uv0.x, uv1.y}}, ur{p1, color, uv1}, lr{{p1.x, p0.y}, color, {uv1.x, uv0.y}};
    AddTriangle(ll, ul, ur);
    AddTriangle(ur, lr, ll);
}

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->object()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

Color Graphic::Fade::Value() const {
    // A zero duration jumps to the target and keeps the division below from dividing by zero.
    // Otherwise, 0.05 s into a 0.2 s fade from 1 to 0 gives 0.75, and the clamp holds the target
    // after the end.
    if (duration <= 0) return to;
    float t = static_cast<float>((Time::unscaledTimeAsDouble() - start) / duration);
    return Color::Lerp(from, to, math::Clamp01(t));
}

void Graphic::CrossFadeColor(Color target, float duration) {
    // Asking again for the same target neither restarts a running fade nor changes its duration,
    // so controls may repeat the call.
    if (tint_.to == target) return;
    // Must come first: Value reads the old target, start and duration. Starting from the present
    // value avoids a jump when a fade is interrupted.
    tint_.from = tint_.Value();
    tint_.to = target;
    tint_.start = Time::unscaledTimeAsDouble();
    tint_.duration = duration;
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
    if (alpha_.to.a == alpha) return;
    alpha_.from = alpha_.Value();
    alpha_.to = Color{1, 1, 1, alpha};
    alpha_.start = Time::unscaledTimeAsDouble();
    alpha_.duration = duration;
}

Color Graphic::tint() const { return tint_.Value(); }
float Graphic::canvasAlpha() const { return alpha_.Value().a; }

Color Graphic::FinalColor(Color base, float groupAlpha) const {
    Color c = Multiply(base, tint());
    // Alphas multiply and leave the colour channels alone: a base of 0.8, a tint of 0.5, an own
    // alpha of 1 and a group of 0.5 give 0.2.
    c.a *= canvasAlpha() * groupAlpha;
    return c;
}

void Graphic::OnEnable() { UiChanges::Mark(); }
void Graphic::OnDisable() { UiChanges::Mark(); }

bool Graphic::Raycast(Vec2 screen) {
    // Colour and fades play no part in this test, so a fully transparent graphic can still be hit.
    if (!catchesPointer || !isActiveAndEnabled()) return false;
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsPlacedScreenPoint(screen);
}

void Graphic::PopulateMesh(UiMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    // Only the plain colour goes in here; tint and alphas are multiplied in by EmitMesh, and
    // adding them here would apply them twice.
    mesh.AddQuad({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {0, 0}, {1, 1}, color);
}

void Graphic::DrawInto(DrawList& list, const UiContext& context, int sortingLayer, int sortingOrder) {
    UiMesh mesh;
    PopulateMesh(mesh);
    // Effects run in turn on the growing mesh, so two shadows turn 6 vertices into 12, then 24.
    // They work before the transform, so their distances are in local units and scale with the
    // canvas.
    for (auto* effect : object()->GetComponents<Shadow>())
        if (effect->enabled()) effect->ModifyMesh(mesh);
    EmitMesh(list, mesh, context, sortingLayer, sortingOrder, TextureName());
}

void Graphic::EmitMesh(DrawList& list, UiMesh& mesh, const UiContext& context, int sortingLayer, int sortingOrder,
                       const std::string& texture) {
    if (mesh.vertices.empty()) return;
    // White stands in for the vertex colours, so this checks the tint, own alpha and group alpha
    // alone; at zero, no vertex could be visible.
    float alphaCheck = FinalColor(Color::White(), context.alpha).a;
    if (alphaCheck <= 0) return;
    // The transform is affine: three points give it.
    Transform* t = transform();
    // The images of the origin and the two unit points give the offset and both axes, which saves
    // a full transform call for every vertex.
    Vec2 o = t->TransformPoint({0, 0, 0}).xy();
    Vec2 ex = t->TransformPoint({1, 0, 0}).xy() - o;
    Vec2 ey = t->TransformPoint({0, 1, 0}).xy() - o;
    for (Vertex& v : mesh.vertices) {
        v.position = o + ex * v.position.x + ey * v.position.y;
        v.color = FinalColor(v.color, context.alpha);
    }
    // Masks clip in the renderer; what lies wholly outside is not sent at all.
    if (context.clipped && Outside(mesh.vertices, context.clip)) return;
    DrawItem item;
    item.sortingLayer = sortingLayer;
    item.sortingOrder = sortingOrder;
    item.screenSpace = true;
    item.sprite = texture;
    item.clip = context.clipped;
    item.clipRect = context.clip;
    // The mesh is used up here: its vertices were overwritten with screen positions and are now
    // moved into the item.
    item.vertices = std::move(mesh.vertices);
    list.Add(std::move(item));
}

void Shadow::ModifyMesh(UiMesh& mesh) {
    size_t n = mesh.vertices.size();
    std::vector<Vertex> out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        Vertex v = mesh.vertices[i];
        v.position += effectDistance;
        // The copy takes the effect's colour but can follow the vertex's alpha: 0.5 on a
        // half-transparent vertex gives 0.25.
        float a = effectColor.a * (useGraphicAlpha ? v.color.a : 1.0f);
        v.color = effectColor.WithAlpha(a);
        out.push_back(v);
    }
    // The original triangles go last so that they draw over the shadow.
    out.insert(out.end(), mesh.vertices.begin(), mesh.vertices.end());
    mesh.vertices.swap(out);
}

void Outline::ModifyMesh(UiMesh& mesh) {
    size_t n = mesh.vertices.size();
    std::vector<Vertex> out;
    out.reserve(n * 5);
    // One copy per diagonal, so the signs of effectDistance do not matter; with the original on
    // top, a quad grows from 6 to 30 vertices.
    const Vec2 offsets[4] = {{effectDistance.x, effectDistance.y}, {effectDistance.x, -effectDistance.y},
                             {-effectDistance.x, effectDistance.y}, {-effectDistance.x, -effectDistance.y}};
    for (Vec2 off : offsets)
        for (size_t i = 0; i < n; ++i) {
            Vertex v = mesh.vertices[i];
            v.position += off;
            float a = effectColor.a * (useGraphicAlpha ? v.color.a : 1.0f);
            v.color = effectColor.WithAlpha(a);
            out.push_back(v);
        }
    out.insert(out.end(), mesh.vertices.begin(), mesh.vertices.end());
    mesh.vertices.swap(out);
}

} // namespace engine
