#pragma once
// The skeletal-animation stand-in on an object: skeleton data (skeleton/<name>.json) with skins
// and animations, played on tracks by an AnimationState, drawn as the skin's sprites with the
// animations' part motions.
//
//   skel->state().SetAnimation(0, "run", true);
//   skel->SetSkin("body 3");                 // or SetSkinNumber(3)
//   skel->SetSkeletonData("Enemy4");         // swaps the data and starts it afresh
#include "engine/DrawList.h"
#include "engine/Tintable.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimationSystem.h"

#include <memory>
#include <string>

namespace engine {

class SkeletonAnimation : public Renderer, public AnimationTicker, public Tintable {
public:
    // Fields.
    std::string skeletonData;     // skeleton/<name>.json
    std::string initialSkinName;  // empty: "default", else the first skin
    std::string animationName;    // played on track 0 when initialised
    bool loop = true;
    float timeScale = 1;
    bool unscaledTime = false;
    bool flipX = false;
    Color color = Color::White();

    // (Re)builds from skeletonData: skin, cleared tracks, the starting animation. Without
    // overwrite, an already built skeleton of the same data is kept.
    void Initialize(bool overwrite);
    // Replaces the data and initialises again.
    void SetSkeletonData(const std::string& name);
    bool valid() const { return data_ != nullptr; }
    const SkeletonData* Data() const { return data_.get(); }
    const std::string& SkeletonDataName() const { return builtFrom_; }

    // False (logged once) when the data has no skin of that name; the skin stays as it was.
    bool SetSkin(const std::string& skinName);
    bool SetSkinNumber(int number) { return SetSkin("body " + std::to_string(number)); }
    const std::string& SkinName() const { return skin_; }
    // Parts return to their rest pose until the next update.
    void SetSlotsToSetupPose() { posed_ = false; }

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    std::string CurrentAnimationName(int track = 0) const { return state_.CurrentAnimationName(track); }

    // The part sprites as drawn now: sprite, centre (world), half size, rotation, colour.
    struct DrawnPart {
        std::string sprite;
        Vec2 corners[4];
        Color color;
    };
    std::vector<DrawnPart> Pose() const;

    // Tintable: the whole skeleton's colour.
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // Reachable by name.
    void SetSkinByName(std::string skinName) { SetSkin(skinName); }
    void PlayLoop(std::string animation) { state_.SetAnimation(0, animation, true); }
    void PlayOnce(std::string animation) { state_.SetAnimation(0, animation, false); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AnimationTick() override;
    void Draw(DrawList& list) override;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string builtFrom_;
    std::string skin_;
    AnimationState state_;
    bool posed_ = true;
};

} // namespace engine
