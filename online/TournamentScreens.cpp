/*
 * Drives the tournament scene: TournamentManager listens for state changes from TournamentHandler,
 * hides its panels and shows the one that fits the state. The play and reward panels take a
 * UITourInfo snapshot and fill a fixed set of row components, one per rank; the reward panel
 * builds on the play panel and adds the player's own prize and its payout. Clocks are fed by the
 * handler's static tick events, which the panels join in OnEnable and leave in OnDisable. Paying
 * the fee and claiming the prize both go through the handler, which holds the fee, the currency
 * and the claim state.
 */
#include "online/TournamentScreens.h"

#include "online/TavPvPLeaderBoard.h"
#include "online/TournamentHandler.h"

#include "core/AnalysticManager.h"
#include "core/AsynDateTime.h"
#include "core/DialogConfirm.h"
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "core/StringUtils.h"
#include "core/WaitScene.h"
#include "economy/DialogInapp.h"
#include "economy/UIRewardAll.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

using engine::Prefs;

NR_COMPONENT(BaseRankItem) {
    type.Field("nickName", &BaseRankItem::nickName)
        .Field("rank", &BaseRankItem::rank)
        .Field("background", &BaseRankItem::background)
        .Field("flagCountry", &BaseRankItem::flagCountry)
        .Field("backgroundList", &BaseRankItem::backgroundList)
        .Field("backgrounds", &BaseRankItem::backgrounds)
        .Field("topIcon", &BaseRankItem::topIcon)
        .Field("topIcons", &BaseRankItem::topIcons);
}

// Base brings in the fields registered for the common row, so only those added by this row are
// listed.
NR_COMPONENT(TourUserRankItem) {
    type.Base<BaseRankItem>()
        .Field("wave", &TourUserRankItem::wave)
        .Field("time", &TourUserRankItem::time)
        .Field("reward", &TourUserRankItem::reward)
        .Field("rewardScore", &TourUserRankItem::rewardScore)
        .Field("chess", &TourUserRankItem::chess)
        .Field("chessType", &TourUserRankItem::chessType)
        .Field("chessSprites", &TourUserRankItem::chessSprites)
        .Field("rewardUnitIcon", &TourUserRankItem::rewardUnitIcon)
        .Field("rewardIconSprites", &TourUserRankItem::rewardIconSprites);
}

namespace {

// This setter and the ones below skip a reference that resolves to nothing, so a panel lacking one
// widget still updates the others.
void SetText(const engine::Ref<engine::Text>& t, const std::string& value) {
    if (engine::Text* text = t.Get()) text->SetText(value);
}
// An index past the end of the list leaves the present sprite in place.
void SetSprite(const engine::Ref<engine::Image>& i, const std::vector<std::string>& sprites, size_t index) {
    if (engine::Image* image = i.Get(); image && index < sprites.size()) image->sprite = sprites[index];
}
void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* obj = o.Get()) obj->SetActive(shown);
}
template <typename T> void SetShownOf(const engine::Ref<T>& c, bool shown) {
    if (T* comp = c.Get()) comp->object()->SetActive(shown);
}
std::string N0(int value) { return engine::FormatNumber(value, 0); }
// Without a localization manager the key itself is shown.
std::string Translated(const std::string& key) {
    auto* loc = Localization::LocalizationManager::Instance();
    return loc ? loc->GetLocalizedValue(key) : key;
}
// Ranks 1 to 3 map to sprites 0 to 2. Anything else, including 0 and negative ranks, shares sprite
// 3.
size_t RankSprite(int rankNumber) { return rankNumber >= 1 && rankNumber <= 3 ? static_cast<size_t>(rankNumber - 1) : 3; }

} // namespace

// ------------------------------------------------------------------------------------- the rows

void BaseRankItem::SetData(const UserBase*, const RewardInfo*, int rankNumber) {
    ChangeBackground(rankNumber);
    ChangeTopIcon(rankNumber);
    SetText(rank, std::to_string(rankNumber));
    // The number is shown from rank 4 on; the first three ranks are told apart by their own icon
    // and background.
    SetShownOf(rank, rankNumber > 3);
}

void BaseRankItem::ChangeBackground(int rankNumber) {
    SetSprite(background, backgrounds, RankSprite(rankNumber));
    for (const auto& image : backgroundList) SetSprite(image, backgrounds, RankSprite(rankNumber));
}

void BaseRankItem::ChangeTopIcon(int rankNumber) {
    SetSprite(topIcon, topIcons, RankSprite(rankNumber));
    // The size is taken after the sprite has changed, so that it follows the new picture and not
    // the former one.
    if (engine::Image* icon = topIcon.Get()) icon->SetNativeSize();
}

// The copy is placed under the same parent as this row. Null comes back when nothing could be
// instantiated, so callers must check.
BaseRankItem* BaseRankItem::Clone(const std::string& name) const {
    engine::SceneObject* copy = engine::Instantiate(object(), transform()->parent());
    if (!copy) return nullptr;
    copy->SetName(name);
    return copy->GetComponent<BaseRankItem>();
}

// Accepts missing data: without a PlayerInfo the name and time are empty and the wave is 0, and
// without a prize the amounts are 0. This matters because a row can be filled for a rank beyond
// the end of the prize table.
void TourUserRankItem::SetData(const UserBase* data, const RewardInfo* prize, int rankNumber) {
    const auto* player = dynamic_cast<const PlayerInfo*>(data);
    SetText(nickName, player ? player->nickname : "");
    int chests = prize ? prize->rewardChess : 0;
    SetText(chess, fmt::format("{}X", chests));
    SetShownOf(chess, chests > 0);
    SetText(rewardScore, N0(prize ? prize->rewardScore : 0));
    SetText(reward, N0(prize ? prize->rewardGoldOrCrystal : 0));
    SetText(wave, std::to_string(player ? player->wave : 0));
    SetText(time, player ? player->maTime : "");
    TournamentHandler* h = TournamentHandler::Existing();
    // The test reads as handler present and currency gold, so sprite 1 appears for crystals and
    // also when there is no handler.
    SetSprite(rewardUnitIcon, rewardIconSprites, h && h->RewardBonusType() == BonusType::Gold ? 0 : 1);
    SetSprite(chessType, chessSprites, static_cast<size_t>(prize ? prize->chessType : RewardType::NormalChess));
    // The chest picture and its count are hidden together when the rank wins no chests.
    SetShownOf(chessType, chests > 0);
    // The common part fills in the rank number, the background and the top icon.
    BaseRankItem::SetData(data, prize, rankNumber);
}

namespace TavTournament {

NR_COMPONENT(OnGoingTournament) {
    type.Field("leagueIcon", &OnGoingTournament::leagueIcon)
        .Field("leagueSprites", &OnGoingTournament::leagueSprites)
        .Field("players", &OnGoingTournament::players)
        .Field("rewards", &OnGoingTournament::rewards)
        .Field("clock", &OnGoingTournament::clock)
        .Field("rewardUnitIcon", &OnGoingTournament::rewardUnitIcon)
        .Field("rewardIconSprites", &OnGoingTournament::rewardIconSprites)
        .Field("myName", &OnGoingTournament::myName)
        .Field("myWave", &OnGoingTournament::myWave)
        .Field("myTime", &OnGoingTournament::myTime)
        .Field("Me", &OnGoingTournament::Me)
        .Field("playButtonText", &OnGoingTournament::playButtonText)
        .Field("playButtonRewardUnitIcon", &OnGoingTournament::playButtonRewardUnitIcon)
        .Field("playButton", &OnGoingTournament::playButton)
        .Field("layoutGroupTrans", &OnGoingTournament::layoutGroupTrans)
        .Method("OnPlayNowButtonClick", &OnGoingTournament::OnPlayNowButtonClick);
}

NR_COMPONENT(OnRewardingTournament) {
    type.Base<OnGoingTournament>()
        .Field("groupNoChest", &OnRewardingTournament::groupNoChest)
        .Field("groupChest", &OnRewardingTournament::groupChest)
        .Field("claimRewardText", &OnRewardingTournament::claimRewardText)
        .Field("claimRewardText2", &OnRewardingTournament::claimRewardText2)
        .Field("claimRewardUnitIcon", &OnRewardingTournament::claimRewardUnitIcon)
        .Field("claimRewardUnitIcon2", &OnRewardingTournament::claimRewardUnitIcon2)
        .Field("contentChest", &OnRewardingTournament::contentChest)
        .Field("typeChest", &OnRewardingTournament::typeChest)
        .Field("allChest", &OnRewardingTournament::allChest)
        .Field("claimButton", &OnRewardingTournament::claimButton)
        .Method("OnClaimClick", &OnRewardingTournament::OnClaimClick);
}

NR_COMPONENT(OnWaitNextTournament) { type.Field("clock", &OnWaitNextTournament::clock); }

NR_COMPONENT(HomeManager) { type.Method("OnTournamentClick", &HomeManager::OnTournamentClick); }

NR_COMPONENT(TournamentManager) {
    type.Field("tournamentOnGoingUI", &TournamentManager::tournamentOnGoingUI)
        .Field("tournamentOnRewardUI", &TournamentManager::tournamentOnRewardUI)
        .Field("tournamentWaitNextUI", &TournamentManager::tournamentWaitNextUI)
        .Field("tournamentEndUI", &TournamentManager::tournamentEndUI)
        .Field("createDatabase", &TournamentManager::createDatabase)
        .Field("newPlayer", &TournamentManager::newPlayer)
        .Field("loading", &TournamentManager::loading)
        .Method("OnLeaderBoardClick", &TournamentManager::OnLeaderBoardClick)
        .Method("OnOtherLeagueClick", &TournamentManager::OnOtherLeagueClick);
}

// ------------------------------------------------------------------------------ the play screen

bool OnGoingTournament::OwnLeague() { return static_cast<int>(ItemManager::activeTourCP) == ItemManager::tournamentLeague; }

// The sprite list holds gold at 0 and crystal at 1, the same order the rows use.
std::string OnGoingTournament::CurrencySprite(BonusType bonus) const {
    size_t i = bonus == BonusType::Crystal ? 1 : 0;
    return i < rewardIconSprites.size() ? rewardIconSprites[i] : "";
}

// Fills the row list once, in the order of the children, so the first child becomes rank 1.
// Children without a row component are passed over. If the parent cannot be resolved the list
// stays empty and a later call tries again.
void OnGoingTournament::CollectRows() {
    if (!listRankItem.empty()) return;
    engine::SceneObject* parent = layoutGroupTrans.Get();
    if (!parent) return;
    for (engine::Transform* child : parent->transform()->Children())
        if (auto* row = child->object()->GetComponent<BaseRankItem>()) listRankItem.emplace_back(row);
}

void OnGoingTournament::OnCreate() {
    // Hidden until UpdateTourInfo has compared the shown league with the player's own.
    SetShown(playButton, false);
    CollectRows();
}

// The reward panel has its own version of this, naming a different tick.
engine::Event<std::string>& OnGoingTournament::TickEvent() { return TournamentHandler::onRewardTimeTickEvent; }

void OnGoingTournament::OnEnable() {
    // The callback captures this panel while the event is static and can outlive it. Passing the
    // panel as owner lets OnDisable take the callback out again.
    TickEvent().Add([this](std::string t) { SetText(clock, t); }, this);
}

void OnGoingTournament::OnDisable() { TickEvent().RemoveOwner(this); }

// The panel becomes visible even without a snapshot; it then keeps whatever texts it had. With
// one, the totals come first, then the rows, then the player's own line.
void OnGoingTournament::Show(const UITourInfo* info) {
    object()->SetActive(true);
    CollectRows();
    if (!info) return;
    UpdateTourInfo(*info);
    OnReceivedData(info->players, info->playerRewardInfos);
    if (TournamentHandler* h = TournamentHandler::Existing()) UpdateMyInfo(h->mAsynPlayerInfo);
    // Bracket 1 uses sprite 0 and bracket 5 sprite 4. The lower limit keeps a bracket of 0 from
    // turning into a huge unsigned index.
    size_t league = static_cast<size_t>(std::max(0, static_cast<int>(ItemManager::activeTourCP) - 1));
    for (const auto& icon : leagueIcon) SetSprite(icon, leagueSprites, league);
}

void OnGoingTournament::UpdateTourInfo(const UITourInfo& info) {
    SetText(players, N0(info.totalUsers));
    SetText(rewards, N0(info.totalRewards));
    if (playButtonText.Get()) {
        SetText(playButtonText, std::to_string(info.requiredQuality));
        if (engine::Image* icon = playButtonRewardUnitIcon.Get()) icon->sprite = CurrencySprite(info.bonusType);
    }
    // The panel can show a league other than the player's, and joining is offered only when the
    // two match.
    SetShown(playButton, OwnLeague());
    if (engine::Image* icon = rewardUnitIcon.Get()) icon->sprite = CurrencySprite(info.bonusType);
}

void OnGoingTournament::OnReceivedData(const std::vector<PlayerInfo>& data, const std::vector<RewardInfo>* prizes) {
    // Rows are reused between snapshots, so they are hidden first and shown again as they are
    // filled. With 3 players and 10 rows, 7 stay hidden; players beyond the last row are not
    // shown.
    for (const auto& row : listRankItem) SetShownOf(row, false);
    for (size_t i = 0; i < data.size() && i < listRankItem.size(); ++i) {
        BaseRankItem* row = listRankItem[i].Get();
        if (!row) continue;
        row->object()->SetActive(true);
        // The prize table may be absent or shorter than the player list; the row then gets no
        // prize and shows zeros.
        const RewardInfo* prize = prizes && i < prizes->size() ? &(*prizes)[i] : nullptr;
        // The rank is the position plus one, so the players must arrive in rank order.
        row->SetData(&data[i], prize, static_cast<int>(i) + 1);
    }
}

void OnGoingTournament::UpdateMyInfo(const PlayerInfo& user) {
    SetText(myName, user.nickname);
    SetText(myWave, std::to_string(user.wave));
    SetText(myTime, user.maTime);
    if (OwnLeague()) {
        SetShown(Me, true);
        return;
    }
    for (const auto* t : {&myName, &myWave, &myTime}) SetShownOf(*t, false);
    // For the wave and time texts the parent goes as well, taking along whatever else sits under
    // it. The name's parent is left alone.
    for (const auto* t : {&myWave, &myTime})
        if (engine::Text* text = t->Get(); text && text->transform()->parent()) text->transform()->parent()->object()->SetActive(false);
}

// Checks the balance in the tournament's currency, takes the fee, joins through the handler and
// then loads the game scene. When the check fails, nothing is charged and a dialog offers the
// shop.
void OnGoingTournament::OnPlayNowButtonClick() {
    TournamentHandler* h = TournamentHandler::Instance();
    int fee = h->RequireGoldOrCrystal();
    bool crystal = h->RewardBonusType() == BonusType::Crystal;
    bool paid = crystal ? GoldInapp::CheckCrystal(fee) : GoldInapp::CheckGold(fee);
    // A negative fee is turned away too: below it is negated, so a fee of -5 would add 5 to the
    // balance.
    if (!paid || fee < 0) {
        if (DialogConfirm* d = DialogConfirm::Instance())
            d->Show(Translated(crystal ? "msg_not_enough_crystal" : "msg_not_enough_gold"), [] { DialogInapp::Show(0, true); }, nullptr, "");
        return;
    }
    if (crystal) GoldInapp::UpdateCrystal(-fee, SpendCrystal::Tournament);
    else GoldInapp::UpdateGold(-fee, SpendGold::Tournament);
    // Hidden before the scene changes, so that a second tap during loading does not pay the fee
    // again.
    SetShown(playButton, false);
    h->JoinTournament();
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("LoadingGameTournament");
}

// ---------------------------------------------------------------------------- the reward screen

engine::Event<std::string>& OnRewardingTournament::TickEvent() { return TournamentHandler::onEndTimeTickEvent; }

// After the common rows are filled, the player's own prize is copied from the handler into this
// panel. OnClaimClick pays from these copies, so the amount paid is the one on display.
void OnRewardingTournament::OnReceivedData(const std::vector<PlayerInfo>& data, const std::vector<RewardInfo>* prizes) {
    OnGoingTournament::OnReceivedData(data, prizes);
    TournamentHandler* h = TournamentHandler::Instance();
    claimRewardQuality = static_cast<float>(h->MyClaimReward());
    claimRewardChess = h->MyClaimRewardChess();
    claimRewardChessType = h->MyClaimRewardChessType();
    topIndex = h->MyTopPosition();
    UpdateClaimInfo();
}

void OnRewardingTournament::UpdateClaimInfo() {
    TournamentHandler* h = TournamentHandler::Instance();
    SetShown(claimButton, h->IsShowClaimButton());
    std::string amount = N0(static_cast<int>(claimRewardQuality));
    // Both amount texts are filled regardless of which group is visible; the chest count below
    // decides which of the two groups is shown.
    SetText(claimRewardText, amount);
    SetText(claimRewardText2, amount);
    for (const auto* icon : {&claimRewardUnitIcon, &claimRewardUnitIcon2})
        if (engine::Image* image = icon->Get()) image->sprite = CurrencySprite(h->RewardBonusType());
    bool chests = claimRewardChess > 0;
    SetShown(groupNoChest, !chests);
    SetShown(groupChest, chests);
    SetShownOf(contentChest, chests);
    if (chests) SetText(contentChest, fmt::format("{} X", claimRewardChess));
    // The enumerator's value is the sprite index, so allChest must be ordered normal, epic,
    // crystal.
    SetSprite(typeChest, allChest, static_cast<size_t>(claimRewardChessType));
}

// Pays the prize in two parts: the amount in the tournament's currency, then the extra prize if
// its count is above 0.
void OnRewardingTournament::OnClaimClick() {
    TournamentHandler* h = TournamentHandler::Instance();
    // A claim already booked (a second tap, a screen left open) pays nothing.
    if (!h->IsShowClaimButton()) return;
    if (AnalysticManager* a = AnalysticManager::Existing()) a->TournamentClaim(topIndex);
    SetShown(claimButton, false);
    // The currency is read before the claim is booked, so the payout does not depend on what
    // booking changes in the handler.
    BonusType bonus = h->RewardBonusType();
    // Booked before anything is credited, so the check at the top can stop a repeated call from
    // paying twice.
    h->Claim();
    int amount = static_cast<int>(claimRewardQuality);
    if (bonus == BonusType::Crystal) {
        GoldInapp::UpdateCrystal(amount, CollectCrystal::Tourament);
        if (amount > 0) UIRewardAll::ShowCrystal(amount, false);
    } else {
        GoldInapp::UpdateGold(amount, CollectGold::Tournament);
        if (amount > 0) UIRewardAll::ShowGold(amount, false);
    }
    int count = claimRewardChess;
    if (count <= 0) return;
    TypeRewardAll kind = TypeRewardAll::NORMAL_CHEST;
    switch (claimRewardChessType) {
    case RewardType::EpicChess:
        ItemManager::Instance()->AddEpicChest(count, CollectChest::Tournament);
        kind = TypeRewardAll::EPIC_CHEST;
        break;
    case RewardType::Crystal:
        // For this kind the count is a number of crystals, credited on top of the main amount even
        // when that was paid in gold.
        GoldInapp::UpdateCrystal(count, CollectCrystal::Tourament);
        kind = TypeRewardAll::CRYSTAL;
        break;
    case RewardType::NormalChess: ItemManager::Instance()->AddNormalChest(count, CollectChest::Tournament); break;
    }
    // The kinds and counts are parallel lists, here with one entry in each.
    UIRewardAll::ShowItem({static_cast<int>(kind)}, {count}, false, false, 0, "", 0);
}

// ------------------------------------------------------------------------------ the wait screen

void OnWaitNextTournament::Show() { object()->SetActive(true); }

void OnWaitNextTournament::OnEnable() {
    // Same owner scheme as the play panel: the captured panel must be removed from the static
    // event in OnDisable.
    TournamentHandler::onStartTimeTickEvent.Add([this](std::string t) { SetText(clock, t); }, this);
}

void OnWaitNextTournament::OnDisable() { TournamentHandler::onStartTimeTickEvent.RemoveOwner(this); }

void HomeManager::OnTournamentClick() { engine::SceneLoader::Instance().Load("Tournament"); }

// -------------------------------------------------------------------------------- the scene

const std::vector<std::string>& TournamentManager::LeagueNames() {
    // The index is the league number minus one, so Fly, with the value 1, is entry 0. The sixth
    // name has no LeagueType of its own.
    static const std::vector<std::string> names{"Fly League", "Owl League", "Hawk League", "Phoenix League", "Dragon League", "Super League"};
    return names;
}

void TournamentManager::OnEnable() {
    TournamentHandler::OnTournamentStateChange.Add([this](EventState s, const UITourInfo* info) { OnTournamentStateChange(s, info); }, this);
}

void TournamentManager::OnDisable() { TournamentHandler::OnTournamentStateChange.RemoveOwner(this); }

// The id and nickname are set before the routine starts, because InitTournament reads them once
// the delay is over.
void TournamentManager::Start() {
    AsynDateTime::Instance()->AsynInternetTime();
    id = TavPvPLeaderBoard::GetOrRandomUserId();
    // A missing setting gives NoName, so GetOrRandomUserName gets past its first line only when
    // the stored name is empty.
    nickname = Prefs::GetString("NameUser", "NoName");
    ShowLoading(createDatabase ? Translated("title_create_database") : "");
    StartRoutine(InitAfter(0.5f));
}

engine::Routine TournamentManager::InitAfter(float seconds) {
    // The routine is suspended here while Start has already returned. The loading display stays up
    // until the first state change hides it.
    co_await engine::Wait(seconds);
    InitTournament();
}

void TournamentManager::InitTournament() {
    // Keeps the cast below within the named leagues: 0 becomes Fly and 6 becomes Dragon.
    int league = std::clamp(ItemManager::tournamentLeague, 1, 5);
    TournamentHandler::Instance()->Init(id, "", GetOrRandomUserName(), static_cast<LeagueType>(league), createDatabase);
}

void TournamentManager::ShowLoading(const std::string&) {
    // The parent of the text is switched, so whatever surrounds the text appears with it.
    if (engine::Text* t = loading.Get(); t && t->transform()->parent()) t->transform()->parent()->object()->SetActive(true);
}

void TournamentManager::HideLoading() {
    if (engine::Text* t = loading.Get(); t && t->transform()->parent()) t->transform()->parent()->object()->SetActive(false);
}

void TournamentManager::HideAllUI() {
    SetShownOf(tournamentOnGoingUI, false);
    SetShownOf(tournamentOnRewardUI, false);
    SetShownOf(tournamentWaitNextUI, false);
    SetShown(tournamentEndUI, false);
}

// A generated name is stored under its own key, so the player keeps the same one on later visits
// and it does not overwrite the name chosen by the player.
std::string TournamentManager::GetOrRandomUserName() {
    if (!nickname.empty()) return nickname;
    std::string generated = Prefs::GetString("nickname", "");
    if (generated.empty()) {
        generated = StringUtils::RandomString(8);
        Prefs::SetString("nickname", generated);
    }
    return generated;
}

// Hides the loading display and the four panels before showing one, so two states are not on
// screen together and no panel needs to know which came before.
void TournamentManager::OnTournamentStateChange(EventState state, const UITourInfo* info) {
    engine::Log::Info("OnTournamentStateChange to : {}", EventStateName(state));
    HideLoading();
    HideAllUI();
    // The level data is handed over before a panel appears, so it is in place when the player
    // presses play. A change without a snapshot leaves the earlier data standing.
    if (info) ItemManager::Instance()->levelsData = info->levelDatas;
    switch (state) {
    case EventState::Coming:
        if (OnWaitNextTournament* s = tournamentWaitNextUI.Get()) s->Show();
        break;
    case EventState::OnRewarding:
        // The snapshot may be null, which Show accepts.
        if (OnRewardingTournament* s = tournamentOnRewardUI.Get()) s->Show(info);
        break;
    case EventState::OnGoing:
        if (OnGoingTournament* s = tournamentOnGoingUI.Get()) s->Show(info);
        break;
    // Ended lands here, as would a value outside the enumerators, so some panel is chosen in that
    // case too.
    default: SetShown(tournamentEndUI, true); break;
    }
}

void TournamentManager::OnLeaderBoardClick() {
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("TourLeaderBoard");
}

void TournamentManager::OnOtherLeagueClick() {
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("TournamentLeague");
}

} // namespace TavTournament
