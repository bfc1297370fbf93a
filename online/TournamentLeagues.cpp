/*
 * Puts the league cards, the badge of the player's own league and the all-time board on screen.
 * ItemManager holds the two league numbers that matter here: tournamentLeague, the player's own,
 * is read by the cards and the badge, while activeTourCP, the one to look at, is written when a
 * league button is clicked, just before the tournament scene loads. League numbers start at 1,
 * whereas names and pictures are stored from index 0, so the code keeps converting between the
 * two. The board asks TournamentHandler for its list once on creation and fills its rows when the
 * answer arrives.
 */
#include "online/TournamentLeagues.h"

#include "online/FBAvatarDownloader.h"
#include "online/TournamentHandler.h"

#include "core/LocalizationManager.h"
#include "core/Share.h"
#include "core/SoundManager.h"
#include "core/WaitScene.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

using engine::Color;

NR_COMPONENT(TourLeague) {
    type.Method("OnFlyLeagueClick", &TourLeague::OnFlyLeagueClick)
        .Method("OnOwlLeagueClick", &TourLeague::OnOwlLeagueClick)
        .Method("OnHawkLeagueClick", &TourLeague::OnHawkLeagueClick)
        .Method("OnPhoenixLeagueClick", &TourLeague::OnPhoenixLeagueClick)
        .Method("OnDragonLeagueClick", &TourLeague::OnDragonLeagueClick);
}

NR_COMPONENT(TourLeagueItem) {
    type.Field("itemBackground", &TourLeagueItem::itemBackground)
        .Field("icon", &TourLeagueItem::icon)
        .Field("buttonText", &TourLeagueItem::buttonText)
        .Field("champions", &TourLeagueItem::champions)
        .Field("LeagueType", &TourLeagueItem::LeagueType);
}

NR_COMPONENT(LeagueDectect) {
    type.Field("champions", &LeagueDectect::champions).Field("leagueIcon", &LeagueDectect::leagueIcon).Field("leagueSprites", &LeagueDectect::leagueSprites);
}

NR_COMPONENT(TourTopRankItem) {
    type.Base<BaseRankItem>().Field("score", &TourTopRankItem::score);
}

NR_COMPONENT(TourLeaderboard) {
    type.Field("myName", &TourLeaderboard::myName)
        .Field("myRank", &TourLeaderboard::myRank)
        .Field("myScore", &TourLeaderboard::myScore)
        .Field("myAvatar", &TourLeaderboard::myAvatar)
        .Field("myFlag", &TourLeaderboard::myFlag)
        .Field("loader", &TourLeaderboard::loader)
        .Field("Content", &TourLeaderboard::Content)
        .Field("btnShare", &TourLeaderboard::btnShare)
        .Method("Show", &TourLeaderboard::Show)
        .Method("Hide", &TourLeaderboard::Hide)
        .Method("OnCloseClick", &TourLeaderboard::OnCloseClick)
        .Method("ClickShare", &TourLeaderboard::ClickShare);
}

namespace {

constexpr const char* SHARE_TEXT = " Hey, This is my tournament ranking in Orbit Blaster ";
constexpr const char* SHARE_LINK = "https://nebularaider.example/play";

// A label that isn't set or no longer exists is skipped, so callers needn't check their
// references.
void SetText(const engine::Ref<engine::Text>& t, const std::string& value) {
    if (engine::Text* text = t.Get()) text->SetText(value);
}
// A template because both pictures and texts are tinted, and the two share no more here than a
// color member.
template <typename T> void Tint(const engine::Ref<T>& graphic, Color c) {
    if (T* g = graphic.Get()) g->color = c;
}
// Without a localization manager the key itself is shown, so the label isn't left blank.
std::string Translated(const std::string& key) {
    auto* loc = Localization::LocalizationManager::Instance();
    return loc ? loc->GetLocalizedValue(key) : key;
}
// Alpha must stay within 0 to 255, since the cast to a byte would wrap 256 round to 0.
Color White(int alpha) { return Color::FromBytes(255, 255, 255, static_cast<uint8_t>(alpha)); }

} // namespace

// ---------------------------------------------------------------------------------- the leagues

const std::vector<std::string>& TourLeagues::Keys() {
    // The order is the league number less one, so a new league goes at the end or the names of the
    // others shift.
    static const std::vector<std::string> keys{"title_league_fly",     "title_league_owl",    "title_league_hawk",
                                               "title_league_phoenix", "title_league_dragon", "title_league_super"};
    return keys;
}

std::string TourLeagues::ShownName(int league) {
    // Checked before the subtraction: league 0 would turn into -1 and then a huge index. League 6
    // reads entry 5, the super league, and 7 gives an empty name.
    if (league < 1 || league > static_cast<int>(Keys().size())) return "";
    return Translated(Keys()[static_cast<size_t>(league - 1)]);
}

void TourLeague::Open(int league) {
    // Stored before the load is asked for, so the choice is already in place when the tournament
    // scene starts. The league number is used directly as the CPRange value.
    ItemManager::activeTourCP = static_cast<CPRange>(league);
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("Tournament");
}

void TourLeague::OnFlyLeagueClick() { Open(1); }
void TourLeague::OnOwlLeagueClick() { Open(2); }
void TourLeague::OnHawkLeagueClick() { Open(3); }
void TourLeague::OnPhoenixLeagueClick() { Open(4); }
void TourLeague::OnDragonLeagueClick() { Open(5); }

void TourLeagueItem::Start() {
    if (LeagueType == ItemManager::tournamentLeague) {
        SetText(buttonText, Translated("btn_join"));
        ShowActiveState();
    } else {
        SetText(buttonText, Translated("btn_view"));
        ShowDisableState();
    }
    // UpdateChampions takes an index from 0: a card with LeagueType 3 passes 2, which becomes
    // league 3 again and shows the hawk name.
    UpdateChampions(LeagueType - 1);
}

void TourLeagueItem::ShowActiveState() {
    Tint(itemBackground, White(150));
    Tint(champions, Color::White());
    Tint(icon, White(200));
}

void TourLeagueItem::ShowDisableState() {
    // Alpha 107 of 255 is about 42 percent for all three parts, against 150, 200 and full for the
    // background, icon and name of the own league's card.
    Tint(itemBackground, White(107));
    Tint(icon, White(107));
    Tint(champions, White(107));
}

// Not clamped, unlike the badge: an index outside the list empties the label.
void TourLeagueItem::UpdateChampions(int index) { SetText(champions, TourLeagues::ShownName(index + 1)); }

void LeagueDectect::Start() { UpdateChampions(ItemManager::tournamentLeague - 1); }

void LeagueDectect::UpdateChampions(int index) {
    // A league not worked out yet shows the first.
    index = std::clamp(index, 0, static_cast<int>(TourLeagues::Keys().size()) - 1);
    SetText(champions, TourLeagues::ShownName(index + 1));
    // The picture list is filled separately from the names and may be shorter; the name then
    // changes while the picture stays as it was.
    if (engine::Image* image = leagueIcon.Get(); image && static_cast<size_t>(index) < leagueSprites.size())
        image->sprite = leagueSprites[static_cast<size_t>(index)];
}

// ------------------------------------------------------------------------------------ the board

void TourTopRankItem::SetData(const UserBase* data, const RewardInfo* prize, int rankNumber) {
    // The cast gives null for missing data as well as for another kind of UserBase, and the line
    // then shows an empty name and a score of 0.
    const auto* player = dynamic_cast<const TopPlayerInfo*>(data);
    SetText(nickName, player ? player->nickname : "");
    SetText(score, engine::FormatNumber(player ? player->score : 0, 0));
    BaseRankItem::SetData(data, prize, rankNumber);
}

void TourLeaderboard::OnCreate() {
    if (engine::SceneObject* l = loader.Get()) l->SetActive(true);
    // The rows are the ones already placed under Content, taken in child order, and none are
    // created later. Their number is therefore the most the board can show; children without a
    // BaseRankItem are passed over.
    if (engine::SceneObject* parent = Content.Get())
        for (engine::Transform* child : parent->transform()->Children())
            if (auto* row = child->object()->GetComponent<BaseRankItem>()) listRankItem.emplace_back(row);
    if (engine::Button* b = btnShare.Get()) b->onClick.AddListener([this] { ClickShare(); }, this);
    // The answer may come after the board is gone, so the callback holds a reference and checks it
    // instead of capturing this.
    engine::Ref<TourLeaderboard> self = this;
    TournamentHandler::Instance()->ReadTopAllTournamentUser(
        [self](const std::vector<TopPlayerInfo>& data, const std::string& rank) {
            if (TourLeaderboard* board = self.Get()) board->OnReceivedData(data, rank);
        },
        false);
}

void TourLeaderboard::OnReceivedData(const std::vector<TopPlayerInfo>& data, const std::string& rank) {
    // All rows go off first, so that a list shorter than the rows leaves no old lines. With 10
    // rows, 3 players light the first three, and 12 players lose the last two.
    for (const auto& row : listRankItem)
        if (BaseRankItem* r = row.Get()) r->object()->SetActive(false);
    for (size_t i = 0; i < data.size() && i < listRankItem.size(); ++i) {
        BaseRankItem* row = listRankItem[i].Get();
        if (!row) continue;
        row->object()->SetActive(true);
        // The rank is simply the place in the list, so the data must arrive already sorted. There
        // is no prize to pass on this board.
        row->SetData(&data[i], nullptr, static_cast<int>(i) + 1);
    }
    SetMyInfo(rank);
    if (engine::SceneObject* l = loader.Get()) l->SetActive(false);
}

// The player's line is put together from three sources: the name from the handler's player record,
// the rank from the answer, and the score from the locally kept total, not from the received list.
void TourLeaderboard::SetMyInfo(const std::string& rank) {
    TournamentHandler* h = TournamentHandler::Instance();
    const PlayerInfo& me = h->mAsynPlayerInfo;
    SetText(myName, me.nickname);
    // Not on the board yet: no rank to show.
    auto number = engine::ParseInt32(rank);
    SetText(myRank, number ? engine::FormatNumber(*number, 0) : "-");
    SetText(myScore, engine::FormatNumber(TournamentHandler::GetLocalTotalScare(), 0));
    // The picture is looked up by user id; without one the image is left as it is.
    if (!me.userId.empty())
        if (FBAvatarDownloader* avatars = FBAvatarDownloader::Instance()) avatars->DownloadAvatar(myAvatar.Get(), me.userId);
}

void TourLeaderboard::ClickShare() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundUI(GAMESTATE::SOUND_CLICK);
    if (Share* share = Share::Instance()) share->ShareScreenshotWithText(std::string(SHARE_TEXT) + "\n" + SHARE_LINK);
}

void TourLeaderboard::Show() {
    object()->SetActive(true);
    StartRoutine(ReloadAfter(0.1f));
}

engine::Routine TourLeaderboard::ReloadAfter(float seconds) {
    // Suspends only this routine, so Show returns at once.
    co_await engine::Wait(seconds);
    ReloadUserList();
}

// Only switches the object off; the rows keep their contents for the next Show.
void TourLeaderboard::Hide() { object()->SetActive(false); }
void TourLeaderboard::OnCloseClick() { Hide(); }
