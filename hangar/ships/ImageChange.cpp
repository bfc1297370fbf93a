/*
 * Switches the look of ship, card and enemy pictures built on skeletons. A look index becomes a
 * skin name, which goes to a world skeleton or a UI graphic, and ChangeAll spreads it to the
 * direct children. Enemies take another path, where the type also picks the skeleton data and the
 * skeleton is rebuilt. For UI graphics the last index is remembered, and Update puts its skin back
 * when the graphic shows another.
 */
#include "hangar/ships/ImageChange.h"

#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(ImageChange) {
    type.Field("spaceshipSkeleton", &ImageChange::spaceshipSkeleton)
        .Field("spaceshipGraphics", &ImageChange::spaceshipGraphics)
        .Field("enemySkeleton", &ImageChange::enemySkeleton)
        .Field("enemySkeletonDataAssets", &ImageChange::enemySkeletonDataAssets)
        .Field("isEnemy", &ImageChange::isEnemy)
        .Field("anim", &ImageChange::anim)
        .Field("checkSkinSpaceship", &ImageChange::checkSkinSpaceship)
        .Field("indexCheck", &ImageChange::indexCheck)
        .Field("notUi", &ImageChange::notUi)
        .Field("title", &ImageChange::title)
        .Field("listName", &ImageChange::listName)
        .Field("spaceshipSkinName", &ImageChange::spaceshipSkinName)
        .Method("ChangeImage", &ImageChange::ChangeImage)
        .Method("UpdateSkinSpaceship", &ImageChange::UpdateSkinSpaceship)
        .Method("Fade", &ImageChange::Fade)
        .Method("FadeIn", &ImageChange::FadeIn)
        .Method("FadeOut", &ImageChange::FadeOut)
        .Method("StopFade", &ImageChange::StopFade)
        .Method("ChangeAnim", &ImageChange::ChangeAnim);
}

void ImageChange::OnCreate() {
    mTransform = transform();
    mSpriteRenderer = GetComponent<SpriteRenderer>();
}

void ImageChange::OnEnable() {
    // Read again at each enabling, so a ship skin chosen while this object was hidden shows when
    // it returns.
    if (checkSkinSpaceship) UpdateSkinSpaceship(indexCheck);
    if (anim) CancelCalls(&ImageChange::ChangeAnim);
}

// Skin names count from 1, indices from 0. Without a table, index 2 gives "body 3"; with the table
// {4, 0}, index 0 gives "body 5". No result means the caller keeps the current look.
std::optional<std::string> ImageChange::SkinNameFor(int index) const {
    if (spaceshipSkinName.empty()) {
        if (index < 0) return std::nullopt;
        return "body " + std::to_string(index + 1);
    }
    if (index < 0 || index >= static_cast<int>(spaceshipSkinName.size())) {
        Log::WarnOnce("ImageChange on '" + object()->name() + "': no look " + std::to_string(index));
        return std::nullopt;
    }
    return "body " + std::to_string(spaceshipSkinName[static_cast<size_t>(index)] + 1);
}

void ImageChange::ChangeImage(int index) {
    if (isEnemy) {
        if (enemySkeleton) OnChangeEnemySpine(index);
        return;
    }
    auto skin = SkinNameFor(index);
    if (!skin) return;
    if (SkeletonAnimation* skel = spaceshipSkeleton.Get()) {
        if (skel->valid()) skel->SetSkin(*skin);
    } else if (SkeletonGraphic* graphic = spaceshipGraphics.Get()) {
        if (graphic->valid()) graphic->SetSkin(*skin);
    }
}

void ImageChange::ChangeImageUI(int ind, bool) {
    // Stored before the graphic is checked, so Update can apply the look once the graphic becomes
    // valid.
    currentType = ind;
    SkeletonGraphic* graphic = spaceshipGraphics.Get();
    if (!graphic || !graphic->valid()) return;
    auto skin = SkinNameFor(ind);
    if (!skin) return;
    Log::Debug("ImageChange: skin {}", *skin);
    graphic->SetSkin(*skin);
    // Changing the skin alone can leave attachments of the previous one in the slots; the setup
    // pose brings in those of the new skin.
    graphic->SetSlotsToSetupPose();
}

// Goes one level deep: each child changes only itself, so grandchildren keep their look.
void ImageChange::ChangeAll(int index, bool UI) {
    auto apply = [&](ImageChange* picture) {
        if (UI) picture->ChangeImageUI(index, false);
        else picture->ChangeImage(index);
    };
    apply(this);
    for (Transform* child : transform()->Children())
        if (ImageChange* picture = child->object()->GetComponent<ImageChange>()) apply(picture);
}

void ImageChange::SetTitle(int entry) {
    Text* label = title.Get();
    if (!label || entry < 0 || entry >= static_cast<int>(listName.size())) return;
    label->SetText(listName[static_cast<size_t>(entry)]);
}

// Takes a ship number from 1, not an index. The stored skin of ships 1 to 8 picks both look and
// title; ships 9 and 10 only get the first title, and other numbers change nothing.
void ImageChange::UpdateSkinSpaceship(int index) {
    if (index >= 1 && index <= 8) {
        int skin = *ItemManager::IndexSkinSpaceship(index);
        ChangeAll(skin, !notUi);
        SetTitle(skin);
    } else if (index == 9 || index == 10) {
        SetTitle(0);
    }
}

// Maps an enemy type to its entry in enemySkeletonDataAssets: type 16 or 17 gives 4, 18 gives 5,
// 30 gives 8, and anything above 30 falls back to 0.
int ImageChange::EnemyDataSetFor(int enemyType) {
    if (enemyType < 13) return 0;
    if (enemyType == 13) return 1;
    if (enemyType == 14) return 2;
    if (enemyType == 15) return 3;
    if (enemyType <= 17) return 4;
    if (enemyType <= 20) return 5;
    if (enemyType <= 23) return 6;
    if (enemyType <= 26) return 7;
    if (enemyType <= 30) return 8;
    return 0;
}

void ImageChange::OnChangeEnemySpine(int index) {
    SkeletonAnimation* skel = enemySkeleton.Get();
    if (!skel) return;
    size_t set = static_cast<size_t>(EnemyDataSetFor(index));
    if (set < enemySkeletonDataAssets.size() && skel->SkeletonDataName() != enemySkeletonDataAssets[set])
        skel->skeletonData = enemySkeletonDataAssets[set];
    // Type 15 uses data entry 3 and skin "16". Data and skin name must both be set before the
    // forced Initialize, which rebuilds the skeleton from them.
    skel->initialSkinName = std::to_string(index + 1);
    skel->Initialize(true);
}

void ImageChange::SetColorAll(float r, float g, float b, float a) {
    Color c{r, g, b, a};
    if (SpriteRenderer* own = mSpriteRenderer.Get()) own->color = c;
    for (Transform* child : transform()->Children())
        if (SpriteRenderer* sr = child->object()->GetComponent<SpriteRenderer>()) sr->color = c;
}

// FadeIn and FadeOut schedule each other, so looks 1 and 0 alternate every 0.3 seconds until the
// pending call is cancelled. The change is a hard switch without blending.
void ImageChange::FadeIn() {
    ChangeImage(1);
    CallLater(&ImageChange::FadeOut, 0.3f);
}

void ImageChange::FadeOut() {
    ChangeImage(0);
    CallLater(&ImageChange::FadeIn, 0.3f);
}

void ImageChange::Update() {
    SkeletonGraphic* graphic = spaceshipGraphics.Get();
    if (!graphic || !graphic->valid()) return;
    // The name comparison avoids setting the same skin again on every update.
    if (auto skin = SkinNameFor(currentType); skin && graphic->SkinName() != *skin) graphic->SetSkin(*skin);
}
