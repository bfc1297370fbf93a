#pragma once
// Small helpers developers attach to objects and templates. The editor-time ones act when their
// object is edited in an editor; this engine has none, so the developer build runs them over a
// template or scene file as a command (devtools/EditorCommands.h). The two keyboard benches try
// the ship and dragon skeletons' skins.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
class Text;
class Transform;
} // namespace engine

// Mirrors a wing onto its twin on the other side.
class QXAttachWingInvert : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    bool activate = false;
    engine::Vec3 rot;

    struct Mirror {
        engine::Vec3 position;
        float rotation = 0;
        engine::Vec3 scale;
    };
    // The twin's local placement for a wing at `localPosition`, turned `worldRotation` degrees in
    // the world, scaled `localScale`.
    static Mirror MirrorOf(engine::Vec3 localPosition, float worldRotation, engine::Vec3 localScale);
    void Refresh();
    bool WantsUpdate() const override { return false; }
};

// Sets the sorting of every particle system in its object and below.
class QXSetParticleProps : public engine::Component {
public:
    // Leaves the sorting order as it is.
    static constexpr int KEEP_ORDER = -654321;
    bool activate = false;
    bool oldActivate = false;
    std::string sortingLayer;
    int sortingOrder = KEEP_ORDER;

    void Apply();
    bool WantsUpdate() const override { return false; }
};

// Sets the sorting of its object's renderer.
class QXSetRendererLayer : public engine::Component {
public:
    std::string layerId;
    int layerIndex = 0;

    void Apply();
    bool WantsUpdate() const override { return false; }
};

// The title line of the bullet-pattern demo.
class VlyTitle : public engine::Component {
public:
    static constexpr const char* TITLE_PC = "Press X";
    static constexpr const char* TITLE_MOBILE = "Tap To Start";
    engine::Ref<engine::Text> _StartGUIText;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};

class IAnimationTest {
public:
    virtual ~IAnimationTest() = default;
    virtual void OnChangeSkin(int index) = 0;
};

// The ship bench: the number row picks a skin, and with it the skeleton that carries it.
class AnimationTest : public engine::Component, public IAnimationTest {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<std::string> skeletonDataAssets;

    // The skin each key of the number row asks for, keys 1..9 then 0.
    static const std::vector<int>& KeySkins();
    // The skeleton asset that carries a skin index.
    static int AssetForSkin(int index);
    void OnChangeSkin(int index) override;
    void Update() override;
};

// The dragon bench: keys 1..9 and 0 pick skeletons 0..9; the same key again steps its body skin.
class AnimationDragonTest : public engine::Component, public IAnimationTest {
public:
    static constexpr int BODY_SKINS = 4;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<std::string> skeletonDataAssets;
    int skinCount = 1;

    void OnChangeSkin(int index) override;
    void Update() override;
};

// Times four ways of reaching a transform, into the log.
class TestTransformSpeed : public engine::Component {
public:
    engine::Ref<engine::Transform> myTransform;
    int iterations = 1000000;

    engine::Transform* myTransformGetter() const { return myTransform.Get(); }
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// A JSON round trip of the test record, into the log.
class SpriteStretch : public engine::Component {
public:
    std::string path;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
