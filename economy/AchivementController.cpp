/*
 * Draws the achievement rows from AchivermentManager's table and stored claims, and pays a tier
 * when its row's button is clicked. UpdateData in the list walks the achievements, finds the rows
 * whose index matches and fills them with SetUpData, or with SetUpFull once six tiers are claimed.
 * A click runs the other way: the row claims through AchivermentManager, then has the list redraw
 * itself, which brings up the next tier. Rows find the list through Existing() and carry on
 * without it when it is absent.
 */
#include "economy/AchivementController.h"
#include "economy/UIQuest.h"

#include "core/MissingOwner.h"
#include "core/QXExtensionMethods.h"
#include "core/SoundManager.h"
#include "economy/AchivermentManager.h"
#include "economy/UIRewardAll.h"
#include "online/FBManager.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

using namespace engine;

// The fields crystal, idData and success are left out because SetUpData fills them at run time.
NR_COMPONENT(AchivementModel) {
    type.Field("index", &AchivementModel::index)
        .Field("title", &AchivementModel::title)
        .Field("txtCrystal", &AchivementModel::txtCrystal)
        .Field("txtMax", &AchivementModel::txtMax)
        .Field("txtCurrent", &AchivementModel::txtCurrent)
        .Field("btnGet", &AchivementModel::btnGet)
        .Field("imgDone", &AchivementModel::imgDone)
        .Field("percent", &AchivementModel::percent)
        .Field("listStar", &AchivementModel::listStar)
        .Field("imgDialog", &AchivementModel::imgDialog)
        .Field("stampV6", &AchivementModel::stampV6)
        .Field("sprEnable", &AchivementModel::sprEnable)
        .Field("sprDisable", &AchivementModel::sprDisable)
        .Method("ClickGetButton", &AchivementModel::ClickGetButton);
}

NR_COMPONENT(AchivementController) {
    type.Field("rectContent", &AchivementController::rectContent)
        .Field("listAchivement", &AchivementController::listAchivement)
        .Field("sprBgDialog", &AchivementController::sprBgDialog);
}

NR_COMPONENT(AchivementNotiController) {
    type.Field("noti", &AchivementNotiController::noti).Field("isActiveNoti", &AchivementNotiController::isActiveNoti);
}


namespace {

void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.Get()) text->SetText(s);
}

void SetActive(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* s = o.Get()) s->SetActive(on);
}

std::string TitleText(const std::string& key, int target) { return Localized(key, FormatNumber(target, 0)); }

// Achievements 1 to 3 have no counter; their progress arrives as -1 to -3, which is a marker and
// not an amount, so these rows show 0 or 1 out of 1 instead.
bool BossStarRow(int index) { return index >= AchivermentManager::BOSS_STAR_FIRST && index <= AchivermentManager::BOSS_STAR_LAST; }

} // namespace

// ---------------------------------------------------------------- a row

void AchivementModel::Start() {
    OnClick(btnGet, this, &AchivementModel::ClickGetButton);
    if (SceneObject* stamp = stampV6.Get()) {
        Button* b = btnGet.Get();
        // The stamp needs vip 6 or more and a button object that is switched off, the state
        // SetUpFull leaves behind. A row without a button hides the stamp.
        stamp->SetActive(ItemManager::vip >= 6 && b && !b->object()->activeSelf());
    }
}

std::string AchivementModel::GetTitle() const { return title ? title->text : ""; }

void AchivementModel::Frames(int sprite) {
    AchivementController* list = AchivementController::Existing();
    // One arm of the conditional is a temporary, so the result is a copy whose life the reference
    // extends. With no list, or no frame for this number, the string is empty and the images keep
    // their sprites.
    const std::string& frame = list ? list->Frame(sprite) : std::string();
    if (frame.empty()) return;
    for (const Ref<Image>& i : imgDialog)
        if (Image* img = i.Get()) img->sprite = frame;
}

void AchivementModel::Pulse(bool on) {
    Button* b = btnGet.Get();
    if (!b) return;
    // Redraws call this again and again, so the running tween is stopped and the scale put back to
    // 1 first. Otherwise tweens would pile up and a stopped one would leave the button at a size
    // between 1 and 1.2.
    Tweens::Kill(b->transform());
    b->transform()->SetLocalScale({1, 1, 1});
    if (on) Tweens::Scale(b->transform(), 1.2f, 0.7f).SetLoops(1000, LoopType::Yoyo);
}

// Fills the row for a tier still to be claimed. Despite its name, percentFinish is the raw
// progress: 30 with a max of 50 fills the bar to 0.6. The negative boss-star markers are raised to
// 0, so those bars start empty.
void AchivementModel::SetUpData(int indexAchieve, const std::string& id, int reward, const std::string& titleKey, int percentFinish,
                                int max, int coutStar, bool claimable) {
    if (indexAchieve != index) return;
    crystal = reward;
    SetText(txtCrystal, std::to_string(reward));
    SetText(title, TitleText(titleKey, max));
    idData = id;
    if (Image* bar = percent.Get()) bar->SetFillAmount(max > 0 ? static_cast<float>(std::max(percentFinish, 0)) / static_cast<float>(max) : 0);
    bool boss = BossStarRow(index);
    SetText(txtCurrent, boss ? "0" : FormatNumber(std::max(percentFinish, 0), 0));
    SetText(txtMax, boss ? "/ 1" : "/ " + FormatNumber(max, 0));
    // A star lights when its position is below the claimed count: with 2 claimed, positions 0 and
    // 1 are on and the rest are switched off.
    for (size_t s = 0; s < listStar.size(); ++s) SetActive(listStar[s], static_cast<int>(s) < coutStar);
    Frames(coutStar);
    // ClickGetButton checks this flag, not the button's interactable state, so both have to be set
    // from the same value.
    success = claimable;
    SetActive(imgDone, false);
    if (Button* b = btnGet.Get()) {
        b->object()->SetActive(true);
        b->SetInteractable(claimable);
        if (Image* img = b->object()->GetComponent<Image>()) img->sprite = claimable ? sprEnable : sprDisable;
    }
    Pulse(claimable);
    // Overrides the bar and the number written above, so progress beyond the target stops at it:
    // 70 of 50 reads 50 / 50 with a full bar. A boss-star row turns from 0 / 1 to 1 / 1 here.
    if (claimable) {
        if (Image* bar = percent.Get()) bar->SetFillAmount(1);
        SetText(txtCurrent, boss ? "1" : FormatNumber(max, 0));
    }
}

// Fills the row once all six tiers are claimed, using the last tier's title and target. The button
// is hidden and success cleared, so a late click does nothing.
void AchivementModel::SetUpFull(const std::string& titleKey, int max) {
    SetText(txtCrystal, "");
    SetText(title, TitleText(titleKey, max));
    if (Image* bar = percent.Get()) bar->SetFillAmount(1);
    SetText(txtCurrent, FormatNumber(max, 0));
    SetText(txtMax, "/ " + FormatNumber(max, 0));
    SetActive(imgDone, true);
    success = false;
    Pulse(false);
    if (Button* b = btnGet.Get()) b->object()->SetActive(false);
    for (const Ref<SceneObject>& star : listStar) SetActive(star, true);
    // Six tiers are claimed here but the frames run from 0 to 5, so the last one is named
    // outright.
    Frames(5);
}

void AchivementModel::ClickGetButton() {
    if (!success) return;
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK_GETCOINDAILY, false);
    // Cleared before the claim, so a second click finds nothing to do. The redraw below sets it
    // again if the next tier is already reached.
    success = false;
    Pulse(false);
    int paid = AchivermentManager::Claim(index);
    // A refused claim returns 0: the reward window and the analytics are skipped, but the list and
    // the notice are still refreshed, which corrects a row that was out of date.
    if (paid > 0) UIRewardAll::ShowCrystal(paid, false);
    if (AchivementController* list = AchivementController::Existing()) list->UpdateData();
    if (UIQuest* quest = UIQuest::instance()) quest->CheckNotiAchievement();
    if (paid <= 0) return;
    // The claim is whole before the analytics hear of it.
    try {
        FBManager::PutEventFB("fb_mobile_achievement_unlocked", 1, {{"fb_description", GetTitle()}});
    } catch (const std::exception& e) {
        Log::Error("achievement analytics: {}", e.what());
    }
}

// ---------------------------------------------------------------- the list

void AchivementController::OnCreate() { _instance = this; }

const std::string& AchivementController::Frame(int claimed) const {
    // Static, because the function returns a reference and an out-of-range number still needs a
    // string that outlives the call.
    static const std::string none;
    if (claimed < 0 || claimed >= static_cast<int>(sprBgDialog.size())) return none;
    return sprBgDialog[static_cast<size_t>(claimed)];
}

void AchivementController::Start() {
    // Skins and drones are recounted from the preferences before UpdateData takes its progress
    // values, so the rows show what is owned now.
    AchivermentManager::UpdateOwnDrone();
    AchivermentManager::UpdateOwnSkin();
    UpdateData();
    float aspect = static_cast<float>(engine::Screen::height()) / static_cast<float>(std::max(1, engine::Screen::width()));
    // Both bounds are exclusive: a 1080 x 2160 screen gives 2.0 and is adjusted, a 1080 x 1920 one
    // gives 1.78 and is not. The lower bound of 1 on the width avoids a division by zero.
    if (aspect > 1.8f && aspect < 2.16f)
        if (RectTransform* r = rectContent.Get()) QXExtensionMethods::SetBottom(r, QXExtensionMethods::GetBottom(r) - 140);
}

// This is the manager's UpdateData, which stores the counters; it does not redraw the rows.
void AchivementController::OnEnable() { AchivermentManager::UpdateData(); }

void AchivementController::UpdateData() {
    const auto& ids = AchivermentManager::GetIds();
    const auto& titles = AchivermentManager::GetContent();
    const auto& crystals = AchivermentManager::GetGoldSuccess();
    const auto& targets = AchivermentManager::GetNumMax();
    // A table cut short by a broken line gives a smaller n, and rows of the achievements beyond it
    // keep what they last showed.
    int n = static_cast<int>(ids.size()) / AchivermentManager::TIERS;
    auto perform = AchivermentManager::DataPerform();
    for (int a = 0; a < n && a < AchivermentManager::ACHIEVEMENTS; ++a) {
        int c = AchivermentManager::Claimed(a);
        for (const Ref<AchivementModel>& row : listAchivement) {
            AchivementModel* m = row.Get();
            // The loop goes on after a match, so several rows may show the same achievement, and
            // empty references are passed over.
            if (!m || m->index != a) continue;
            if (c >= AchivermentManager::TIERS) {
                size_t last = static_cast<size_t>(a * AchivermentManager::TIERS + AchivermentManager::TIERS - 1);
                m->SetUpFull(titles[last], targets[last]);
                continue;
            }
            size_t line = static_cast<size_t>(a * AchivermentManager::TIERS + c);
            m->SetUpData(a, ids[line], crystals[line], titles[line], perform[static_cast<size_t>(a)], targets[line], c,
                         AchivermentManager::Claimable(a, perform));
        }
    }
}

