/*
 * Lets the player pick a stake for a one-against-one match and takes them into it, either as a
 * quick match or as a room for a friend. Show chooses the stakes by combat power and binds each to
 * its amount; both currencies end in Take, which checks the entry, prepares the match state and
 * its filters, builds the config and enters once the popup is told to hide. The last methods are
 * separate from this path: they show messages, with a link if its host is allowed, and a combat
 * power recommendation.
 */
#include "online/UIQuickPlay1vs1.h"

#include "battle/GameManager.h"
#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "core/GameSettings.h"
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "online/PvPEntry.h"
#include "online/RoomManager.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(UIQuickPlay1vs1) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("groupPositions", &UIQuickPlay1vs1::groupPositions)
        .Field("group1Buttons", &UIQuickPlay1vs1::group1Buttons)
        .Field("group2Buttons", &UIQuickPlay1vs1::group2Buttons)
        .Field("groupButton", &UIQuickPlay1vs1::groupButton)
        .Field("groupHelp", &UIQuickPlay1vs1::groupHelp)
        .Field("btnHelpOK", &UIQuickPlay1vs1::btnHelpOK)
        .Field("btnClose", &UIQuickPlay1vs1::btnClose)
        .Field("btnGold20k", &UIQuickPlay1vs1::btnGold20k)
        .Field("btnGold1000", &UIQuickPlay1vs1::btnGold1000)
        .Field("btnGold3000", &UIQuickPlay1vs1::btnGold3000)
        .Field("btnGold5000", &UIQuickPlay1vs1::btnGold5000)
        .Field("btnCrystal4", &UIQuickPlay1vs1::btnCrystal4)
        .Field("btnCrystal7", &UIQuickPlay1vs1::btnCrystal7)
        .Field("btnHelp", &UIQuickPlay1vs1::btnHelp)
        .Field("txtTittle", &UIQuickPlay1vs1::txtTittle);
}

namespace {
using PvPEntry::BindClick;

void SetActive(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* s = o.Get()) s->SetActive(on);
}
} // namespace

// Only the buttons whose action never changes are bound here. The stake buttons depend on
// isCreate, which is known first in Show.
void UIQuickPlay1vs1::OnCreate() {
    SingletonPopup::OnCreate();
    BindClick(btnClose, this, [this] { ClickClose(); });
    BindClick(btnHelp, this, [this] { ClickHelpPvPCrazy(); });
    BindClick(btnHelpOK, this, [this] { OnClickHelpOK(); });
}

void UIQuickPlay1vs1::Show(bool isCreate) {
    // Stronger players get the second set of stakes, in the same places.
    bool strong = PvPEntry::Current().combatPower >= PvPEntry::STRONG_PLAYER_CP;
    // Both sets are hidden first, because the player's power is read anew at each Show and the
    // other set may have been visible last time.
    for (const auto* group : {&group1Buttons, &group2Buttons})
        for (const Ref<Button>& b : *group)
            if (Button* button = b.Get()) button->object()->SetActive(false);
    const auto& shown = strong ? group2Buttons : group1Buttons;
    for (size_t i = 0; i < shown.size(); ++i) {
        Button* button = shown[i].Get();
        if (!button) continue;
        // Button i takes position i; a button beyond the list of positions keeps its own place.
        if (i < groupPositions.size())
            if (auto* rect = button->GetComponent<RectTransform>()) rect->anchoredPosition = groupPositions[i];
        button->object()->SetActive(true);
    }
    // The stakes of both sets are bound, visible or not, and each handler keeps the isCreate of
    // this Show.
    BindClick(btnGold1000, this, [this, isCreate] { ClickGoldQuickPlay(1000, isCreate); });
    BindClick(btnGold3000, this, [this, isCreate] { ClickGoldQuickPlay(3000, isCreate); });
    BindClick(btnGold5000, this, [this, isCreate] { ClickGoldQuickPlay(10000, isCreate); });
    BindClick(btnGold20k, this, [this, isCreate] { ClickGoldQuickPlay(20000, isCreate); });
    BindClick(btnCrystal4, this, [this, isCreate] { ClickOnlineCrystal(4, isCreate); });
    BindClick(btnCrystal7, this, [this, isCreate] { ClickOnlineCrystal(PVP_CRAZY_CRYSTAL, isCreate); });
    if (Text* t = txtTittle.Get()) t->SetText(Localized(isCreate ? "btn_create_room" : "btn_quick_play"));
    // Used as a reset: if the popup was closed with the help page open, it comes back with the
    // stakes.
    OnClickHelpOK();
    BasePopup::Show(nullptr, true, nullptr);
}

void UIQuickPlay1vs1::ClickClose() { Hide(); }

void UIQuickPlay1vs1::ClickHelpPvPCrazy() {
    SetActive(groupHelp, true);
    SetActive(groupButton, false);
}

void UIQuickPlay1vs1::OnClickHelpOK() {
    SetActive(groupHelp, false);
    SetActive(groupButton, true);
}

void UIQuickPlay1vs1::ClickGoldQuickPlay(int gold, bool isCreate) { Take(gold, BetType::Gold, isCreate); }

void UIQuickPlay1vs1::ClickOnlineCrystal(int crystal, bool isCreate) { Take(crystal, BetType::Crystal, isCreate); }

// Nothing is changed before the verdict allows entry, so a refused stake leaves the preferences
// and match state as they were.
void UIQuickPlay1vs1::Take(int amount, BetType type, bool isCreate) {
    PvPEntry::Verdict v = PvPEntry::CheckOneVsOne(PvPEntry::Current(), amount, type);
    if (v.step != PvPEntry::Verdict::Step::Enter) {
        // Explain receives a way to close this popup and carry on with a follow-up step, so it
        // needs no knowledge of the popup itself.
        PvPEntry::Explain(v, [this](std::function<void()> then) { Hide(std::move(then)); });
        return;
    }
    Prefs::SetInt("PvP1Played", 1);
    std::vector<int> filters = StartMatch(amount, v.fullSkill);
    // A room for a friend carries its code; a quick match is found by its filters.
    std::string code = isCreate ? std::to_string(RoomCodeFactory::CoinToRoomCode(amount)) : "";
    // The 2 is the number of players. The filters go into the config for both kinds of match; only
    // a friend's room adds a code, derived from the stake.
    PvPGameConfig config = CreateGameConfig(2, amount, type, filters, code);
    if (AnalysticManager* a = AnalysticManager::Existing()) a->PlayMode(ModePlay::PvP2);
    // The config is captured by value, since Take's locals may be gone by the time the callback
    // runs.
    Hide([config] { RoomManager::Enter(config); });
}

// Returns the room filters and also sets static match state, so it must run before the room is
// entered.
std::vector<int> UIQuickPlay1vs1::StartMatch(int amount, bool fullSkill) {
    if (fullSkill) {
        ItemManager::isPvpFullSkill = true;
        ItemManager::DisableSkinSuperLeague();
    }
    GameManager::difficultLevelCampaign = 0;
    // A full skill match uses one fixed filter for everybody; other matches use the player's
    // combat power range.
    if (fullSkill) return {PvPConst::SUPER_LEAGUE_ROOM_CODE};
    return PlayPVP(amount, static_cast<int>(RoomManager::CalcCPRange()));
}

PvPGameConfig UIQuickPlay1vs1::CreateGameConfig(int maxPlayer, int bet, BetType betType, std::vector<int> roomFilters, std::string pasword) {
    PvPGameConfig c;
    c.maxPlayer = maxPlayer;
    c.bet = bet;
    c.betType = betType;
    c.roomFilters = std::move(roomFilters);
    // Points at the first filter; StartMatch returns a list of exactly one.
    c.roomFilterIndex = 0;
    c.password = std::move(pasword);
    return c;
}

// The stake has no influence on the filter; only the range is wrapped into a list.
std::vector<int> UIQuickPlay1vs1::PlayPVP(int, int roomFilter) { return {roomFilter}; }

// Compares the text between the scheme and the first slash, question mark or hash with the
// configured host. With no host configured, no link passes. The comparison is exact, so a
// different letter case or an added port is refused.
bool UIQuickPlay1vs1::IsAllowedLink(const std::string& actionLink) {
    std::string host = GameSettings::Get(LINK_HOST_SETTING);
    const std::string scheme = "https://";
    if (host.empty() || !actionLink.starts_with(scheme)) return false;
    std::string rest = actionLink.substr(scheme.size());
    // Without a path, query or fragment this is npos, and substr then takes the whole rest as the
    // host.
    size_t end = rest.find_first_of("/?#");
    std::string linkHost = rest.substr(0, end);
    // No user part, no port trick: the host exactly as configured.
    return linkHost == host;
}

void UIQuickPlay1vs1::HandlerMessage(const std::string& msg, const std::string& actionLink) {
    // Without a text nothing is shown, even if a link came along.
    if (msg.empty()) return;
    DialogConfirm* d = DialogConfirm::Instance();
    if (!d) return;
    if (actionLink.empty()) {
        d->Show(msg, nullptr, nullptr, "");
        return;
    }
    if (!IsAllowedLink(actionLink)) {
        Log::Error("a message's link is not an https page of the game's host; it is not offered");
        // The message is still worth showing, so only the action is dropped.
        d->Show(msg, nullptr, nullptr, "");
        return;
    }
    d->Show(msg, [actionLink] { Device::OpenURL(actionLink); }, nullptr, "");
}

void UIQuickPlay1vs1::ShowRecommendCP(std::function<void()> yesCallback, int recommendedCP) {
    // If there is no dialog, yesCallback is dropped without being run.
    if (DialogConfirm* d = DialogConfirm::Instance()) d->Show(Localized("msg_recommend_cp", recommendedCP), std::move(yesCallback), nullptr, "");
}
