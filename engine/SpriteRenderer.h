#pragma once
// Draws an art sprite at its transform: world size from the sprite's pixels per unit, tinted by
// `color`, flipped, and for sliced or tiled sprites stretched to `size`.
#include "engine/Art.h"
#include "engine/DrawList.h"
#include "engine/FieldCodec.h"
#include "engine/Tintable.h"

#include <cstdint>
#include <string>

namespace engine {

class SceneObject;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

template <> struct EnumNames<SpriteDrawMode> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names = {"Simple", "Sliced", "Tiled"};
        return names;
    }
};

class SpriteRenderer : public Renderer, public Tintable {
public:
    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{0, 0}; // world size for sliced and tiled drawing; zero means the sprite's own

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    bool SetSpriteName(const std::string& name) override {
        sprite = name;
        return true;
    }

    // The sprite drawn, or null when none is set or no recipe has its name.
    const SpriteInfo* Info() const { return Info(Art::Generation()); }
    // Local size in world units before the transform's scale.
    Vec2 LocalSize() const;
    // The world-space box around what is drawn (empty at the position when nothing is).
    Rect bounds() const;

    void Draw(DrawList& list) override;

private:
    // The same in a generation of the art library already asked for (a frame asks once).
    const SpriteInfo* Info(uint64_t artGeneration) const {
        if (foundGeneration_ == artGeneration && SameName(foundName_, sprite)) [[likely]]
            return found_;
        return Find(artGeneration);
    }
    const SpriteInfo* Find(uint64_t artGeneration) const;
    // The sprite last looked up, for that name in that generation of the art library.
    mutable const SpriteInfo* found_ = nullptr;
    mutable std::string foundName_;
    mutable uint64_t foundGeneration_ = 0;
    // The sine and cosine of the turn last drawn at: a shot keeps one heading for its flight.
    float turnFor_ = 0, turnCos_ = 1, turnSin_ = 0;
};

// Sets (or shifts) the sorting order of every renderer in an object's tree, inactive ones too.
void SetSortingOrderRecursive(SceneObject* root, int order);
void AddSortingOrderRecursive(SceneObject* root, int delta);

} // namespace engine
