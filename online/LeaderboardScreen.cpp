/*
 * Fills and draws the leaderboard scene. The screen asks the boards for their records, and when
 * the answer comes it copies the list of the open tab into prepared rows and switches them on; a
 * row then draws itself from its record in Start. The player's own row is drawn from GAMESTATE and
 * again after the answer or a sign-in. The BoardRows functions turn a record into texts, medal,
 * stars and picture, and the two kinds of row share them.
 */
#include "online/LeaderboardScreen.h"

#include "core/Share.h"
#include "core/SoundManager.h"
#include "core/WaitScene.h"
#include "online/FBAvatarDownloader.h"
#include "online/FBManager.h"
#include "online/PVPPointCalculator.h"
#include "online/SocialBoards.h"
#include "state/GAMESTATE.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(Flags) { type.Field("sprites", &Flags::sprites); }

NR_COMPONENT(NewLeaerBoard) {
    type.Field("topUser", &NewLeaerBoard::topUser)
        .Field("Globla", &NewLeaerBoard::Globla)
        .Field("CurrentUser", &NewLeaerBoard::CurrentUser)
        .Field("ava", &NewLeaerBoard::ava)
        .Field("txtTop", &NewLeaerBoard::txtTop)
        .Field("name", &NewLeaerBoard::name)
        .Field("avatar", &NewLeaerBoard::avatar)
        .Field("btnAvatar", &NewLeaerBoard::btnAvatar)
        .Field("Flag", &NewLeaerBoard::Flag)
        .Field("Level", &NewLeaerBoard::Level)
        .Field("Star", &NewLeaerBoard::Star)
        .Field("EndLess", &NewLeaerBoard::EndLess)
        .Field("txtVip", &NewLeaerBoard::txtVip)
        .Field("star", &NewLeaerBoard::star)
        .Field("medal", &NewLeaerBoard::medal)
        .Field("activeStar", &NewLeaerBoard::activeStar)
        .Field("unActiveStar", &NewLeaerBoard::unActiveStar)
        .Field("typeMedal", &NewLeaerBoard::typeMedal)
        .Field("loginFB", &NewLeaerBoard::loginFB)
        .Field("txtRank", &NewLeaerBoard::txtRank)
        .Field("btnInfoUser", &NewLeaerBoard::btnInfoUser)
        .Field("imgAvatarClan", &NewLeaerBoard::imgAvatarClan)
        .Field("txtNameClan", &NewLeaerBoard::txtNameClan)
        .Field("ClickAvatar", &NewLeaerBoard::ClickAvatar)
        .Method("ClickLoginFB", &NewLeaerBoard::ClickLoginFB);
}

NR_COMPONENT(ManagerLeaderBoard) {
    type.Field("global", &ManagerLeaderBoard::global)
        .Field("Fre", &ManagerLeaderBoard::Fre)
        .Field("sprSelect", &ManagerLeaderBoard::sprSelect)
        .Field("sprUnselect", &ManagerLeaderBoard::sprUnselect)
        .Field("GLOBLA", &ManagerLeaderBoard::GLOBLA)
        .Field("FRE", &ManagerLeaderBoard::FRE)
        .Field("srcfr", &ManagerLeaderBoard::srcfr)
        .Field("srcall", &ManagerLeaderBoard::srcall)
        .Field("us", &ManagerLeaderBoard::us)
        .Field("txtRank", &ManagerLeaderBoard::txtRank)
        .Field("btnShare", &ManagerLeaderBoard::btnShare)
        .Field("ListGloabal", &ManagerLeaderBoard::ListGloabal)
        .Field("Country", &ManagerLeaderBoard::Country)
        .Field("ListFre", &ManagerLeaderBoard::ListFre)
        .Method("ButtonGloabal", &ManagerLeaderBoard::ButtonGloabal)
        .Method("ButtonFre", &ManagerLeaderBoard::ButtonFre)
        .Method("ClickShare", &ManagerLeaderBoard::ClickShare);
}

NR_COMPONENT(LeaderboardEntry) { type.Method("ShowLeaderboard", &LeaderboardEntry::ShowLeaderboard); }

namespace BoardRows {

Mark MarkOf(int pvpPoint) {
    // Division and remainder truncate toward zero: level 0 gives medal 0 and no star.
    int level = PVPPointCalculator::GetLevelPvP(pvpPoint);
    // A medal spans three levels, with one more star at each: level 3 gives medal 0 with three
    // stars, level 4 gives medal 1 with one star, and level 5 gives medal 1 with two.
    return {(level - 1) / 3, (level - 1) % 3 + 1};
}

// The player's own row shows "Vip 0" as well. For others, 0 gives an empty text, which also clears
// whatever the label held.
std::string VipText(int vip, bool own) { return vip > 0 || own ? fmt::format("Vip {}", vip) : std::string(); }

std::string WaveText(int wave) { return FormatNumber(wave, 0); }

// A row may lack some of the labels, so each is checked. The groupWave flag picks the wave's
// formatting, through FormatNumber or as plain digits.
void ShowFigures(const FigureTexts& texts, const User& user, bool own, bool groupWave) {
    if (texts.name) texts.name->SetText(user.n);
    if (texts.level) texts.level->SetText(std::to_string(user.c));
    if (texts.stars) texts.stars->SetText(std::to_string(user.d));
    if (texts.wave) texts.wave->SetText(groupWave ? WaveText(user.b) : std::to_string(user.b));
    if (texts.vip) texts.vip->SetText(VipText(user.vip, own));
}

void ShowMark(int pvpPoint, Image* medal, const std::vector<Ref<Image>>& stars, const std::vector<std::string>& typeMedal,
              const std::string& activeStar, const std::string& unActiveStar) {
    Mark mark = MarkOf(pvpPoint);
    // A medal beyond the pictures supplied leaves the image as it is.
    if (medal && mark.medal >= 0 && mark.medal < static_cast<int>(typeMedal.size())) medal->sprite = typeMedal[static_cast<size_t>(mark.medal)];
    // Star images count from 0 and mark.stars is a number of stars: with 2, images 0 and 1 are
    // active and image 2 is not. Images after the third are not touched.
    for (size_t i = 0; i < stars.size() && i < 3; ++i)
        if (Image* s = stars[i].Get()) s->sprite = static_cast<int>(i) < mark.stars ? activeStar : unActiveStar;
}

void ShowAvatar(Image* picture, const std::string& id) {
    std::string before = picture ? picture->sprite : std::string();
    if (picture && !id.empty()) FBAvatarDownloader::Instance()->LoadOrDownloadAvatar(picture, id);
    // The loader returns nothing, so a missing picture is told by the sprite not having changed.
    // Loading the same picture again is logged too, hence the debug level.
    if (!picture || id.empty() || picture->sprite == before) Log::Debug("LoadFriendImg: No Texture returned{}", id);
}

} // namespace BoardRows

// ---------------------------------------------------------------- a row

void NewLeaerBoard::Start() {
    // If Start runs again the row is redrawn, but its listeners are not added a second time;
    // otherwise one click would be handled twice.
    if (!bound_) {
        bound_ = true;
        // The sign-in button is bound for the player's own row alone.
        if (CurrentUser)
            if (Button* b = loginFB.Get()) b->onClick.AddListener([this] { ClickLoginFB(); }, this);
        if (Button* b = ClickAvatar.Get()) b->onClick.AddListener([this] { ClickClanAvatar(); }, this);
        if (Button* b = btnAvatar.Get()) b->onClick.AddListener([this] { ClickUserAvatar(); }, this);
    }
    // The player's row fetches its own record. The others draw the one that the screen's Lay put
    // in before switching them on.
    if (CurrentUser) {
        user = GAMESTATE::Us;
        showFunctionUser();
    } else {
        show_function();
    }
}

void NewLeaerBoard::show_function() {
    BoardRows::ShowFigures({name.Get(), Level.Get(), Star.Get(), EndLess.Get(), txtVip.Get()}, user, false, true);
    ShowMark();
    // topUser counts from 0, so the first row shows "1".
    if (txtTop) txtTop->SetText(std::to_string(topUser + 1));
    ShowClan(user.clanName, user.clanAvatar, user.clanAvatarVip);
    Setimagewithid(user.k);
}

void NewLeaerBoard::showFunctionUser() {
    BoardRows::ShowFigures({name.Get(), Level.Get(), Star.Get(), EndLess.Get(), txtVip.Get()}, user, true, true);
    ShowMark();
    // Before sign-in the id may be empty; the picture set in the scene then stays.
    if (!user.k.empty()) Setimagewithid(user.k);
    // A signed-in player needs no sign-in button.
    if (Button* b = loginFB.Get()) b->object()->SetActive(GAMESTATE::user_id.empty());
    // The player's clan is read from the saved preferences, whereas the other rows take it from
    // their record.
    ShowClan(Prefs::GetString("ClanName", ""), Prefs::GetInt("ClanAvatar", 0), Prefs::GetInt("ClanAvatarVip", 0));
}

void NewLeaerBoard::ShowMark() { BoardRows::ShowMark(user.pvpPoint, medal.Get(), star, typeMedal, activeStar, unActiveStar); }

void NewLeaerBoard::ShowClan(const std::string& clanName, int clanAvatar, int clanAvatarVip) {
    Image* clan = imgAvatarClan.Get();
    // The picture's parent is treated as the block that holds the whole clan display, so hiding it
    // hides picture and name together. Without a parent the two are hidden one by one.
    SceneObject* block = clan && clan->transform()->parent() ? clan->transform()->parent()->object() : nullptr;
    if (clanName.empty()) {
        if (block) block->SetActive(false);
        else if (clan) clan->object()->SetActive(false);
        if (Text* t = txtNameClan.Get(); t && !block) t->object()->SetActive(false);
        return;
    }
    // Switched on again explicitly, because an earlier draw without a clan may have hidden it.
    if (block) block->SetActive(true);
    if (clan) {
        std::string picture = GAMESTATE::Instance()->GetAvatarClan(clanAvatar, clanAvatarVip);
        // When no picture is found for the clan, the current one stays and is still shown.
        if (!picture.empty()) clan->sprite = picture;
        clan->object()->SetActive(true);
    }
    if (Text* t = txtNameClan.Get()) {
        t->SetText(clanName);
        t->object()->SetActive(true);
    }
}

void NewLeaerBoard::ClickLoginFB() {
    PlayClickSound();
    // The sign-in may be answered after the row is gone, so the callback holds a Ref and checks
    // it.
    Ref<NewLeaerBoard> self(this);
    FBManager::OnLoginClick([self](bool success) {
        NewLeaerBoard* row = self.Get();
        if (!row || !success) return;
        // GAMESTATE already holds the new player here, as OnLoginClick fills it before calling
        // back. Only name and id are taken over; the row's other figures stay as they were.
        row->user.n = GAMESTATE::name;
        row->user.k = GAMESTATE::user_id;
        row->showFunctionUser();
    });
    if (Button* b = loginFB.Get()) b->object()->SetActive(false);
}

void NewLeaerBoard::ClickClanAvatar() { PlayClickSound(); }

void NewLeaerBoard::ClickUserAvatar() {
    Log::Info("userProfile");
    PlayClickSound();
}

void NewLeaerBoard::Setimagewithid(const std::string& id) { BoardRows::ShowAvatar(avatar.Get(), id); }

std::string NewLeaerBoard::Getpicture(const std::string& facebookID, std::optional<int> width, std::optional<int> height,
                                      const std::string& type, bool onlyURL) {
    std::string path = FBAvatarDownloader::Getpicture(facebookID, width, height, type, onlyURL);
    Log::Info("{}", path);
    return path;
}

// ---------------------------------------------------------------- the screen

void ManagerLeaderBoard::Start() {
    if (Button* b = btnShare.Get()) b->onClick.AddListener([this] { ClickShare(); }, this);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(GAMESTATE::MUSIC_GAMEPLAY1, true);
    // Read before the player can scroll, so that ShowTab can bring either list back to where it
    // began.
    if (ScrollRect* s = srcall.Get(); s && s->content) start_ponit_all = s->content->anchoredPosition;
    if (ScrollRect* s = srcfr.Get(); s && s->content) start_ponit_fr = s->content->anchoredPosition;
    if (Text* t = Country.Get()) t->SetText(SocialBoards::PlayerCountry());
    // The boards may answer after the screen has closed; the Ref then gives null and the answer is
    // dropped.
    Ref<ManagerLeaderBoard> self(this);
    SocialBoards::Request([self] {
        ManagerLeaderBoard* screen = self.Get();
        if (!screen) return;
        arrrange();
        // The tab is read when the answer arrives, not when it was asked for, so a switch made in
        // the meantime is respected.
        if (screen->globalTab_) screen->Loadall();
        else screen->LoadFRE();
        if (Text* t = screen->txtRank.Get()) t->SetText(screen->globalTab_ ? GAMESTATE::rankGlobal : GAMESTATE::rankCountry);
        // The player's row started before the answer: it is drawn again with the record the boards hold.
        if (NewLeaerBoard* own = screen->us.Get()) {
            own->user = GAMESTATE::Us;
            own->showFunctionUser();
        }
    });
}

// Sorts the shared friend list in place, highest first, by the same sum as the strip's ShowRanked:
// level 10 with wave 20 gives 10020 and goes before level 9 with wave 500, 9500. It compares all
// pairs, so the cost grows with the square of the list, and the swaps may reorder friends with
// equal sums.
void ManagerLeaderBoard::arrrange() {
    std::vector<User>& l = GAMESTATE::friend_;
    auto key = [](const User& u) { return static_cast<int64_t>(u.c) * 1000 + u.b; };
    for (size_t i = 0; i + 1 < l.size(); ++i)
        for (size_t j = i + 1; j < l.size(); ++j)
            if (key(l[i]) < key(l[j])) std::swap(l[i], l[j]);
}

void ManagerLeaderBoard::Lay(const std::vector<User>& list, const std::vector<Ref<NewLeaerBoard>>& rows) {
    // Stops at the shortest of ROWS, the list and the rows, so neither index can run past its end.
    // Rows after the last record are left as they are.
    for (int i = 0; i < ROWS && i < static_cast<int>(list.size()) && i < static_cast<int>(rows.size()); ++i) {
        NewLeaerBoard* row = rows[static_cast<size_t>(i)].Get();
        // A missing row skips its record instead of moving the rest up, so every row keeps the
        // rank of its place.
        if (!row) continue;
        // Record and rank are set before the row is switched on, because its Start draws from
        // both.
        row->user = list[static_cast<size_t>(i)];
        row->topUser = i;
        row->object()->SetActive(true);
    }
}

void ManagerLeaderBoard::Loadall() { Lay(GAMESTATE::USall, ListGloabal); }

void ManagerLeaderBoard::LoadFRE() {
    Log::Info("a:{}", GAMESTATE::UScontry.size());
    // This tab lists the players of the country, not the social friends, which is why its rank
    // text is rankCountry.
    Lay(GAMESTATE::UScontry, ListFre);
}

void ManagerLeaderBoard::ShowTab(bool globalTab) {
    PlayClickSound();
    // Stored first of all so that an answer still on its way fills the tab now open. Until then
    // the lists may be empty, and loading them lays no rows.
    globalTab_ = globalTab;
    if (SceneObject* o = GLOBLA.Get()) o->SetActive(globalTab);
    if (SceneObject* o = FRE.Get()) o->SetActive(!globalTab);
    if (Text* t = txtRank.Get()) t->SetText(globalTab ? GAMESTATE::rankGlobal : GAMESTATE::rankCountry);
    if (Image* i = global.Get()) i->sprite = globalTab ? sprSelect : sprUnselect;
    if (Image* i = Fre.Get()) i->sprite = globalTab ? sprUnselect : sprSelect;
    // Picks the list being opened; its content goes back to the start position recorded for that
    // tab.
    ScrollRect* scroll = (globalTab ? srcall : srcfr).Get();
    if (scroll && scroll->content) scroll->content->SetAnchoredPosition(globalTab ? start_ponit_all : start_ponit_fr);
    if (globalTab) Loadall();
    else LoadFRE();
}

void ManagerLeaderBoard::ButtonGloabal() { ShowTab(true); }

void ManagerLeaderBoard::ButtonFre() { ShowTab(false); }

void ManagerLeaderBoard::ClickShare() {
    PlayClickSound();
    // Shares the screenshot with two lines of text, the message and then the game's page.
    Share::Instance()->ShareScreenshotWithText(fmt::format("{}\n{}", SHARE_TEXT, GAME_PAGE));
}

// Leaves the current scene through the wait scene, which loads the leaderboard by its scene name.
void LeaderboardEntry::ShowLeaderboard() {
    PlayClickSound();
    WaitScene::Instance()->LoadScene(SCENE);
}
