/*
 * Keeps the gold and crystal balances in preferences with a static copy of each, and drives the
 * top bar that shows them. An add or spend takes one path: NewBalance works out or refuses the
 * result, Store writes it, and the analytics manager then gets the reason. CheckGold and
 * CheckCrystal look at the static copies, so these must be loaded first, which enabling a bar
 * without notUpdate does. The bar also opens the shop and plays its Up and Down animations as the
 * battle state changes.
 */
#include "state/GoldInapp.h"

#include "state/GAMESTATE.h"
#include "state/GameContext.h"
#include "state/ItemManager.h"

#include "battle/GameManager.h"
#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "economy/DailyQuestManager.h"
#include "economy/DialogInapp.h"
#include "screens/frontend/HomeController.h"
#include "screens/ingame/UIGameplay.h"

#include "engine/Device.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(GoldInapp) {
    type.Field("btnCheat", &GoldInapp::btnCheat)
        .Field("clickCount", &GoldInapp::clickCount)
        .Field("txtGold", &GoldInapp::txtGold)
        .Field("txtCrystal", &GoldInapp::txtCrystal)
        .Field("inGame", &GoldInapp::inGame)
        .Field("notUpdate", &GoldInapp::notUpdate)
        .Field("btnCrystal", &GoldInapp::btnCrystal)
        .Field("btnGold", &GoldInapp::btnGold)
        .Field("anim", &GoldInapp::anim)
        .Field("strAnimUp", &GoldInapp::strAnimUp)
        .Field("strAnimUpIphoneX", &GoldInapp::strAnimUpIphoneX)
        .Field("strAnimDown", &GoldInapp::strAnimDown)
        .Field("strAnimDownIphoneX", &GoldInapp::strAnimDownIphoneX)
        .Field("idShowGold", &GoldInapp::idShowGold)
        .Field("idShowCrystal", &GoldInapp::idShowCrystal)
        .Field("rectTrans", &GoldInapp::rectTrans)
        .Method("ClickGold", &GoldInapp::ClickGold)
        .Method("ClickCrystal", &GoldInapp::ClickCrystal)
        .Method("ReceiveGoldLogin", &GoldInapp::ReceiveGoldLogin);
#ifdef NR_DEVELOPMENT
    type.Method("CheatClick", &GoldInapp::CheatClick);
#endif
}

namespace {

constexpr const char* KeyOf(bool isGold) { return isGold ? "Gold" : "TotalCrystal"; }

// The in-level display of the weekly-quest item, when the play scene has one.
SceneObject* QuestDisplay() {
    UIGameplay* ui = UIGameplay::instance();
    return ui ? ui->uiQuest.Get() : nullptr;
}

// Turns a spend into a positive amount. The negation runs in 64 bits because INT32_MIN has no
// 32-bit opposite: -50 gives 50, and -2147483648 gives 2147483647.
int32_t Magnitude(int32_t up) { return static_cast<int32_t>(std::min<int64_t>(-static_cast<int64_t>(up), INT32_MAX)); }

} // namespace

GoldInapp* GoldInapp::Bar() {
    GoldInapp* bar = _instance.Get();
    // The remembered bar serves only while its object is active; otherwise a search replaces it.
    // The search may find none, so callers test the result for null.
    if (!bar || !bar->object()->activeInHierarchy()) {
        bar = FindComponent<GoldInapp>();
        _instance = bar;
    }
    return bar;
}

// ---------------------------------------------------------------- balances

std::optional<int32_t> GoldInapp::NewBalance(Balance which, int32_t up) {
    const char* key = KeyOf(which == Balance::Gold);
    int64_t stored = Prefs::GetInt(key, 0);
    // Formed in 64 bits so that it cannot wrap: 2147483000 + 1000 gives 2147484000, which is cut
    // to 2147483647 below.
    int64_t sum = stored + up;
    // Only a spend can be refused. With 100 held, -150 gives -50 and is turned down, while -100
    // gives 0 and passes.
    if (up < 0 && sum < 0) {
        Log::Warn("a spend of {} {} was refused: the balance is {}", -static_cast<int64_t>(up),
                  which == Balance::Gold ? "gold" : "crystals", stored);
        return std::nullopt;
    }
    if (sum < 0) sum = 0; // a damaged negative balance
    if (sum > INT32_MAX) {
        Log::Warn("the {} balance would pass {}; it stops there", which == Balance::Gold ? "gold" : "crystal", INT32_MAX);
        sum = INT32_MAX;
    }
    return static_cast<int32_t>(sum);
}

// Writes the preference and the static copy together, so the check methods agree with what is
// stored. It tests nothing itself: the value must come from NewBalance.
void GoldInapp::Store(Balance which, int32_t value, bool refreshLabel) {
    bool isGold = which == Balance::Gold;
    Prefs::SetInt(KeyOf(isGold), value);
    (isGold ? gold : crystal) = value;
    // Leaving here also spares the scene search that Bar() may need.
    if (!refreshLabel) return;
    if (GoldInapp* bar = Bar()) bar->SetLabel(which);
}

void GoldInapp::SetLabel(Balance which) {
    bool isGold = which == Balance::Gold;
    Ref<Text>& label = isGold ? txtGold : txtCrystal;
    if (label) label->SetText(FormatNumber(isGold ? gold : crystal, 0));
}

// Compares with the static copy. Gold written straight to the preference counts here only after
// UpdateTxtGold has reloaded it.
bool GoldInapp::CheckGold(int32_t coutCheck) { return gold >= coutCheck; }

bool GoldInapp::CheckCrystal(int32_t coutCheck) {
    Log::Debug("crystals held: {}", crystal);
    return crystal >= coutCheck;
}

// The type of the reason picks the overload. With a collect reason the amount is reported with its
// sign, and no daily quest is advanced.
bool GoldInapp::UpdateGold(int32_t up, CollectGold collectGold) {
    auto balance = NewBalance(Balance::Gold, up);
    if (!balance) return false;
    Store(Balance::Gold, *balance, true);
    AnalysticManager::Instance()->CollectGold(collectGold, up);
    return true;
}

bool GoldInapp::UpdateGold(int32_t up, SpendGold spendGold) {
    auto balance = NewBalance(Balance::Gold, up);
    if (!balance) return false;
    // Reached only when the balance covers the spend, so a refused one never counts toward the
    // quest. An up of -300 counts as 300.
    if (up < 0) DailyQuestManager::UpdateData(Magnitude(up), TypeDailyQuest::ENDLESS, 18);
    Store(Balance::Gold, *balance, true);
    AnalysticManager::Instance()->SpendGold(spendGold, Magnitude(up));
    return true;
}

bool GoldInapp::UpdateCrystal(int32_t up, CollectCrystal collectCrystal) {
    auto balance = NewBalance(Balance::Crystal, up);
    if (!balance) return false;
    Store(Balance::Crystal, *balance, true);
    AnalysticManager::Instance()->CollectCrystal(collectCrystal, up);
    return true;
}

bool GoldInapp::UpdateCrystal(int32_t up, SpendCrystal spendCrystal) {
    auto balance = NewBalance(Balance::Crystal, up);
    if (!balance) return false;
    // The same order as for gold; the quest number is 17 here and 18 there.
    if (up < 0) DailyQuestManager::UpdateData(Magnitude(up), TypeDailyQuest::ENDLESS, 17);
    Store(Balance::Crystal, *balance, true);
    AnalysticManager::Instance()->SpendCrystal(spendCrystal, Magnitude(up));
    return true;
}

bool GoldInapp::ShowGoldUp(int32_t up) {
    auto balance = NewBalance(Balance::Gold, up);
    if (!balance) return false;
    // The static copy is already new, so the next label refresh shows the picked-up gold too.
    Store(Balance::Gold, *balance, false);
    return true;
}

void GoldInapp::UpdateTxtGold(bool, int32_t) {
    gold = Prefs::GetInt("Gold", 0);
    if (GoldInapp* bar = Bar()) bar->SetLabel(Balance::Gold);
}

void GoldInapp::ActiveSpriteSale() {
    // Outside a best sale the x2 marks keep their values; during one, x2Crystal and x2Inapp1 to
    // x2Inapp6 go to 0.
    if (!GAMESTATE::isBestSale) return;
    Prefs::SetInt("x2Crystal", 0);
    for (int n = 1; n <= 6; ++n) Prefs::SetInt("x2Inapp" + std::to_string(n), 0);
}

void GoldInapp::ReceiveGoldLogin() {
    if (Prefs::GetInt("FirstLoginFB", 0) == 0) {
        // Set before the grant, so the 1000 gold is paid once per save. The dialog below does not
        // depend on this mark and can show again on a later call.
        Prefs::SetInt("FirstLoginFB", 1);
        UpdateGold(1000, CollectGold::LoginFB);
    }
    if (ItemManager::isLoginFBInvite) {
        std::string text = Localization::LocalizationManager::Instance()->GetLocalizedValue("msg_get_gold_in_game");
        // Ok alone: no action, no title.
        DialogConfirm::Instance()->Show(FormatString(text, {"1000"}), nullptr, nullptr, "");
    }
}

#ifdef NR_DEVELOPMENT
void GoldInapp::CheatClick(int32_t count) {
    clickCount += count;
    // With the default start of 1, single presses count 2, 3, 4, 5, so the first grant comes on
    // the fourth press and the next ones five presses apart.
    if (clickCount % 5 != 0) return;
    UpdateGold(1000, CollectGold::IAP);
    UpdateCrystal(1000, CollectCrystal::IAP);
}
#endif

// ---------------------------------------------------------------- the bar

void GoldInapp::Start() {
    // Only the iPhone X layout is shifted, 60 units down in local position; a bar without
    // rectTrans stays where it is.
    if (!ItemManager::isIphoneX || !rectTrans) return;
    Transform* t = rectTrans->transform();
    Vec3 p = t->localPosition();
    Log::Info("top bar at {}, {}", p.x, p.y);
    p.y -= 60;
    t->SetLocalPosition(p);
    Log::Info("top bar moved to {}, {}", p.x, p.y);
}

void GoldInapp::OnEnable() {
    if (!notUpdate) {
        UpdateTxtGold(false, 0);
        // A change of 0 reads the stored crystals into the static copy and refreshes the label. It
        // also sends a collect report with the amount 0.
        UpdateCrystal(0, CollectCrystal::Achievement);
        // The calls above refresh the bar that Bar() returns. When that is another one, this bar
        // has to set its own labels.
        if (Bar() != this) {
            SetLabel(Balance::Gold);
            SetLabel(Balance::Crystal);
        }
    }
    // Bound on every enable, so each binding replaces this bar's last one.
    auto bind = [this](Ref<Button>& button, std::function<void()> onClick) {
        if (!button) return;
        button->onClick.RemoveListeners(this);
        button->onClick.AddListener(std::move(onClick), this);
    };
    bind(btnGold, [this] { ClickGold(); });
    bind(btnCrystal, [this] { ClickCrystal(); });
#ifdef NR_DEVELOPMENT
    bind(btnCheat, [this] { CheatClick(1); });
#endif
    if (inGame && anim) anim->SetEnabled(true);
    if (btnGold) ActiveSpriteSale();
#ifdef NR_DEVELOPMENT
    if (btnCheat && Device::IsDevelopmentBuild()) btnCheat->object()->SetActive(true);
#endif
}

void GoldInapp::OnDisable() {
    for (Ref<Button>* button : {&btnGold, &btnCrystal, &btnCheat})
        if (*button) (*button)->onClick.RemoveListeners(this);
}

void GoldInapp::OpenShop(int32_t tab) {
    // The home controller is asked only while isSpinChest is set; a running spin or chest opening
    // then swallows the click.
    if (ItemManager::isSpinChest) {
        HomeController* home = HomeController::Instance();
        if (home->isSpinning || home->isOpenChest) return;
    }
    if (ItemManager::isShowDailyGift) return;
    if (ItemManager::isHome) HomeController::Instance()->CheckShowAvatar(false);
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK);
    DialogInapp::Show(tab, true);
}

// The tab comes from a registered field, by default 0 for gold and 3 for crystals.
void GoldInapp::ClickGold() { OpenShop(idShowGold); }
void GoldInapp::ClickCrystal() { OpenShop(idShowCrystal); }

void GoldInapp::PlayAnim(const std::string& state) {
    // Recorded even when the bar has no animator.
    lastAnimState = state;
    if (anim) anim->Play(state);
}

void GoldInapp::Update() {
    using State = GameManager::State;
    if (!inGame || GameManager::levelScene == 0 || GameContext::Instance()->isTutorial) return;
    State state = GameManager::state;
    bool inView = state == State::Playing || state == State::StartGame || state == State::WaitWin;
    // move is true from a Down animation until the next Up one, so each plays once per change
    // instead of starting again on every frame.
    if (!inView && !move) {
        move = true;
        if (SceneObject* quest = QuestDisplay(); quest && quest->activeSelf()) quest->SetActive(false);
        PlayAnim(ItemManager::isIphoneX ? strAnimDownIphoneX : strAnimDown);
    } else if (state == State::Playing && move) {
        // Only Playing leads here. StartGame and WaitWin hold back the Down animation but do not
        // start the Up one.
        move = false;
        // The quest display comes back only while the quest is available and the stored level is 4
        // or more; otherwise it stays as it is.
        if (SceneObject* quest = QuestDisplay(); quest && ItemManager::isQuestAvaiable && Prefs::GetInt("Level", 0) > 3)
            quest->SetActive(true);
        PlayAnim(ItemManager::isIphoneX ? strAnimUpIphoneX : strAnimUp);
    }
}
