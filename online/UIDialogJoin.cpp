/*
 * Turns the typed text into a room code on each edit and enters that room on the join button.
 * OnValueChange alone decides whether a code will do: it parses the text with ReadCode, gets the
 * bet type and stake from RoomCodeFactory, checks the balance through GoldInapp and leaves its
 * verdict in codeRoomJoin. ClickJoin goes by that field, where 0 means there is nothing to join.
 */
#include "online/UIDialogJoin.h"

#include "battle/GameManager.h"
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "online/PvPEntry.h"
#include "online/PvPRecords.h"
#include "online/RoomManager.h"
#include "online/UIQuickPlay1vs1.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <charconv>

using namespace engine;

NR_COMPONENT(UIDialogJoin) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnClose", &UIDialogJoin::btnClose)
        .Field("btnJoin", &UIDialogJoin::btnJoin)
        .Field("inputCode", &UIDialogJoin::inputCode)
        .Field("txtNoteCode", &UIDialogJoin::txtNoteCode)
        .Method("OnValueChange", &UIDialogJoin::OnValueChange)
        .Method("ClickJoin", &UIDialogJoin::ClickJoin);
}

void UIDialogJoin::OnCreate() {
    SingletonPopup::OnCreate();
    PvPEntry::BindClick(btnClose, this, [this] { ClickClose(); });
    PvPEntry::BindClick(btnJoin, this, [this] { ClickJoin(); });
    if (InputField* in = inputCode.Get()) in->onValueChanged.AddListener([this](const std::string&) { OnValueChange(); }, this);
    if (Text* t = txtNoteCode.Get()) t->SetText("");
}

void UIDialogJoin::Show() { BasePopup::Show(nullptr, true, nullptr); }

void UIDialogJoin::ClickClose() { Hide(); }

// The limit of nine digits keeps the value at 999999999 or less, which fits an int. Parsing must
// consume the whole text, so "12a" gives none, and the sign test is needed because from_chars
// would read "-5" as a number.
std::optional<int> UIDialogJoin::ReadCode(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int code = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (error != std::errc() || end != text.data() + text.size() || text[0] == '-' || text[0] == '+') return std::nullopt;
    return code;
}

void UIDialogJoin::OnValueChange() {
    // Cleared first, so both early returns below leave 0 and a code accepted before the edit can't
    // be joined afterwards.
    codeRoomJoin = 0;
    Text* note = txtNoteCode.Get();
    if (note) note->color = Color::Red();
    std::optional<int> code = ReadCode(inputCode ? inputCode->text : "");
    // Only a six-digit code of a bet type that has a stake names a room.
    int betType = code ? RoomCodeFactory::ConvertRoomCodeToBetType(*code) : 0;
    // Unreadable text and an unknown bet type both arrive here as bet type 0, so the one test on
    // amount refuses them too.
    int amount = betType != 0 ? RoomCodeFactory::RoomCodeToCoin(*code) : 0;
    if (amount <= 0) {
        if (note) note->SetText(Localized("msg_code_room_not_valid"));
        return;
    }
    bool crystal = RoomCodeFactory::CurrencyOf(betType) == BetType::Crystal;
    bool affordable = crystal ? GoldInapp::CheckCrystal(amount) : GoldInapp::CheckGold(amount);
    if (!affordable) {
        if (note) note->SetText(Localized(crystal ? "msg_not_enough_x_crystal" : "msg_not_enough_x_gold", amount));
        return;
    }
    if (note) {
        note->color = Color::Yellow();
        note->SetText(Localized(crystal ? "msg_bet_amount_crystal" : "msg_bet_amount_gold", amount));
    }
    codeRoomJoin = *code;
}

void UIDialogJoin::ClickJoin() {
    // The note already says why a code does not do.
    if (codeRoomJoin == 0) {
        // Covers a click before any edit, and checks the balance again for a code refused earlier.
        OnValueChange();
        if (codeRoomJoin == 0) return;
    }
    if (!RoomManager::CheckConnection()) return;
    Prefs::SetInt("PvP1Played", 1);
    GameManager::difficultLevelCampaign = 0;
    int betType = RoomCodeFactory::ConvertRoomCodeToBetType(codeRoomJoin);
    PvPGameConfig config = UIQuickPlay1vs1::CreateGameConfig(2, RoomCodeFactory::RoomCodeToCoin(codeRoomJoin), RoomCodeFactory::CurrencyOf(betType), {},
                                                             std::to_string(codeRoomJoin));
    // The config is captured by value because the callback may run after this method's locals are
    // gone.
    Hide([config] { RoomManager::EnterByCode(config); });
}
