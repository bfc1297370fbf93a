/*
 * Holds the logic of the developer helpers and test benches. The wing and sorting setters do
 * nothing by themselves: Refresh and Apply copy their settings onto other components when called
 * from outside. The two skin benches read the number row in Update, turn the key into a skeleton
 * asset and a skin, and hand both to Switch, which initializes the skeleton again. The remaining
 * components do their work once in Start, as a title text or as lines in the log.
 */
#include "devtools/EditorTools.h"

#include "devtools/TestScripts.h"

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Text.h"

#include <chrono>

using namespace engine;

NR_COMPONENT(QXAttachWingInvert) {
    type.Field("target", &QXAttachWingInvert::target).Field("activate", &QXAttachWingInvert::activate).Field("rot", &QXAttachWingInvert::rot);
}
NR_COMPONENT(QXSetParticleProps) {
    type.Field("activate", &QXSetParticleProps::activate)
        .Field("oldActivate", &QXSetParticleProps::oldActivate)
        .Field("sortingLayer", &QXSetParticleProps::sortingLayer)
        .Field("sortingOrder", &QXSetParticleProps::sortingOrder);
}
NR_COMPONENT(QXSetRendererLayer) {
    type.Field("layerId", &QXSetRendererLayer::layerId).Field("layerIndex", &QXSetRendererLayer::layerIndex);
}
NR_COMPONENT(VlyTitle) { type.Field("_StartGUIText", &VlyTitle::_StartGUIText); }
NR_COMPONENT(AnimationTest) {
    type.Field("skeletonAnimation", &AnimationTest::skeletonAnimation)
        .Field("skeletonDataAssets", &AnimationTest::skeletonDataAssets)
        .Method("OnChangeSkin", &AnimationTest::OnChangeSkin);
}
NR_COMPONENT(AnimationDragonTest) {
    type.Field("skeletonAnimation", &AnimationDragonTest::skeletonAnimation)
        .Field("skeletonDataAssets", &AnimationDragonTest::skeletonDataAssets)
        .Field("skinCount", &AnimationDragonTest::skinCount)
        .Method("OnChangeSkin", &AnimationDragonTest::OnChangeSkin);
}
NR_COMPONENT(TestTransformSpeed) {
    type.Field("myTransform", &TestTransformSpeed::myTransform).Field("iterations", &TestTransformSpeed::iterations);
}
NR_COMPONENT(SpriteStretch) { type.Field("path", &SpriteStretch::path); }

namespace {

constexpr Key NUMBER_ROW[] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5,
                              Key::Num6, Key::Num7, Key::Num8, Key::Num9, Key::Num0};

// The number-row key pressed this frame, 0..9 for keys 1..9 and 0; -1 for none.
int NumberRowPressed() {
    // When several keys go down in one frame the earliest in the row wins.
    for (int i = 0; i < 10; ++i)
        if (Input::GetKeyDown(NUMBER_ROW[i])) return i;
    return -1;
}

// Points the bench's skeleton at an asset (when it is not already there) with a starting skin.
void Switch(SkeletonAnimation* skeleton, const std::vector<std::string>& assets, int asset, const std::string& skin) {
    if (!skeleton) return;
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. An
    // asset outside the list keeps the current skeleton, and the skin is still applied to it.
    if (asset >= 0 && asset < static_cast<int>(assets.size()) && skeleton->skeletonData != assets[static_cast<size_t>(asset)])
        skeleton->skeletonData = assets[static_cast<size_t>(asset)];
    skeleton->initialSkinName = skin;
    // The skin name is read as a starting value, so it has to be set before this call, which runs
    // even when the asset has not changed.
    skeleton->Initialize(true);
}

bool UsesAsset(const SkeletonAnimation* skeleton, const std::vector<std::string>& assets, int asset) {
    return skeleton && asset >= 0 && asset < static_cast<int>(assets.size()) &&
           skeleton->skeletonData == assets[static_cast<size_t>(asset)];
}

} // namespace

// Flips across the vertical axis: a wing at (2, 1, 0) turned 30 degrees with scale (1, 1, 1) gives
// (-2, 1, 0), -30 degrees and (-1, 1, 1).
QXAttachWingInvert::Mirror QXAttachWingInvert::MirrorOf(Vec3 p, float worldRotation, Vec3 s) {
    return {{-p.x, p.y, p.z}, -worldRotation, {-s.x, s.y, s.z}};
}

void QXAttachWingInvert::Refresh() {
    Transform* twin = target.Get();
    if (!twin) return;
    Transform* own = transform();
    // Keeps the world angles in the rot field; only their z reaches the twin.
    rot = own->eulerAngles();
    Mirror m = MirrorOf(own->localPosition(), rot.z, own->localScale());
    twin->SetLocalPosition(m.position);
    twin->SetLocalRotation(m.rotation);
    twin->SetLocalScale(m.scale);
}

void QXSetParticleProps::Apply() {
    oldActivate = activate;
    for (ParticleSystem* ps : object()->GetComponentsInChildren<ParticleSystem>(true)) {
        // An empty layer name means keep the layer, just as KEEP_ORDER does for the order, so
        // either can be set alone.
        if (!sortingLayer.empty()) ps->sortingLayerName = sortingLayer;
        if (sortingOrder != KEEP_ORDER) ps->sortingOrder = sortingOrder;
    }
}

void QXSetRendererLayer::Apply() {
    if (Renderer* r = GetComponent<Renderer>()) {
        // Both values are written unconditionally; unlike the particle setter, this one has no
        // value that means keep.
        r->sortingLayerName = layerId;
        r->sortingOrder = layerIndex;
    }
}

void VlyTitle::Start() {
    if (Text* t = _StartGUIText.Get()) t->SetText(TITLE_MOBILE);
}

const std::vector<int>& AnimationTest::KeySkins() {
    // Needs one entry for each of the ten number keys, because Update indexes it with the key's
    // position. Key 3 is position 2, which gives skin 13 and, through AssetForSkin, asset 1.
    static const std::vector<int> skins{1, 2, 13, 14, 15, 16, 18, 21, 24, 27};
    return skins;
}

int AnimationTest::AssetForSkin(int index) {
    if (index == 13) return 1;
    if (index == 14) return 2;
    if (index == 15) return 3;
    if (index == 16 || index == 17) return 4;
    if (index >= 18 && index <= 20) return 5;
    if (index >= 21 && index <= 23) return 6;
    if (index >= 24 && index <= 26) return 7;
    if (index >= 27 && index <= 30) return 8;
    // Skins 1 to 12, and indexes outside the ranges above, stay on the first asset.
    return 0;
}

void AnimationTest::OnChangeSkin(int index) {
    Switch(skeletonAnimation.Get(), skeletonDataAssets, AssetForSkin(index), std::to_string(index));
}

void AnimationTest::Update() {
    if (int key = NumberRowPressed(); key >= 0) OnChangeSkin(KeySkins()[static_cast<size_t>(key)]);
}

void AnimationDragonTest::OnChangeSkin(int index) {
    SkeletonAnimation* skeleton = skeletonAnimation.Get();
    // Must be asked before Switch, which would make the asset match every time. Repeated presses
    // of one key step the skin 1, 2, 3, 4 and back to 1; a different asset starts again at 1.
    if (UsesAsset(skeleton, skeletonDataAssets, index)) skinCount = skinCount % BODY_SKINS + 1;
    else skinCount = 1;
    Switch(skeleton, skeletonDataAssets, index, "body " + std::to_string(skinCount));
}

void AnimationDragonTest::Update() {
    if (int key = NumberRowPressed(); key >= 0) OnChangeSkin(key);
}

void TestTransformSpeed::Start() {
    // Set before the timings, because the last two reach the transform through this field.
    myTransform = transform();
    using Clock = std::chrono::steady_clock;
    auto time = [this](const char* what, auto&& reach) {
        auto start = Clock::now();
        // reach runs inside the loop, so its cost is paid on each pass; the position write is the
        // same in all four timings, which leaves the lookup as the difference. It also resets this
        // object's own local position.
        for (int i = 0; i < iterations; ++i) reach()->SetLocalPosition({});
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        Log::Info("{}: {:.2f} ms", what, ms);
    };
    time("component lookup", [this] { return GetComponent<Transform>(); });
    time("transform property", [this] { return transform(); });
    time("cached field", [this] { return myTransform.Get(); });
    time("cached property", [this] { return myTransformGetter(); });
}

void SpriteStretch::Start() {
    PlayerInfoTest record{"Test", 25, CharacterType::Human};
    std::string json = ToJson(record);
    Log::Error("{}", json);
    // The name is logged only when the text parses back into a record.
    if (auto back = PlayerInfoTestTestFromJson(json)) Log::Error("{}", back->Name);
}
