/*
 * Draws the world-space leaderboards and answers the touches on them. The demo component requests
 * the boards, then lays GAMESTATE's shared lists into leaderboad rows, each of which copies its
 * player's record into plain fields before writing its texts. ShowDetailUser later reads those
 * same fields to fill the sliding detail panel, so a row must have been shown before its details
 * mean anything. Scrolling belongs to LeaderBoardManager and ChoseButon, which both remember the
 * content's starting position in Start and bring it back there on a tab change. The endless board
 * is separate and reads GAMESTATE::ENDLESS directly.
 */
#include "online/WorldBoards.h"

#include "online/FBAvatarDownloader.h"
#include "online/FBManager.h"
#include "online/SocialBoards.h"
#include "online/SocialLogin.h"
#include "screens/frontend/EventClickButton.h"
#include "state/GAMESTATE.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WorldText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(leaderboad) {
    type.Field("username", &leaderboad::username)
        .Field("name", &leaderboad::name)
        .Field("star", &leaderboad::star)
        .Field("Endlesss", &leaderboad::Endlesss)
        .Field("Level", &leaderboad::Level)
        .Field("avatar", &leaderboad::avatar)
        .Field("ava", &leaderboad::ava)
        .Method("show", &leaderboad::show)
        .Method("show2", &leaderboad::show2);
}

NR_COMPONENT(demo) {
    type.Field("listLD", &demo::listLD).Field("uesr", &demo::uesr).Method("loadlistall", &demo::loadlistall).Method("loadlistfre", &demo::loadlistfre);
}

NR_COMPONENT(LeaderBoardManager) {
    type.Field("a", &LeaderBoardManager::a)
        .Field("friends", &LeaderBoardManager::friends)
        .Field("global", &LeaderBoardManager::global)
        .Field("local", &LeaderBoardManager::local)
        .Field("spriteFriends", &LeaderBoardManager::spriteFriends)
        .Field("spriteGlobal", &LeaderBoardManager::spriteGlobal)
        .Field("spriteLocal", &LeaderBoardManager::spriteLocal)
        .Field("scrollrect", &LeaderBoardManager::scrollrect)
        .Field("countfr", &LeaderBoardManager::countfr)
        .Field("pixelsPerUnit", &LeaderBoardManager::pixelsPerUnit)
        .Method("ClickFriends", &LeaderBoardManager::ClickFriends)
        .Method("ClickGlobal", &LeaderBoardManager::ClickGlobal)
        .Method("ClickLocal", &LeaderBoardManager::ClickLocal);
}

NR_COMPONENT(ChoseButon) {
    type.Field("scrollrect", &ChoseButon::scrollrect).Field("other", &ChoseButon::other).Field("friend", &ChoseButon::friend_).Field("a", &ChoseButon::a);
}

NR_COMPONENT(ButonClose) {
    type.Field("name", &ButonClose::name)
        .Field("star", &ButonClose::star)
        .Field("Endlesss", &ButonClose::Endlesss)
        .Field("Level", &ButonClose::Level)
        .Field("limit", &ButonClose::limit)
        .Field("power", &ButonClose::power)
        .Field("Combat", &ButonClose::Combat)
        .Field("avatar", &ButonClose::avatar)
        .Field("spaceship", &ButonClose::spaceship)
        .Field("listspace", &ButonClose::listspace);
}

NR_COMPONENT(ShowDetailUser) { type.Field("infor", &ShowDetailUser::infor).Method("load", &ShowDetailUser::load); }

NR_COMPONENT(Endless) {
    type.Field("rank", &Endless::rank).Field("time", &Endless::time).Field("highWave", &Endless::highWave).Field("name", &Endless::name)
        .Field("avatar", &Endless::avatar).Field("Flag", &Endless::Flag);
}

NR_COMPONENT(ControllerEndLess) { type.Field("listUser", &ControllerEndLess::listUser); }

NR_COMPONENT(NewBottonleaderboard) { type.Field("check", &NewBottonleaderboard::check); }

namespace WorldBoards {

// A name or a key alone is enough for GAMESTATE::Us to count as filled; only when both are empty
// is the record built by SocialBoards used.
User PlayerRecord() {
    const User& us = GAMESTATE::Us;
    if (!us.n.empty() || !us.k.empty()) return us;
    return SocialBoards::OwnRecord();
}

void RequestBoards(std::function<void()> done) { SocialBoards::Request(std::move(done)); }

// Negative times become 0:00:00. Hours wrap after a day: 90000 seconds are 25 hours and read
// 1:00:00, while 3725 seconds read 1:02:05.
std::string PlayTime(int seconds) {
    seconds = std::max(0, seconds);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

// Widened to 64 bits before the multiplication, because a large record would overflow an int when
// multiplied by ten. A stored 1234 reads 12340.
std::string CombatText(int e) { return std::to_string(static_cast<int64_t>(e) * 10); }

} // namespace WorldBoards

// ---------------------------------------------------------------- a row

void leaderboad::Start() {
    // A row drawn before it started keeps its drawing.
    if (drawn_) return;
    // Clears the texts placed in the scene, so an unfilled row does not show them as a player's
    // figures.
    for (const Ref<WorldText>& t : {name, star, Endlesss, Level})
        if (t) t->text.clear();
}

void leaderboad::show() {
    // The field starts out holding an empty User, so this branch is reached only after someone has
    // reset it.
    if (!profile) {
        Log::Info("leaderboad: a row without a player");
        return;
    }
    const User& p = *profile;
    // The record is unpacked into fields because they outlive the drawing: the detail panel reads
    // limit, power, spaceship and powercombat, which the row itself never writes to a text.
    username = p.n;
    sumstart = p.d;
    highwave = p.b;
    level = p.c;
    id = p.k;
    limit = std::to_string(p.f);
    power = std::to_string(p.g);
    spaceship = p.h;
    powercombat = WorldBoards::CombatText(p.e);
    Write();
    Setimagewithid(id);
}

// Redraws from the fields as they stand, without consulting profile or asking for the avatar.
void leaderboad::show2() { Write(); }

void leaderboad::Write() {
    // Tells a Start that comes later not to wipe these texts. Rows can be filled while inactive or
    // before their own Start has run.
    drawn_ = true;
    if (name) name->text = username;
    if (star) star->text = std::to_string(sumstart);
    if (Endlesss) Endlesss->text = std::to_string(highwave);
    if (Level) Level->text = std::to_string(level);
}

void leaderboad::Setimagewithid(const std::string& userId) {
    if (userId.empty() || !avatar) return;
    FBAvatarDownloader::Instance()->LoadOrDownloadAvatar(avatar.Get(), userId);
    // Keeps the sprite's name for the detail panel, which copies it from here and does not load
    // the avatar itself.
    ava = avatar->sprite;
}

std::string leaderboad::Getpicture(const std::string& facebookID, std::optional<int> width, std::optional<int> height,
                                   const std::string& type, bool onlyURL) {
    return FBAvatarDownloader::Getpicture(facebookID, width, height, type, onlyURL);
}

// ---------------------------------------------------------------- the list

void demo::Start() {
    // The global tab is the one lit at start: its rows come with the answer.
    Ref<demo> self(this);
    // The answer can come after the board has been destroyed, so the callback checks its Ref
    // before loading.
    WorldBoards::RequestBoards([self] {
        if (demo* board = self.Get()) board->loadlistall();
    });
    // The player's own row does not wait for the answer; it is drawn immediately from whatever
    // record is at hand.
    if (leaderboad* row = uesr.Get()) {
        row->profile = WorldBoards::PlayerRecord();
        row->show();
    }
}

void demo::Lay(const std::vector<User>& list) {
    int n = static_cast<int>(list.size());
    // An empty list leaves the rows as they are instead of hiding them all.
    if (n == 0) return;
    // Bounded by ROWS and by the rows actually linked. With 12 players and 40 rows, rows 0 to 11
    // are filled and 12 to 39 are hidden.
    for (int i = 0; i < WorldBoards::ROWS && i < static_cast<int>(listLD.size()); ++i) {
        leaderboad* row = listLD[static_cast<size_t>(i)].Get();
        if (!row) continue;
        if (i < n) {
            row->object()->SetActive(true);
            // The row gets its own copy of the record, so later changes to the shared list show
            // only after another Lay.
            row->profile = list[static_cast<size_t>(i)];
            row->show();
        } else {
            row->object()->SetActive(false);
        }
    }
}

void demo::loadlistall() {
    // The pointer aims at the shared vector itself, so records that arrive later are seen at the
    // next call without copying.
    if (!listAll || listAll->empty()) listAll = &GAMESTATE::USall;
    Lay(*listAll);
}

void demo::loadlistfre() {
    if (!listFriend || listFriend->empty()) listFriend = &GAMESTATE::USfr;
    Lay(*listFriend);
    if (check) return;
    check = true;
    Log::Info("leaderboard: {} friends", GAMESTATE::USfr.size());
    std::vector<User>& l = *listFriend;
    // Exchange sort, highest a first: 3, 9, 5 becomes 9, 3, 5 in the first pass and 9, 5, 3 in the
    // second. Writing the bound as i + 1 < size matters, since size - 1 would wrap around for an
    // empty list. The check flag lets this run once per component.
    for (size_t i = 0; i + 1 < l.size(); ++i)
        for (size_t j = i + 1; j < l.size(); ++j)
            if (l[i].a < l[j].a) std::swap(l[i], l[j]);
}

// ---------------------------------------------------------------- the tab bar

void LeaderBoardManager::Start() {
    // Tokens are stored in the order friends, global, local, and a missing button stores none.
    // OnDestroy pairs them with the buttons by position, so both places must keep the same order.
    if (EventClickButton* b = friends.Get()) tokens_.push_back(b->OnClickButton.Add([this] { ClickFriends(); }, this));
    if (EventClickButton* b = global.Get()) tokens_.push_back(b->OnClickButton.Add([this] { ClickGlobal(); }, this));
    if (EventClickButton* b = local.Get()) tokens_.push_back(b->OnClickButton.Add([this] { ClickLocal(); }, this));
    // Taken before any drag, as it is both the lower bound of scrolling and the place each tab
    // returns to.
    if (Transform* content = scrollrect.Get()) startpoint = content->localPosition();
    setpoint();
}

void LeaderBoardManager::OnDestroy() {
    size_t next = 0;
    // The index moves on only for a button that exists, matching the way Start stored the tokens.
    for (const Ref<EventClickButton>& b : {friends, global, local})
        if (b && next < tokens_.size()) b->OnClickButton.Remove(tokens_[next++]);
    tokens_.clear();
}

// Works out the friends tab's scroll limit in board pixels, 180 more for each friend beyond five.
// Five friends or fewer give -3179 and no dragging; six give 6 * 180 - 4022 = -2942. It reads
// countfr when called, so a changed count needs another call.
void LeaderBoardManager::setpoint() {
    clampy = countfr < 6 ? -3179 : countfr * 180 - 4022;
    enable = countfr > 5;
}

void LeaderBoardManager::Update() {
    Transform* content = scrollrect.Get();
    if (!content) return;
    cu = content->localPosition();
    // Pixels to world units: with the default 100 per unit, -3179 becomes -31.79.
    float limit = static_cast<float>(clampy) / pixelsPerUnit;
    // Only the friends tab is held at this limit. The check runs each frame and so corrects the
    // position after a drag, also setting x back to 0.
    if (frend && cu.y >= limit) content->SetLocalPosition({0, limit, cu.z});
}

void LeaderBoardManager::OnDrag(PointerEvent& e) {
    Transform* content = scrollrect.Get();
    Camera* cam = Camera::main();
    // A friends list too short to scroll ignores the finger; the other tabs do not look at enable.
    if (!content || !cam || (frend && !enable)) return;
    // The previous and current finger positions are both converted to world points, so their
    // difference follows the camera's scale. Only the vertical part is used. If the start is at y
    // 2 and the content at 2.5, a downward move of 1 would give 1.5 and is held at 2.
    Vec3 from = cam->ScreenToWorldPoint({e.position.x - e.delta.x, e.position.y - e.delta.y, 0});
    Vec3 to = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    Vec3 p = content->localPosition();
    // Up to the board's end and down to its start.
    float y = std::max(startpoint.y, p.y + (to.y - from.y));
    content->SetLocalPosition({p.x, y, p.z});
}

// Switches off every tab highlight and puts the content back at its start, so a tab does not open
// at the scroll position of the last one. The click handlers call it before lighting their own
// sprite.
void LeaderBoardManager::DeactiveAll() {
    for (const Ref<SpriteRenderer>& s : {spriteFriends, spriteGlobal, spriteLocal})
        if (s) s->object()->SetActive(false);
    if (Transform* content = scrollrect.Get()) content->SetLocalPosition(startpoint);
}

void LeaderBoardManager::ClickFriends() {
    // Turns on the friends-only limit in Update and the enable test in OnDrag; ClickGlobal turns
    // them off again.
    frend = true;
    DeactiveAll();
    if (spriteFriends) spriteFriends->object()->SetActive(true);
    if (demo* d = a.Get()) d->loadfrface();
}

void LeaderBoardManager::ClickGlobal() {
    frend = false;
    DeactiveAll();
    if (spriteGlobal) spriteGlobal->object()->SetActive(true);
    if (demo* d = a.Get()) d->loadlistall();
}

void LeaderBoardManager::ClickLocal() {
    DeactiveAll();
    if (spriteLocal) spriteLocal->object()->SetActive(true);
}

// ---------------------------------------------------------------- a tab button

void ChoseButon::Start() {
    // The highlight that gets lit is the SpriteRenderer on this button's own object.
    current = object()->GetComponent<SpriteRenderer>();
    if (Transform* content = scrollrect.Get()) startpoint = content->localPosition();
}

void ChoseButon::OnPointerDown(PointerEvent&) {
    demo* d = a.Get();
    if (!d) return;
    if (friend_) d->loadlistfre();
    else d->loadlistall();
    // Only marks the content for its return; Update then glides it back over several frames.
    reload = true;
    if (current) current->object()->SetActive(true);
    for (const Ref<SpriteRenderer>& s : other)
        if (s) s->object()->SetActive(false);
}

void ChoseButon::Update() {
    Transform* content = scrollrect.Get();
    if (!a || !content) return;
    cu = content->localPosition();
    if (!reload) return;
    // Covers a share of the remaining distance each frame, about a sixth at 60 frames a second, so
    // the motion slows as it arrives. The cap at 1 stops a frame longer than 0.1 seconds from
    // overshooting.
    float f = std::min(1.0f, Time::deltaTime() * 10);
    content->SetLocalPosition(cu + (startpoint - cu) * f);
    // The easing only approaches the start, so being within 0.03 above it counts as arrived.
    // Without this tolerance the glide would go on pulling against the player's drag.
    if (content->localPosition().y <= startpoint.y + 0.03f) reload = false;
}

// ---------------------------------------------------------------- the detail panel

void ShowDetailUser::Start() {
    // Links set beforehand are kept; only empty ones are looked up. The panel is then expected on
    // the first child of the scene object named Show.
    if (!show) show = SceneObject::Find("Show");
    if (!detail && show && show->transform()->childCount() > 0) detail = show->transform()->GetChild(0)->object()->GetComponent<ButonClose>();
    if (!infor) infor = object()->GetComponent<leaderboad>();
}

void ShowDetailUser::OnPointerDown(PointerEvent&) { load(); }

void ShowDetailUser::load() {
    ButonClose* panel = detail.Get();
    leaderboad* row = infor.Get();
    // All three are needed: the row to read, the panel to fill and the object to slide. With one
    // missing, nothing is changed.
    if (!panel || !row || !show) return;
    if (panel->name) panel->name->text = row->username;
    if (panel->star) panel->star->text = std::to_string(row->sumstart);
    if (panel->Endlesss) panel->Endlesss->text = std::to_string(row->highwave);
    if (panel->Level) panel->Level->text = std::to_string(row->level);
    if (panel->avatar && !row->ava.empty()) panel->avatar->sprite = row->ava;
    if (panel->limit) panel->limit->text = row->limit;
    if (panel->power) panel->power->text = row->power;
    if (panel->Combat) panel->Combat->text = row->powercombat;
    // Only the index is handed over; ButonClose::Update turns it into a sprite.
    panel->space = row->spaceship;
    // Slides the Show object into view at y 0. Pressing the panel sends its parent back to the
    // height noted in ButonClose::Start.
    Tweens::MoveY(show->transform(), 0, 0.3f).SetEase(Ease::OutQuad);
    PlaySceneClick();
}

void ButonClose::Start() {
    // Notes the parent's resting position, which has to happen before the panel is first slid
    // open, or closing would return it to the wrong height.
    if (Transform* parent = transform()->parent()) currenttramform = parent->position();
}

void ButonClose::OnPointerDown(PointerEvent&) {
    if (Transform* parent = transform()->parent()) Tweens::MoveY(parent, currenttramform.y, 0.3f).SetEase(Ease::OutQuad);
    PlaySceneClick();
}

void ButonClose::Update() {
    // An index outside listspace leaves the current sprite in place.
    if (spaceship && space >= 0 && space < static_cast<int>(listspace.size())) spaceship->sprite = listspace[static_cast<size_t>(space)];
}

// ---------------------------------------------------------------- the endless board

void ControllerEndLess::Start() {
    // Takes the smaller count, so neither list is read past its end: 3 records and 10 rows switch
    // on the first 3. Rows beyond that are not touched.
    size_t k = std::min(GAMESTATE::ENDLESS.size(), listUser.size());
    for (size_t i = 0; i < k; ++i)
        if (SceneObject* row = listUser[i].Get()) row->SetActive(true);
}

void Endless::Start() {
    // Ranks count from 1, so rank 1 reads entry 0. A rank with no record leaves the texts
    // unchanged.
    if (rank < 1 || static_cast<size_t>(rank) > GAMESTATE::ENDLESS.size()) return;
    thisUser = GAMESTATE::ENDLESS[static_cast<size_t>(rank - 1)];
    if (name) name->SetText(thisUser.name);
    if (highWave) highWave->SetText(std::to_string(thisUser.hightWave));
    if (time) time->SetText(ReturnTime(thisUser.Second));
}

void NewBottonleaderboard::OnPointerDown(PointerEvent&) {
    PlaySceneClick();
    // No callback is passed, so the result of the sign-in is not used here.
    FBManager::OnLoginClick(nullptr);
}
