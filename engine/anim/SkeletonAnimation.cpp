/*
 * Plays a skeleton's animations on an object and draws its parts as coloured quads. Initialize
 * fetches the shared data, picks a skin and starts the first animation; each animation tick then
 * advances the track state. Drawing calls Pose, which stores nothing and works out every part
 * afresh from the data, the current skin and the track times. Data that failed to load leaves a
 * null pointer, which ticking, posing and drawing check before doing anything.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/Art.h"
#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/StripGeometry.h"

#include <cmath>

namespace engine {

void SkeletonAnimation::Initialize(bool overwrite) {
    // OnCreate and OnEnable both come here, so this keeps the second call, and a later re-enable,
    // from restarting the tracks. After a failed load data_ is null, so the next call tries again.
    if (!overwrite && data_ && builtFrom_ == skeletonData) return;
    builtFrom_ = skeletonData;
    data_ = skeletonData.empty() ? nullptr : SkeletonData::Load(skeletonData);
    state_.SetData(data_);
    skin_.clear();
    posed_ = true;
    if (!data_) return;
    if (!initialSkinName.empty() && data_->CheckSkin(initialSkinName)) skin_ = initialSkinName;
    // A missing initial skin ends up here too, after CheckSkin has logged it. With no skins at all
    // the name stays empty and parts use their own sprites.
    if (skin_.empty()) {
        if (data_->FindSkin("default")) skin_ = "default";
        else if (!data_->skins.empty()) skin_ = data_->skins.front().name;
    }
    if (!animationName.empty()) state_.SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::SetSkeletonData(const std::string& name) {
    skeletonData = name;
    // Overwriting restarts the skeleton even when the name is the one already built.
    Initialize(true);
}

bool SkeletonAnimation::SetSkin(const std::string& skinName) {
    if (!data_) return false;
    if (!data_->CheckSkin(skinName)) return false;
    skin_ = skinName;
    return true;
}

void SkeletonAnimation::OnCreate() { Initialize(false); }

void SkeletonAnimation::OnEnable() {
    // Picks up a skeletonData name that was assigned directly since the last build.
    Initialize(false);
    AnimationSystem::Join(this);
}

void SkeletonAnimation::OnDisable() { AnimationSystem::Leave(this); }
void SkeletonAnimation::OnDestroy() { AnimationSystem::Leave(this); }

void SkeletonAnimation::AnimationTick() {
    if (!data_) return;
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Ends a rest pose set by SetSlotsToSetupPose, even when the time step is zero.
    posed_ = true;
    state_.Update(dt * timeScale);
}

std::vector<SkeletonAnimation::DrawnPart> SkeletonAnimation::Pose() const {
    std::vector<DrawnPart> out;
    if (!data_) return out;
    const SkeletonSkin* skin = data_->FindSkin(skin_);
    const Transform* t = transform();
    for (size_t pi = 0; pi < data_->parts.size(); ++pi) {
        const SkeletonPart& part = data_->parts[pi];
        std::string sprite = data_->SpriteFor(part, skin);
        Vec2 offset = part.offset, scale = part.scale;
        float rotation = part.rotation, alpha = 1;
        if (posed_) {
            // Tracks add up rather than replace one another: Y motions of 0.1 and 0.2 on two
            // tracks lift the part by 0.3.
            for (int track = 0; track < state_.TrackCount(); ++track) {
                const TrackEntry* e = state_.GetCurrent(track);
                if (!e || !e->animation || e->delay > 0) continue;
                float at = e->AnimationTime();
                for (const SkeletonMotion& m : e->animation->motions) {
                    // A negative part index applies the motion to every part.
                    if (m.part >= 0 && m.part != static_cast<int>(pi)) continue;
                    float v = m.Evaluate(at);
                    switch (m.property) {
                    case SkeletonMotion::Property::X: offset.x += v; break;
                    case SkeletonMotion::Property::Y: offset.y += v; break;
                    case SkeletonMotion::Property::Rotation: rotation += v; break;
                    // Scale and alpha values are relative changes, so 0 leaves the part alone and
                    // 0.1 makes it 1.1 times as large.
                    case SkeletonMotion::Property::Scale: scale = scale * (1 + v); break;
                    case SkeletonMotion::Property::ScaleX: scale.x *= 1 + v; break;
                    case SkeletonMotion::Property::ScaleY: scale.y *= 1 + v; break;
                    case SkeletonMotion::Property::Alpha: alpha *= 1 + v; break;
                    }
                }
            }
        }
        // Size and pivot from the art, unless the part gives a size.
        Vec2 size = part.size, pivot{0.5f, 0.5f};
        if (!sprite.empty() && Art::Has(sprite)) {
            if (const SpriteInfo* info = Art::Find(sprite)) {
                // One missing dimension is enough to take both from the art: a part size of (2, 0)
                // is replaced whole.
                if (size.x <= 0 || size.y <= 0) size = info->WorldSize();
                pivot = info->pivot;
            }
        } else if (!sprite.empty()) {
            Log::WarnOnce("skeleton '" + data_->name + "': no art for sprite '" + sprite + "'");
            sprite.clear();
        }
        if (size.x <= 0 || size.y <= 0) {
            // A sprite without art was cleared above, so its part is skipped as well unless it
            // gives a width.
            if (sprite.empty() && part.size.x <= 0) continue; // nothing to show
            size = {1, 1};
        }
        DrawnPart d;
        d.sprite = sprite;
        d.color = color.WithAlpha(color.a * math::Clamp01(alpha));
        // Puts the pivot at the origin: size 2 by 4 with pivot (0.5, 0) spans (-1, 0) to (1, 4).
        Vec2 lo{-pivot.x * size.x, -pivot.y * size.y}, hi{lo.x + size.x, lo.y + size.y};
        Vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
        for (int i = 0; i < 4; ++i) {
            // The order matters: scaling and rotation act around the pivot, then the offset moves
            // the part. Flipping comes after these, so it mirrors the whole skeleton, offsets and
            // rotations included, about the object's own axis.
            Vec2 p{local[i].x * scale.x, local[i].y * scale.y};
            if (rotation != 0) p = p.Rotated(rotation);
            p += offset;
            if (flipX) p.x = -p.x;
            d.corners[i] = t->TransformPoint(Vec3(p)).xy();
        }
        out.push_back(std::move(d));
    }
    return out;
}

void SkeletonAnimation::Draw(DrawList& list) {
    if (!data_ || color.a <= 0) return;
    float depth = transform()->position().z;
    for (auto& part : Pose()) {
        DrawItem& item = list.Next();
        item.sortingLayer = SortingLayerId();
        item.sortingOrder = sortingOrder;
        // The parts share one layer, order and depth, so what tells them apart is the sequence in
        // which Pose returns them.
        item.depth = depth;
        item.sprite = part.sprite;
        AddQuad(item.vertices, part.corners, part.color);
    }
}

// By name, SetSkin reaches the void wrapper SetSkinByName, so such callers don't learn whether the
// skin was found.
NR_COMPONENT(SkeletonAnimation) {
    type.Base<Renderer>()
        .Field("skeletonData", &SkeletonAnimation::skeletonData)
        .Field("initialSkinName", &SkeletonAnimation::initialSkinName)
        .Field("animationName", &SkeletonAnimation::animationName)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("unscaledTime", &SkeletonAnimation::unscaledTime)
        .Field("flipX", &SkeletonAnimation::flipX)
        .Field("color", &SkeletonAnimation::color)
        .Method("SetSkin", &SkeletonAnimation::SetSkinByName)
        .Method("PlayLoop", &SkeletonAnimation::PlayLoop)
        .Method("PlayOnce", &SkeletonAnimation::PlayOnce)
        .Method("SetSkeletonData", &SkeletonAnimation::SetSkeletonData);
}

} // namespace engine
