/*
 * Decides whether a player may enter a versus room for a given stake, and tells the player why
 * not. Current gathers the player's state into Facts, one of the two checks turns Facts and stake
 * into a Verdict, and Explain shows that Verdict. The checks read nothing but their arguments and
 * constants, so the Facts should be taken fresh before each check. The order of tests inside a
 * check decides which reason a player with several shortfalls sees.
 */
#include "online/PvPEntry.h"

#include "core/DialogConfirm.h"
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "economy/DialogInapp.h"
#include "hangar/CombatPowerManager.h"
#include "online/RoomManager.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <iterator>

namespace Log = engine::Log;

namespace PvPEntry {
namespace {

using Step = Verdict::Step;

template <size_t N> bool In(const int (&list)[N], int amount) { return std::find(std::begin(list), std::end(list), amount) != std::end(list); }

Verdict Only(Step step, std::string key = "", int argument = Verdict::NO_ARGUMENT) {
    Verdict v;
    v.step = step;
    v.messageKey = std::move(key);
    v.argument = argument;
    return v;
}

Verdict Say(std::string key, int argument = Verdict::NO_ARGUMENT) { return Only(Step::Message, std::move(key), argument); }

// The shop tab travels with the verdict, so Explain needn't know the currency: 3 for crystals, 0
// for gold.
Verdict Short(BetType type) {
    bool crystal = type == BetType::Crystal;
    Verdict v = Only(Step::NotEnough, crystal ? "msg_not_enough_crystal" : "msg_not_enough_gold");
    v.shopTab = crystal ? 3 : 0;
    return v;
}

// Holding exactly the stake is enough.
bool Affords(const Facts& f, int amount, BetType type) { return (type == BetType::Crystal ? f.crystals : f.gold) >= amount; }

// A stake no list contains is logged and not shown to the player, since Explain stays silent on
// Refused.
Verdict Refuse(int maxPlayer, int amount, BetType type) {
    Log::Error("no {}-player room stakes {} {}; the entry is refused", maxPlayer, amount, ToString(type));
    return Only(Step::Refused);
}

} // namespace

Facts Current() {
    Facts f;
    f.level = engine::Prefs::GetInt("Level", 0);
    f.connected = engine::Device::IsInternetReachable();
    f.gold = GoldInapp::gold;
    f.crystals = GoldInapp::crystal;
    // Calculated anew at each call instead of taken from a stored value.
    f.combatPower = CombatPowerManager().CalculateTotalCP();
    f.playedOneVsOne = engine::Prefs::GetInt("PvP1Played", 0) == 1;
    return f;
}

// Any player count other than 2 or 4 offers nothing, whatever the stake.
bool IsOffered(int maxPlayer, int amount, BetType type) {
    if (maxPlayer == 2) return type == BetType::Gold ? In(ONE_VS_ONE_GOLD, amount) : In(ONE_VS_ONE_CRYSTAL, amount);
    if (maxPlayer == 4) return type == BetType::Gold ? amount == ONE_VS_THREE_GOLD : In(ONE_VS_THREE_CRYSTAL, amount);
    return false;
}

Verdict CheckOneVsOne(const Facts& f, int amount, BetType type) {
    if (!IsOffered(2, amount, type)) return Refuse(2, amount, type);
    // The campaign comes before the network here.
    if (f.level < ONE_VS_ONE_LEVEL) return Say("msg_pass_x_lv_campaign_first", ONE_VS_ONE_LEVEL - 1);
    if (!f.connected) return Only(Step::NoConnection);
    if (!Affords(f, amount, type)) return Short(type);
    Verdict v;
    // Tested after the wallet, so a player short of both crystals and combat power is sent to the
    // shop first. Only this stake turns on fullSkill.
    if (type == BetType::Crystal && amount == SUPER_LEAGUE_CRYSTAL) {
        if (f.combatPower < SUPER_LEAGUE_CP) return Say("txt_cp_at_least_x", SUPER_LEAGUE_CP);
        v.fullSkill = true;
    }
    return v;
}

// The two currencies test in different orders. Gold asks for a played one-against-one match and
// combat power before the wallet; crystals ask for the wallet first and never for the earlier
// match.
Verdict CheckOneVsThree(const Facts& f, int amount, BetType type) {
    if (!IsOffered(4, amount, type)) return Refuse(4, amount, type);
    if (!f.connected) return Only(Step::NoConnection);
    if (f.level < ONE_VS_THREE_LEVEL) return Say("msg_pass_x_lv_campaign_first", ONE_VS_THREE_LEVEL - 1);
    Verdict v;
    if (type == BetType::Gold) {
        if (!f.playedOneVsOne) return Say("text_noti_play_pvp1_first");
        if (f.combatPower < ONE_VS_THREE_CP) return Say("txt_cp_at_least_x", ONE_VS_THREE_CP);
        if (!Affords(f, amount, type)) return Short(type);
        return v;
    }
    if (!Affords(f, amount, type)) return Short(type);
    // This stake has its own combat power limit and returns here, so the general limit below
    // applies to the other crystal stakes.
    if (amount == SUPER_LEAGUE_CRYSTAL) {
        if (f.combatPower < SUPER_LEAGUE_CP) return Say("txt_cp_at_least_x", SUPER_LEAGUE_CP);
        v.fullSkill = true;
        return v;
    }
    if (f.combatPower < ONE_VS_THREE_CP) return Say("txt_cp_at_least_x", ONE_VS_THREE_CP);
    return v;
}

// hideFirst is used for NotEnough alone, and must then hold a function, as calling an empty
// std::function throws. It receives the step that opens the dialog and has to run it, or the
// player sees nothing.
void Explain(const Verdict& verdict, const std::function<void(std::function<void()>)>& hideFirst) {
    auto show = [](const std::string& text, std::function<void()> yes) {
        if (DialogConfirm* d = DialogConfirm::Instance()) d->Show(text, std::move(yes), nullptr, "");
    };
    switch (verdict.step) {
    case Step::Enter:
    case Step::Refused: return;
    case Step::NoConnection: RoomManager::CheckConnection(); return;
    case Step::Message:
        show(verdict.argument == Verdict::NO_ARGUMENT ? Localized(verdict.messageKey) : Localized(verdict.messageKey, verdict.argument), nullptr);
        return;
    case Step::NotEnough: {
        // Text and tab are copied because hideFirst may run the step later, when the verdict
        // behind the reference no longer exists.
        std::string text = Localized(verdict.messageKey);
        int tab = verdict.shopTab;
        hideFirst([show, text, tab] { show(text, [tab] { DialogInapp::Show(tab, true); }); });
        return;
    }
    }
}

void BindClick(const engine::Ref<engine::Button>& button, engine::Component* owner, std::function<void()> action) {
    engine::Button* b = button.Get();
    if (!b) return;
    // Makes binding repeatable: a second call replaces the action instead of firing both. It also
    // removes listeners others added to the button, so add those afterwards.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(
        [action = std::move(action)] {
            SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK);
            action();
        },
        owner);
}

} // namespace PvPEntry
