/*
 * Sums the gold earned today in four modes, shows it as bars and pays four claims. The sums and
 * the claim count are static fields backed by Prefs, and StartCheck brings them up to date by
 * loading them or clearing them for a new day. The manager, badge and panel run it before using
 * the values, as does each report. Claim then marks a step in Prefs and pays through GoldInapp.
 */
#include "economy/DailyTaskManager.h"

#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/DateTime.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(DailyTaskManager) {}

NR_COMPONENT(DailyTaskController) { type.Field("notification", &DailyTaskController::notification); }

NR_COMPONENT(DailyTaskView) {
    type.Field("viewCampaign", &DailyTaskView::viewCampaign)
        .Field("viewBoss", &DailyTaskView::viewBoss)
        .Field("viewEndless", &DailyTaskView::viewEndless)
        .Field("viewPVP", &DailyTaskView::viewPVP)
        .Field("viewAllCollection", &DailyTaskView::viewAllCollection)
        .Field("btn1000", &DailyTaskView::btn1000)
        .Field("btn2000", &DailyTaskView::btn2000)
        .Field("btn3000", &DailyTaskView::btn3000)
        .Field("btn4000", &DailyTaskView::btn4000)
        .Field("txtClaim1", &DailyTaskView::txtClaim1)
        .Field("txtClaim2", &DailyTaskView::txtClaim2)
        .Field("txtClaim3", &DailyTaskView::txtClaim3)
        .Field("txtClaim4", &DailyTaskView::txtClaim4)
        .Field("sprEnable", &DailyTaskView::sprEnable)
        .Field("sprDisable", &DailyTaskView::sprDisable)
        .Field("listVip", &DailyTaskView::listVip);
}

namespace {

// Campaign, endless, boss, PvP: the order of Mode, SumOf and UpdateData's arguments. Changing one
// alone would store a mode's gold under another's key.
const char* const SUM_KEYS[4] = {"DTCampaign", "DTEndless", "DTBoss", "DTPVP"};
constexpr int VIP_DOUBLE = 10;

int* SumOf(int mode) {
    static int* const sums[4] = {&DailyTaskManager::goldCampaign, &DailyTaskManager::goldEndless, &DailyTaskManager::goldBoss,
                                 &DailyTaskManager::goldPVP};
    return mode >= 0 && mode < 4 ? sums[mode] : nullptr;
}

} // namespace

// Steps out of range are clamped, so 0 gives the first and 9 the fourth, and the reference is
// valid for any argument. The fourth is the one that also pays a crystal.
const DailyTaskManager::Step& DailyTaskManager::StepOf(int step) {
    static const Step steps[STEPS] = {{1000, "ClickOne", 500, 0}, {2000, "ClickTwo", 1000, 0}, {3000, "ClickThree", 2000, 0},
                                      {4000, "ClickFour", 3000, 1}};
    return steps[std::clamp(step, 1, STEPS) - 1];
}

void DailyTaskManager::UpdateData(int gCampaign, int gEndless, int gBoss, int gPVP) {
    // A report after midnight belongs to the new day.
    StartCheck();
    const int add[4] = {gCampaign, gEndless, gBoss, gPVP};
    for (int mode = 0; mode < 4; ++mode) {
        int& sum = *SumOf(mode);
        // Gold beyond the cap is dropped: 950 plus 100 gives 1000. The lower bound stops a
        // negative report from taking the sum below 0.
        sum = std::clamp(sum + add[mode], 0, CAP);
        // Stored at once, because the next StartCheck reloads the sums from Prefs and would lose
        // an unsaved addition.
        Prefs::SetInt(SUM_KEYS[mode], sum);
    }
}

int DailyTaskManager::GetAllGoldMake() { return goldCampaign + goldEndless + goldBoss + goldPVP; }

// True while more full thousands are earned than claims made. With 2300 earned and one claim, 1300
// >= 1000 holds; after the second claim 1300 >= 2000 fails. It reads memory alone, so StartCheck
// has to come first.
bool DailyTaskManager::GetNotifiCation() { return GetAllGoldMake() - CAP >= coutMake * CAP; }

int DailyTaskManager::Total(int mode) {
    const int* sum = SumOf(mode);
    return sum ? *sum : 0;
}

void DailyTaskManager::StartCheck() {
    DateTime now = DateTime::Now();
    int year = now.Year(), day = now.DayOfYear();
    int savedYear = Prefs::GetInt("Year", 0);
    if (savedYear > year) {
        // A device clock set back past the new year: the stored day stands.
        UpdateValue();
        return;
    }
    // The year is tested first because the day of the year starts over: going from day 365 to day
    // 1 would not look later by the day alone. Within one year an earlier day keeps the current
    // sums.
    if (savedYear < year || Prefs::GetInt("Day", 0) < day) {
        StartNew();
        // The day is stored here, where the tasks read it, so the next day starts them afresh.
        Prefs::SetInt("Day", day);
        Prefs::SetInt("Year", year);
        return;
    }
    UpdateValue();
}

void DailyTaskManager::StartNew() {
    for (int mode = 0; mode < 4; ++mode) {
        *SumOf(mode) = 0;
        Prefs::SetInt(SUM_KEYS[mode], 0);
    }
    coutMake = 0;
    // Claim keys and claim count are cleared together; a count left over would hide the badge
    // although steps are open again.
    for (int step = 1; step <= STEPS; ++step) Prefs::SetInt(StepOf(step).claimKey, 0);
    Prefs::SetInt("CoutMake", 0);
}

void DailyTaskManager::UpdateValue() {
    // The clamp keeps a stored value outside 0..1000 from unlocking claims or overfilling a bar.
    for (int mode = 0; mode < 4; ++mode) *SumOf(mode) = std::clamp(Prefs::GetInt(SUM_KEYS[mode], 0), 0, CAP);
    coutMake = Prefs::GetInt("CoutMake", 0);
}

void DailyTaskController::Start() {
    // Loads or resets the sums first, or the badge would be judged on values not yet read.
    DailyTaskManager::StartCheck();
    if (SceneObject* badge = notification.Get()) badge->SetActive(DailyTaskManager::GetNotifiCation());
}

Button* DailyTaskView::ButtonOf(int step) const {
    const Ref<Button>* buttons[4] = {&btn1000, &btn2000, &btn3000, &btn4000};
    return step >= 1 && step <= 4 ? buttons[step - 1]->Get() : nullptr;
}

Text* DailyTaskView::CaptionOf(int step) const {
    const Ref<Text>* captions[4] = {&txtClaim1, &txtClaim2, &txtClaim3, &txtClaim4};
    return step >= 1 && step <= 4 ? captions[step - 1]->Get() : nullptr;
}

// Returns a reference and so cannot answer "none" as ButtonOf does; a step out of range is clamped
// instead.
bool& DailyTaskView::ClickedOf(int step) {
    bool* clicks[4] = {&click1, &click2, &click3, &click4};
    return *clicks[std::clamp(step, 1, 4) - 1];
}

void DailyTaskView::Start() {
    DailyTaskManager::StartCheck();
    SoundManager::Instance()->PlayMusic(GAMESTATE::MUSIC_MENU2, true);
    auto fill = [](const Ref<Image>& bar, float value) {
        if (Image* i = bar.Get()) i->SetFillAmount(value);
    };
    // A mode's bar is full at its cap, so 250 gold fills a quarter; the total's bar is full at
    // four caps.
    fill(viewCampaign, DailyTaskManager::goldCampaign / 1000.0f);
    fill(viewEndless, DailyTaskManager::goldEndless / 1000.0f);
    fill(viewBoss, DailyTaskManager::goldBoss / 1000.0f);
    fill(viewPVP, DailyTaskManager::goldPVP / 1000.0f);
    fill(viewAllCollection, DailyTaskManager::GetAllGoldMake() / 4000.0f);
    if (ItemManager::vip >= VIP_DOUBLE)
        for (const auto& o : listVip)
            if (SceneObject* obj = o.Get()) obj->SetActive(true);
    // Gives each caption its default text; the loop below then changes those of claimed steps.
    for (int step = 1; step <= DailyTaskManager::STEPS; ++step)
        if (Text* t = CaptionOf(step)) t->SetText(Localized("btn_claim"));
    int total = DailyTaskManager::GetAllGoldMake();
    // Required totals rise with the step, so the loop can stop at the first one not reached: 2300
    // prepares steps 1 and 2. Later buttons get no listener here, and the total is taken once, as
    // the panel starts.
    for (int step = 1; step <= DailyTaskManager::STEPS && total >= DailyTaskManager::StepOf(step).total; ++step) {
        Button* button = ButtonOf(step);
        Image* face = button ? button->object()->GetComponent<Image>() : nullptr;
        if (Prefs::GetInt(DailyTaskManager::StepOf(step).claimKey, 0) == 1) {
            if (face) face->sprite = sprDisable;
            if (Text* t = CaptionOf(step)) t->SetText(Localized("btn_done"));
            continue;
        }
        if (face) face->sprite = sprEnable;
        // The step is captured by value, so each button keeps its own number after the loop moves
        // on.
        if (button) button->onClick.AddListener([this, step] { Claim(step); }, this);
    }
}

void DailyTaskView::Claim(int step) {
    bool& clicked = ClickedOf(step);
    const DailyTaskManager::Step& s = DailyTaskManager::StepOf(step);
    // Once per panel and once per day: the stored claim is checked too, so a restart never pays twice.
    if (clicked || Prefs::GetInt(s.claimKey, 0) == 1) return;
    clicked = true;
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK_GETCOINDAILY, false);
    // Marked before anything is paid, so a second call arriving during the payment returns at the
    // test above.
    Prefs::SetInt(s.claimKey, 1);
    // Kept in step with the claim keys, since GetNotifiCation compares this count, and not the
    // keys, with the total.
    ++DailyTaskManager::coutMake;
    Prefs::SetInt("CoutMake", DailyTaskManager::coutMake);
    if (Text* t = CaptionOf(step)) t->SetText(Localized("btn_done"));
    if (Button* b = ButtonOf(step))
        if (Image* face = b->object()->GetComponent<Image>()) face->sprite = sprDisable;
    // From VIP 10 the payment is made twice instead of with a doubled amount: step 4 gives 2 *
    // 3000 gold and 2 crystals, in separate wallet calls.
    int times = ItemManager::vip >= VIP_DOUBLE ? 2 : 1;
    for (int i = 0; i < times; ++i) {
        GoldInapp::UpdateGold(s.gold, CollectGold::DailyQuest);
        if (s.crystal > 0) GoldInapp::UpdateCrystal(s.crystal, CollectCrystal::DailyQuest);
    }
}
