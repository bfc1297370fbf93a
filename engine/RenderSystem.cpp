/*
 * Turns a frame's draw items into SDL calls. DrawFrame has the world and the GUI fill the current
 * draw list, sorts it and hands it to DrawItems, which maps positions through a View of the main
 * camera and feeds triangles to a Batcher. The batcher holds geometry back until the texture,
 * blending or clip changes or a text comes up, so each of those has to flush first to keep the
 * sorted order. The attached renderer, the statistics and the offscreen canvas live in one shared
 * state, used by both the per-frame step and RenderOffscreen.
 */
#include "engine/RenderSystem.h"

#include "engine/Art.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/EngineContext.h"
#include "engine/Gui.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/sdl/OffscreenCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {
struct Drawing {
    SDL_Renderer* attached = nullptr;
    bool installed = false;
    // Set before the one attempt to start the text engine, so a failed start is not repeated for
    // each text item.
    bool textTried = false;
    bool drawSteps = true;
    RenderSystem::Stats stats;
    OffscreenCanvas offscreen;
    std::vector<SDL_Vertex> converted; // reused from frame to frame
};
EngineState<Drawing> drawing;

OffscreenCanvas& offscreen() { return drawing->offscreen; }

SDL_Color Bytes(const Color& c) {
    // Clamps before scaling, so colours outside 0 to 1 cannot wrap round in a byte; 0.5 gives
    // 127.5, which rounds to 128.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// World units to target pixels through the main camera (a default view when there is none).
struct View {
    Vec2 camera;
    float cs = 1, sn = 0;
    float ppu = 100;
    float width = RenderSystem::VIEW_WIDTH, height = RenderSystem::VIEW_HEIGHT;
    float scale = 1; // target pixels per view pixel

    // Applies the inverse of the camera's rotation to the offset from the camera, then flips y,
    // since world y grows upwards and pixel y downwards. In an 800 by 600 target at 100 pixels per
    // unit, with an unrotated camera at (1, 0), the point (2, 1) lands on (500, 200).
    SDL_FPoint World(Vec2 p) const {
        float dx = p.x - camera.x, dy = p.y - camera.y;
        float lx = dx * cs + dy * sn, ly = -dx * sn + dy * cs;
        return {width / 2 + lx * ppu, height / 2 - ly * ppu};
    }
    SDL_FPoint Screen(Vec2 p) const { return {p.x * scale, (RenderSystem::VIEW_HEIGHT - p.y) * scale}; }
};

// The comparison is exact: corners that differ by a rounding error do not count as shared, and
// their triangles are added separately.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

// Collects triangles with the same texture and blending into one geometry call. Two triangles
// that make a quad share their vertices by index: the software renderer then draws an upright
// quad as a plain copy instead of two textured triangles.
class Batcher {
public:
    Batcher(SDL_Renderer* r) : renderer_(r) {}
    void SetState(SDL_Texture* tex, bool additive) {
        if (tex == tex_ && additive == additive_) return;
        // Pending triangles are drawn with the state held at flush time, so they must go out
        // before tex_ and additive_ change.
        Flush();
        tex_ = tex;
        additive_ = additive;
    }
    // One quad given by its corners in order round it: the two triangles (0, 1, 2) and (0, 2, 3).
    void AddQuad(const SDL_Vertex (&v)[4]) {
        // Indices count from the start of the whole batch: a second quad has base 4 and adds 4, 5,
        // 6, 4, 6, 7.
        int base = static_cast<int>(verts_.size());
        verts_.insert(verts_.end(), v, v + 4);
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    void Add(const SDL_Vertex* v, size_t count) {
        size_t i = 0;
        for (; i + 6 <= count; i += 6) {
            // Looks for the pattern (a, b, c), (a, c, d) in each group of six and stores it as the
            // four vertices a, b, c, d. A quad that does not start on a multiple of six is still
            // drawn, but as separate triangles.
            if (SameVertex(v[i], v[i + 3]) && SameVertex(v[i + 2], v[i + 4])) {
                int base = static_cast<int>(verts_.size());
                verts_.insert(verts_.end(), {v[i], v[i + 1], v[i + 2], v[i + 5]});
                indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            } else {
                Triangles(v + i, 6);
            }
        }
        Triangles(v + i, count - i);
    }
    void Flush() {
        if (indices_.empty()) return;
        SDL_BlendMode mode = additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // SDL takes the blend mode for geometry from the texture when there is one, and from the
        // renderer's draw mode otherwise.
        if (tex_) SDL_SetTextureBlendMode(tex_, mode);
        else SDL_SetRenderDrawBlendMode(renderer_, mode);
        if (SDL_RenderGeometry(renderer_, tex_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                               static_cast<int>(indices_.size())) != 0)
            Log::ErrorOnce(std::string("drawing geometry failed: ") + SDL_GetError());
        ++drawing->stats.batches;
        drawing->stats.triangles += static_cast<int>(indices_.size() / 3);
        // Empties the buffers but keeps the texture and blending, so adding can go on without
        // another SetState.
        verts_.clear();
        indices_.clear();
    }

private:
    void Triangles(const SDL_Vertex* v, size_t count) {
        for (size_t k = 0; k + 3 <= count; k += 3)
            for (size_t j = 0; j < 3; ++j) {
                indices_.push_back(static_cast<int>(verts_.size()));
                verts_.push_back(v[k + j]);
            }
    }

    SDL_Renderer* renderer_;
    SDL_Texture* tex_ = nullptr;
    bool additive_ = false;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
};
} // namespace

void RenderSystem::Attach(SDL_Renderer* renderer) {
    drawing->attached = renderer;
    // The step is added once, at the first non-null renderer. Later calls only swap the pointer it
    // reads each time it runs, and null makes it do nothing.
    if (renderer && !drawing->installed) {
        drawing->installed = true;
        World::Instance().AddSystem(FramePhase::Render, "render", [] {
            if (drawing->attached && drawing->drawSteps) DrawFrame(drawing->attached);
        });
    }
}

SDL_Renderer* RenderSystem::Attached() { return drawing->attached; }

// Switches off just the per-frame step; direct calls to DrawFrame, such as the one in
// RenderOffscreen, still draw.
void RenderSystem::SetDrawing(bool draw) { drawing->drawSteps = draw; }

const RenderSystem::Stats& RenderSystem::LastStats() { return drawing->stats; }

void RenderSystem::DrawFrame(SDL_Renderer* renderer) {
    if (!renderer) return;
    Camera* cam = Camera::main();
    engine::DrawList& list = engine::DrawList::Current();
    list.Clear();
    World::Instance().DrawAll(list);
    list.BeginSource(UINT32_MAX);
    Gui::Drain(list); // labels asked for before the render phase
    // Has to follow both DrawAll and the GUI drain, or late labels would miss the sort. Presenting
    // the result is left to the caller.
    list.Sort();
    DrawItems(renderer, list, cam ? cam->backgroundColor : Color::Black());
}

void RenderSystem::DrawItems(SDL_Renderer* renderer, engine::DrawList& list, Color background) {
    drawing->stats = {};
    // Matches the clipping = false that the item loop starts from, as the loop touches the clip
    // only when it changes.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_Color bg = Bytes(background.WithAlpha(1));
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer);

    SDL_Rect vp;
    SDL_RenderGetViewport(renderer, &vp);
    View view;
    view.width = vp.w > 0 ? static_cast<float>(vp.w) : VIEW_WIDTH;
    view.height = vp.h > 0 ? static_cast<float>(vp.h) : VIEW_HEIGHT;
    view.scale = view.height / VIEW_HEIGHT;
    if (Camera* cam = Camera::main()) {
        Vec3 p = cam->transform()->position();
        float r = cam->transform()->rotation() * DEG2RAD;
        view.camera = {p.x, p.y};
        view.cs = std::cos(r);
        view.sn = std::sin(r);
        view.ppu = cam->PixelsPerUnit() * view.scale;
    } else {
        // Fits twice the default size into the target's height: a size of 5 in a target 1000
        // pixels high gives 100 pixels per unit.
        view.ppu = VIEW_HEIGHT / (2 * Camera::DEFAULT_SIZE) * view.scale;
    }

    Batcher batch(renderer);
    std::vector<SDL_Vertex>& converted = drawing->converted;
    bool clipping = false;
    Rect clipRect;
    // Remembers the last lookup, so a run of items with one sprite asks the art library once. It
    // points at a name held elsewhere, so it must not outlive that name.
    const std::string* lastName = nullptr;
    SDL_Texture* lastTex = nullptr;
    // Items that carry their sprite hold it from the art read when they were collected.
    const uint64_t artGeneration = Art::Generation();
    for (DrawItem& item : list.Items()) {
        ++drawing->stats.items;
        if (item.clip != clipping || (item.clip && !(item.clipRect == clipRect))) {
            batch.Flush();
            clipping = item.clip;
            clipRect = item.clipRect;
            if (clipping) {
                SDL_Rect r{static_cast<int>(std::floor(clipRect.x * view.scale)),
                           static_cast<int>(std::floor((VIEW_HEIGHT - clipRect.yMax()) * view.scale)),
                           static_cast<int>(std::ceil(clipRect.width * view.scale)),
                           static_cast<int>(std::ceil(clipRect.height * view.scale))};
                SDL_RenderSetClipRect(renderer, &r);
            } else {
                SDL_RenderSetClipRect(renderer, nullptr);
            }
        }
        if (item.text) {
            // Text is drawn at once, so the triangles sorted before it must reach the renderer
            // first.
            batch.Flush();
            const TextBlock& b = *item.text;
            if (!drawing->textTried && !TextEngine::Ready()) {
                drawing->textTried = true;
                TextEngine::Init();
            }
            ++drawing->stats.texts;
            if (item.screenSpace) {
                SDL_FPoint tl = view.Screen({b.rect.x, b.rect.yMax()});
                TextEngine::Draw(renderer, b, tl.x, tl.y, b.rect.width * view.scale, b.rect.height * view.scale, view.scale);
            } else {
                SDL_FPoint tl = view.World({b.rect.x, b.rect.yMax()});
                float ppu = b.pixelsPerUnit > 0 ? b.pixelsPerUnit : 1;
                // The last argument scales from the block's own pixels per unit to the view's: a
                // block at 50 in a view at 100 is drawn at 2.
                TextEngine::Draw(renderer, b, tl.x, tl.y, b.rect.width * view.ppu, b.rect.height * view.ppu, view.ppu / ppu);
            }
            continue;
        }
        // Rounds down to whole triangles: 8 vertices give 6, and fewer than 3 skip the item.
        const size_t n = item.quad ? 0 : item.vertices.size() / 3 * 3;
        if (n == 0 && !item.quad) continue;
        SDL_Texture* tex = nullptr;
        if (item.art && Art::Generation() != artGeneration) [[unlikely]] {
            // The art was read again since (a sprite's first texture found the data folder
            // changed): what the item carries is gone.
            lastName = nullptr;
            continue;
        }
        if (const std::string& name = item.SpriteName(); !name.empty()) {
            if (lastName && (lastName == &name || *lastName == name)) {
                tex = lastTex;
            } else {
                tex = Art::Texture(renderer, name);
                lastName = &name;
                lastTex = tex;
            }
            if (!tex) continue; // unknown sprite: reported once by the art library
        }
        // An item without a sprite name arrives here with a null texture and is drawn in its
        // vertex colours alone.
        batch.SetState(tex, item.additive);
        if (item.quad) {
            const SDL_Color c = Bytes(item.quadColor);
            const float u[4] = {item.u0, item.u1, item.u1, item.u0}, v[4] = {item.v0, item.v0, item.v1, item.v1};
            SDL_Vertex quad[4];
            for (int k = 0; k < 4; ++k)
                quad[k] = {item.screenSpace ? view.Screen(item.corners[k]) : view.World(item.corners[k]), c, {u[k], 1.0f - v[k]}};
            batch.AddQuad(quad);
            continue;
        }
        converted.clear();
        for (size_t i = 0; i < n; ++i) {
            const Vertex& v = item.vertices[i];
            SDL_FPoint p = item.screenSpace ? view.Screen(v.position) : view.World(v.position);
            converted.push_back({p, Bytes(v.color), {v.uv.x, 1.0f - v.uv.y}});
        }
        batch.Add(converted.data(), converted.size());
    }
    // Must come before the clip is lifted, as the last batch still belongs to the last item's
    // clip.
    batch.Flush();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SDL_Surface* RenderSystem::RenderOffscreen() {
    OffscreenCanvas& c = offscreen();
    // The canvas is created on the first call and reused after that; null means it could not be
    // created.
    if (!c.renderer() && !c.Create(VIEW_WIDTH, VIEW_HEIGHT)) return nullptr;
    DrawFrame(c.renderer());
    // SDL may queue drawing commands, so they have to be carried out before the surface's pixels
    // are read. The surface stays with the canvas, and the next call draws over it.
    SDL_RenderFlush(c.renderer());
    return c.surface();
}

void RenderSystem::ReleaseOffscreen() { offscreen().Destroy(); }

} // namespace engine
