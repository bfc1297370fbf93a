#pragma once
// Switches a picture to a numbered look: a ship, wingman, booster button, tab or medal drawn by a
// skeleton takes the skin "body " + number; an enemy picture takes the skeleton data and skin of
// its enemy type. Works on a world-space skeleton, an interface skeleton or an enemy skeleton, and
// can blink between looks 1 and 0 and tint the sprites of the object and its children.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
class Text;
class Transform;
} // namespace engine

class IChangeSpine {
public:
    virtual ~IChangeSpine() = default;
    virtual void OnChangeEnemySpine(int index) = 0;
    virtual void OnChangeDragonSpine(int index) = 0;
};

class ImageChange : public engine::Component, public IChangeSpine {
public:
    engine::Ref<engine::SkeletonAnimation> spaceshipSkeleton;
    engine::Ref<engine::SkeletonGraphic> spaceshipGraphics;
    engine::Ref<engine::SkeletonAnimation> enemySkeleton;
    // The skeleton data an enemy picture can take, by data-set number (0..8).
    std::vector<std::string> enemySkeletonDataAssets;
    bool isEnemy = false;
    bool anim = false;
    bool checkSkinSpaceship = false;
    int indexCheck = 0;
    bool notUi = false;
    engine::Ref<engine::Text> title;
    std::vector<std::string> listName;
    engine::Ref<engine::Transform> mTransform;
    engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
    // Look index -> skin number - 1 (empty: look n is "body n+1").
    std::vector<int> spaceshipSkinName;
    int currentType = 0;

    // "body " + (entry index of spaceshipSkinName + 1); none for an index the table lacks.
    std::optional<std::string> SkinNameFor(int index) const;
    // The enemy data set an enemy type uses (0..8).
    static int EnemyDataSetFor(int enemyType);

    void ChangeImage(int index);
    void ChangeImageUI(int ind, bool navetiveSize);
    // This picture and each direct child that has an ImageChange.
    void ChangeAll(int index, bool UI);
    // The equipped skin of ship 1..8 (ships 9 and 10 only name their look).
    void UpdateSkinSpaceship(int index);
    void OnChangeEnemySpine(int index) override;
    void OnChangeDragonSpine(int) override {}
    void ChangeAnim() {}
    void ChangeAllChild() {}
    engine::SpriteRenderer* GetSpriteRenderer() const { return mSpriteRenderer.Get(); }
    void SetColorAll(float r, float g, float b, float a);
    void SetDefautColor() { SetColorAll(1, 1, 1, 1); }
    // Blinks between looks 1 and 0 every 0.3 s until StopFade.
    void Fade() { FadeIn(); }
    void FadeIn();
    void FadeOut();
    void StopFade() { CancelCalls(); }

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetTitle(int entry);
};
