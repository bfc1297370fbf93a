/*
 * Shows friends in several forms: a strip of five slots, a card, a popup, and a badge for open
 * requests. The strip takes a list of users, fills its slots and slides in; a click on a slot goes
 * through UIFriendLeaderboard, which hands a copy of the record to the popup. Card and popup turn
 * the raw numbers into text through the same FriendFigures functions, so both read alike. The
 * badge stands apart and is driven by the event bus or by a direct call.
 */
#include "online/FriendViews.h"

#include "core/SoundManager.h"
#include "online/EventManager.h"
#include "online/FBAvatarDownloader.h"
#include "online/SocialLogin.h"
#include "online/UIInputName.h"
#include "screens/frontend/EventClickButton.h"
#include "state/GAMESTATE.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(GroupFriendsView) {
    type.Field("btnClose", &GroupFriendsView::btnClose)
        .Field("listFriend", &GroupFriendsView::listFriend)
        .Field("avataList", &GroupFriendsView::avataList)
        .Field("nameList", &GroupFriendsView::nameList)
        .Method("Hide", &GroupFriendsView::Hide)
        .Method("ShowRanked", &GroupFriendsView::ShowRanked);
}

NR_COMPONENT(ProfileFriendView) {
    type.Field("avata", &ProfileFriendView::avata)
        .Field("txtName", &ProfileFriendView::txtName)
        .Field("txtHighWave", &ProfileFriendView::txtHighWave)
        .Field("txtLevel", &ProfileFriendView::txtLevel)
        .Field("bestSpaceship", &ProfileFriendView::bestSpaceship)
        .Field("listSpaceship", &ProfileFriendView::listSpaceship)
        .Field("txtLimit", &ProfileFriendView::txtLimit)
        .Field("txtPower", &ProfileFriendView::txtPower)
        .Field("txtCombatPower", &ProfileFriendView::txtCombatPower)
        .Field("btnClose", &ProfileFriendView::btnClose)
        .Method("Hide", &ProfileFriendView::Hide);
}

NR_COMPONENT(UIProfileFriend) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("imgAvatar", &UIProfileFriend::imgAvatar)
        .Field("txtName", &UIProfileFriend::txtName)
        .Field("txtCampaign", &UIProfileFriend::txtCampaign)
        .Field("txtEndless", &UIProfileFriend::txtEndless)
        .Field("imgSpaceship", &UIProfileFriend::imgSpaceship)
        .Field("txtLimit", &UIProfileFriend::txtLimit)
        .Field("txtPower", &UIProfileFriend::txtPower)
        .Field("txtCombat", &UIProfileFriend::txtCombat)
        .Field("btnClose", &UIProfileFriend::btnClose)
        .Field("listSpaceship", &UIProfileFriend::listSpaceship)
        .Method("ClickClose", &UIProfileFriend::ClickClose);
}

NR_COMPONENT(FriendNotification) {
    type.Field("isFriendNotification", &FriendNotification::isFriendNotification)
        .Field("number", &FriendNotification::number)
        .Field("backgroundImg", &FriendNotification::backgroundImg)
        .Field("animator", &FriendNotification::animator);
}

void Friends::SetData(std::string id_, std::string name_, int score_, int level_, int bestSpaceship_, int limit_, int power_, int highWave_,
                      int combatPower_) {
    id = std::move(id_);
    name = std::move(name_);
    score = score_;
    level = level_;
    bestSpaceship = bestSpaceship_;
    limit = limit_;
    power = power_;
    highWaveEndless = highWave_;
    combatPower = combatPower_;
}

// Returns the ids in the order of the list, repeats included.
std::vector<std::string> FriendListData::FriendListString() const {
    std::vector<std::string> ids;
    ids.reserve(friendsList.size());
    for (const ChatUserData& f : friendsList) ids.push_back(f.SenderID());
    return ids;
}

namespace FriendFigures {
std::string Name(const std::string& name) { return UIInputName::FirstCharacters(name, static_cast<int>(NAME_CHARACTERS)); }
// The result is at least 3, which the views rely on when they use ship - 1 as an index without a
// lower check: 0, 1 and 2 give 3, while 5 stays 5.
int Ship(int bestSpaceship) { return bestSpaceship <= 2 ? 3 : bestSpaceship; }
// Shown with 10 added, so 5 reads "15". Widened to 64 bits first, as the sum could overflow an
// int.
std::string Limit(int limit) { return std::to_string(static_cast<int64_t>(limit) + 10); }
// Expects the ship as Ship() returns it: power 20 with a stored ship of 1 counts as ship 3 and
// reads 20 + 3 + 7 = "30".
std::string Power(int power, int ship) { return std::to_string(static_cast<int64_t>(power) + ship + 7); }
// Appends the zeros as text instead of multiplying, so a large figure cannot overflow: 12 reads
// "12000".
std::string Combat(int combatPowerThousands) { return std::to_string(combatPowerThousands) + "000"; }
} // namespace FriendFigures

// ---------------------------------------------------------------- the strip

void GroupFriendsView::Start() {
    // Open calls Start itself, as the strip may be opened before its own Start has run. A second
    // pass would take the slid-in position for the resting one and bind the buttons twice.
    if (started_) return;
    started_ = true;
    friends.clear();
    // Taken from the first slot before a friend's picture replaces it; Open puts it back into
    // slots that have no friend.
    if (!avataList.empty() && avataList[0]) defaultAvatar = avataList[0]->sprite;
    // Positions are the strip's own within its parent: x 0 is the parent's middle.
    savePosition = transform()->localPosition();
    auto bind = [this](const Ref<EventClickButton>& b, std::function<void()> fn) {
        // The token is kept beside the button so that OnDestroy can take off exactly this handler.
        if (EventClickButton* button = b.Get()) tokens_.emplace_back(b, button->OnClickButton.Add(std::move(fn), this));
    };
    bind(btnClose, [this] { Hide(); });
    // Slots count from 1 while the list counts from 0. The number is captured by value, so each
    // handler keeps its own.
    for (int n = 1; n <= SLOTS && n <= static_cast<int>(listFriend.size()); ++n) bind(listFriend[static_cast<size_t>(n - 1)], [this, n] { ShowSlot(n); });
}

void GroupFriendsView::OnDestroy() {
    // A button may be destroyed before the strip; its Ref then gives null and there is nothing to
    // take off.
    for (auto& [button, token] : tokens_)
        if (EventClickButton* b = button.Get()) b->OnClickButton.Remove(token);
    tokens_.clear();
}

void GroupFriendsView::Show(const std::vector<User>& friend_) {
    // The scene's own strip; a screen without one gets none made.
    if (!singleton_detail::FindFirst<GroupFriendsView>()) {
        Log::Info("friends: this screen has no friend strip");
        return;
    }
    Instance()->Open(friend_);
}

void GroupFriendsView::Open(const std::vector<User>& friend_) {
    // Must come before the move below: Start records the resting position that Hide slides back
    // to.
    Start();
    friends = friend_;
    checkShow = true;
    Tweens::LocalMoveX(transform(), 0, 0.3f).SetEase(Ease::OutQuad);
    // With three friends, slots 0 to 2 get names and pictures, while slots 3 and 4 go back to the
    // default picture and an empty name, so nothing stays from an earlier, longer list.
    for (size_t i = 0; i < avataList.size() && i < static_cast<size_t>(SLOTS); ++i) {
        Image* picture = avataList[i].Get();
        Text* label = i < nameList.size() ? nameList[i].Get() : nullptr;
        if (i >= friends.size()) {
            if (picture) picture->sprite = defaultAvatar;
            if (label) label->SetText("");
            continue;
        }
        // The pictures the game draws for the network's users; an unknown user keeps the slot's.
        if (picture && !friends[i].k.empty()) FBAvatarDownloader::Instance()->LoadOrDownloadAvatar(picture, friends[i].k);
        if (label) label->SetText(FriendFigures::Name(friends[i].n));
    }
}

void GroupFriendsView::ShowRanked() {
    PlayClickSound();
    // Works on a copy, so the order of the shared friend list does not change.
    std::vector<User> ranked = GAMESTATE::friend_;
    // Sorts by level first and best wave second, as the sign-in stores them: level 12 with wave 40
    // gives 12040 and comes before level 11 with wave 999, 11999. The sum is 64 bits wide so a
    // large level cannot overflow it, and friends with equal sums keep their order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const User& x, const User& y) {
        return static_cast<int64_t>(x.c) * 1000 + x.b > static_cast<int64_t>(y.c) * 1000 + y.b;
    });
    if (ranked.size() > static_cast<size_t>(SLOTS)) ranked.resize(SLOTS);
    Open(ranked);
}

void GroupFriendsView::ShowSlot(int n) {
    // A slot without a friend can still be clicked; it then opens nothing.
    if (n < 1 || static_cast<size_t>(n) > friends.size()) return;
    std::string picture = static_cast<size_t>(n) <= avataList.size() && avataList[static_cast<size_t>(n - 1)] ? avataList[static_cast<size_t>(n - 1)]->sprite : "";
    UIFriendLeaderboard::Show(friends[static_cast<size_t>(n - 1)], picture, false, "--", "--");
}

void GroupFriendsView::Hide() {
    PlayClickSound();
    Tweens::LocalMoveX(transform(), savePosition.x, 0.3f).SetEase(Ease::OutQuad);
    // The strip may be destroyed with its scene before the delay ends. The Ref then gives null,
    // where a captured this would dangle.
    Ref<GroupFriendsView> self(this);
    // Half a second outlasts the 0.3 second slide, so checkShow drops once the strip is back at
    // rest.
    Tweens::DelayedCall(0.5f, [self] {
        if (GroupFriendsView* strip = self.Get()) strip->SetDefault();
    });
}

void GroupFriendsView::SetDefault() { checkShow = false; }

// ---------------------------------------------------------------- the profile card

void ProfileFriendView::Start() {
    // Show calls Start first for the same reason as the strip: the resting position has to be read
    // before the card moves, and the close button bound once.
    if (started_) return;
    started_ = true;
    savePosition = transform()->localPosition();
    if (EventClickButton* b = btnClose.Get()) b->OnClickButton.Add([this] { Hide(); }, this);
}

void ProfileFriendView::Show(Friends& f) {
    Start();
    checkShow = true;
    Tweens::LocalMoveY(transform(), 0, 0.3f).SetEase(Ease::OutQuad);
    if (Text* t = txtName.Get()) t->SetText(FriendFigures::Name(f.name));
    if (Text* t = txtHighWave.Get()) t->SetText(std::to_string(f.highWaveEndless));
    if (Text* t = txtLevel.Get()) t->SetText(std::to_string(f.level));
    // Written back into the caller's record, which is why Show takes it by non-const reference. It
    // has to come before the picture and the power text, as both use the adjusted ship.
    f.bestSpaceship = FriendFigures::Ship(f.bestSpaceship);
    // Ship 3 uses entry 2. A ship beyond the end of the list leaves the picture as it is.
    if (Image* ship = bestSpaceship.Get(); ship && static_cast<size_t>(f.bestSpaceship) <= listSpaceship.size())
        ship->sprite = listSpaceship[static_cast<size_t>(f.bestSpaceship - 1)];
    if (Text* t = txtLimit.Get()) t->SetText(FriendFigures::Limit(f.limit));
    if (Text* t = txtPower.Get()) t->SetText(FriendFigures::Power(f.power, f.bestSpaceship));
    if (Text* t = txtCombatPower.Get()) t->SetText(FriendFigures::Combat(f.combatPower));
    if (Image* a = avata.Get(); a && !f.id.empty()) FBAvatarDownloader::Instance()->LoadOrDownloadAvatar(a, f.id);
}

void ProfileFriendView::Hide() {
    Vec3 p = transform()->localPosition();
    // Sets the height back at once instead of sliding; x and z stay as they are.
    transform()->SetLocalPosition({p.x, savePosition.y, p.z});
    Ref<ProfileFriendView> self(this);
    Tweens::DelayedCall(0.5f, [self] {
        if (ProfileFriendView* card = self.Get()) card->SetDefault();
    });
}

// ---------------------------------------------------------------- the profile popup

void UIProfileFriend::Start() {
    if (started_) return;
    started_ = true;
    if (Button* b = btnClose.Get()) b->onClick.AddListener([this] { ClickClose(); }, this);
}

void UIProfileFriend::Show(User& f) {
    UIProfileFriend* popup = Instance();
    if (!popup) return;
    // Filled before it is shown, so the popup does not appear with the previous friend's figures.
    popup->Fill(f);
    // The base class has to be named: the static Show of this class hides the one it inherits.
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void UIProfileFriend::Fill(User& f) {
    if (Text* t = txtName.Get()) t->SetText(FriendFigures::Name(f.n));
    if (Text* t = txtEndless.Get()) t->SetText(std::to_string(f.b));
    if (Text* t = txtCampaign.Get()) t->SetText(std::to_string(f.c));
    // Changes the record passed in, as the card does, and has to come before the power text that
    // adds the ship. Callers that need their record unchanged pass a copy.
    f.h = FriendFigures::Ship(f.h);
    if (Image* ship = imgSpaceship.Get(); ship && static_cast<size_t>(f.h) <= listSpaceship.size())
        ship->sprite = listSpaceship[static_cast<size_t>(f.h - 1)];
    if (Text* t = txtLimit.Get()) t->SetText(FriendFigures::Limit(f.f));
    if (Text* t = txtPower.Get()) t->SetText(FriendFigures::Power(f.g, f.h));
    if (Text* t = txtCombat.Get()) t->SetText(FriendFigures::Combat(f.e));
    if (Image* a = imgAvatar.Get(); a && !f.k.empty()) FBAvatarDownloader::Instance()->LoadOrDownloadAvatar(a, f.k);
}

void UIProfileFriend::ClickClose() {
    PlayClickSound();
    Hide();
}

void UIFriendLeaderboard::Show(const User& user, const std::string&, bool, const std::string&, const std::string&) {
    // An empty record is nobody's card.
    if (user.n.empty() && user.k.empty()) return;
    // The popup adjusts the ship in the record it is given; the copy keeps the strip's own list as
    // it was.
    User shown = user;
    UIProfileFriend::Show(shown);
}

void UIFriendLeaderboard::ClickClose() {
    // Asks for an existing popup, so closing does not create one just to hide it.
    if (UIProfileFriend* popup = UIProfileFriend::Existing()) popup->Hide();
}

// ---------------------------------------------------------------- the request badge

void FriendNotification::OnCreate() { Reveal(false); }

void FriendNotification::OnEnable() {
    // With the flag off the badge ignores request counts and is driven by Noti alone, as on a chat
    // head.
    if (!isFriendNotification) return;
    EventManager::AddListener(EventName::RemainFriendRequestEvent, [this](const std::any& count) { OnFriendRequestCountEvent(count); }, this);
}

// Pairs with OnEnable, so switching the badge off and on does not leave two listeners. When none
// was added there is nothing to remove.
void FriendNotification::OnDisable() { EventManager::RemoveListener(EventName::RemainFriendRequestEvent, this); }

void FriendNotification::Reveal(bool shown) {
    if (Image* bg = backgroundImg.Get()) bg->object()->SetActive(shown);
    if (Text* t = number.Get()) t->object()->SetActive(shown);
}

void FriendNotification::OnFriendRequestCountEvent(const std::any& quality) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
    // match exactly: a count sent as size_t is refused, so senders must pass an int.
    const int* count = std::any_cast<int>(&quality);
    if (!count) {
        Log::Error("friends: a request count that is no number; the badge keeps its count");
        return;
    }
    if (Text* t = number.Get()) t->SetText(std::to_string(*count));
    // The last request answered brings a count of 0, which hides the badge; a count of 3 shows it
    // with "3".
    Reveal(*count > 0);
    if (Animator* a = animator.Get()) a->Play("NotificationAnimation");
}

void FriendNotification::Noti() {
    Reveal(true);
    // The mark stays until a later request count overwrites it.
    if (Text* t = number.Get()) t->SetText("!");
    if (Animator* a = animator.Get()) a->Play("NotificationAnimation");
}
