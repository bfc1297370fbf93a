/*
 * Runs sign-in and the rewards for invited friends: a popup that only signs in, a reward panel, a
 * second panel placed in the world, and buttons that open other screens. Both panels pay tiers
 * through InviteTiers, which compares the network's count of invited friends with a threshold per
 * tier and looks up a paid mark in the preferences. The mark is shared, so a tier paid on one
 * panel is closed on the other. Each panel also keeps checkget, its view of the tiers at the last
 * refresh, and asks InviteTiers again before paying.
 */
#include "online/SocialLogin.h"

#include "core/AnalysticManager.h"
#include "economy/RewardKinds.h"
#include "economy/UIRewardAll.h"
#include "hangar/ships/ImageChange.h"
#include "online/FBManager.h"
#include "online/SocialNetwork.h"
#include "online/UIInputName.h"
#include "online/UiInviteFr.h"
#include "core/WaitScene.h"
#include "screens/ScreenText.h"
#include "screens/frontend/EventClickButton.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(UILoginFBReward) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("listBtnClaim", &UILoginFBReward::listBtnClaim)
        .Field("listImgClaim", &UILoginFBReward::listImgClaim)
        .Field("listImgGold", &UILoginFBReward::listImgGold)
        .Field("btnLogin", &UILoginFBReward::btnLogin)
        .Field("txtLogin", &UILoginFBReward::txtLogin)
        .Field("goldFB", &UILoginFBReward::goldFB)
        .Field("sprEnable", &UILoginFBReward::sprEnable)
        .Field("sprDisable", &UILoginFBReward::sprDisable)
        .Field("sprGoldEnable", &UILoginFBReward::sprGoldEnable)
        .Field("sprGoldDisable", &UILoginFBReward::sprGoldDisable)
        .Field("txtFriend", &UILoginFBReward::txtFriend)
        .Field("btnClose", &UILoginFBReward::btnClose)
        .Method("ClickClaim1", &UILoginFBReward::ClickClaim1)
        .Method("ClickClaim2", &UILoginFBReward::ClickClaim2)
        .Method("ClickClaim3", &UILoginFBReward::ClickClaim3)
        .Method("ClickClaim4", &UILoginFBReward::ClickClaim4)
        .Method("ClickLogin", &UILoginFBReward::ClickLogin)
        .Method("ClickClose", &UILoginFBReward::ClickClose)
        .Method("ClickInvite", &UILoginFBReward::ClickInvite);
}

NR_COMPONENT(PopupLoginFB) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnLogin", &PopupLoginFB::btnLogin)
        .Field("btnClose", &PopupLoginFB::btnClose)
        .Method("ClickLogin", &PopupLoginFB::ClickLogin)
        .Method("ClickClose", &PopupLoginFB::ClickClose);
}

NR_COMPONENT(FaceBookLoginButton) {
    type.Field("soundClick", &FaceBookLoginButton::soundClick)
        .Field("coutFriend", &FaceBookLoginButton::coutFriend)
        .Field("listGold", &FaceBookLoginButton::listGold)
        .Field("claimGold", &FaceBookLoginButton::claimGold)
        .Field("goldFB", &FaceBookLoginButton::goldFB)
        .Method("Claim1", &FaceBookLoginButton::Claim1)
        .Method("Claim2", &FaceBookLoginButton::Claim2)
        .Method("Claim3", &FaceBookLoginButton::Claim3)
        .Method("Claim4", &FaceBookLoginButton::Claim4);
}

NR_COMPONENT(Loginfacebook) {
    type.Field("parent", &Loginfacebook::parent).Field("manager", &Loginfacebook::manager).Field("checkFirst", &Loginfacebook::checkFirst);
}

NR_COMPONENT(SocialEntry) {
    type.Method("ShowNickname", &SocialEntry::ShowNickname)
        .Method("ShowLoginReward", &SocialEntry::ShowLoginReward)
        .Method("ShowBoards", &SocialEntry::ShowBoards);
}

// Looks the sound object up by name at each click; a scene without it, or without its SoundFollow,
// simply stays silent.
void PlaySceneClick() {
    if (SceneObject* go = SceneObject::Find("SoundClick"))
        if (SoundFollow* s = go->GetComponent<SoundFollow>()) s->PlaySound();
}

namespace InviteTiers {

// The preference that marks a tier as paid: tier 2 uses "GoldInvite2", where 0 or no entry means
// unpaid and the claims write 1.
std::string Key(int tier) { return fmt::format("GoldInvite{}", tier); }

// Signed out counts as 0 friends, whatever the network may remember.
int Invited() {
    SocialNetwork& network = SocialNetwork::Current();
    return network.IsLoggedIn() ? network.InvitedFriends() : 0;
}

// Tiers count from 1 while FRIENDS is indexed from 0, so tier 4 reads FRIENDS[3]. The range check
// must stay ahead of that lookup.
bool Claimable(int tier) {
    if (tier < 1 || tier > COUNT) return false;
    return Prefs::GetInt(Key(tier), 0) == 0 && Invited() >= FRIENDS[static_cast<size_t>(tier - 1)];
}

} // namespace InviteTiers

namespace {
// Gives null for an index outside the list as well as for an empty entry, so a panel with fewer
// buttons or images than tiers still works.
template <typename T> T* At(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}
} // namespace

// ---------------------------------------------------------------- the reward panel

void UILoginFBReward::Show() {
    // Does nothing when there is no instance. The base call is qualified because this class's own
    // Show hides the one with arguments.
    if (UILoginFBReward* popup = Instance()) popup->BasePopup::Show(nullptr, true, nullptr);
}

// The flag keeps a repeated Start from adding the listeners twice, which would make one click act
// two times.
void UILoginFBReward::Start() {
    if (started_) return;
    started_ = true;
    if (Button* b = btnLogin.Get()) b->onClick.AddListener([this] { ClickLogin(); }, this);
    if (Button* b = btnClose.Get()) b->onClick.AddListener([this] { ClickClose(); }, this);
    CheckFriendReward();
}

// Has a flag of its own because it is called from every refresh, not just from Start. The index is
// captured by value, so each button keeps its own tier: button 0 claims tier 1.
void UILoginFBReward::BindClaims() {
    if (claimsBound_) return;
    claimsBound_ = true;
    for (int i = 0; i < InviteTiers::COUNT; ++i)
        if (Button* b = At(listBtnClaim, i)) b->onClick.AddListener([this, i] { Claim(i + 1); }, this);
}

// Redraws the whole panel from the preferences and the network, and renews checkget, which Claim
// relies on. It can be called repeatedly: after sign-in, after inviting, or when a claim turns out
// to be stale.
void UILoginFBReward::CheckFriendReward() {
    bool firstPaid = Prefs::GetInt("FirstLoginFB", 0) != 0;
    if (SceneObject* badge = goldFB.Get()) badge->SetActive(!firstPaid);
    bool signedIn = SocialNetwork::Current().IsLoggedIn();
    if (Text* t = txtLogin.Get()) t->SetText(Localized(signedIn ? "txt_signed_in" : "btn_login"));
    if (Button* b = btnLogin.Get()) b->interactable = !signedIn;
    BindClaims();
    for (int i = 0; i < InviteTiers::COUNT; ++i) {
        checkget[static_cast<size_t>(i)] = InviteTiers::Claimable(i + 1);
        bool claimed = Prefs::GetInt(InviteTiers::Key(i + 1), 0) == 1;
        if (Image* img = At(listImgClaim, i)) img->sprite = checkget[static_cast<size_t>(i)] ? sprEnable : sprDisable;
        // The gold image stays lit after payment while the claim image goes dark: a paid tier
        // shows sprDisable with sprGoldEnable, and one not yet reached shows both disabled
        // sprites.
        if (Image* img = At(listImgGold, i)) img->sprite = checkget[static_cast<size_t>(i)] || claimed ? sprGoldEnable : sprGoldDisable;
    }
    if (Text* t = txtFriend.Get()) t->SetText(std::to_string(InviteTiers::Invited()));
}

void UILoginFBReward::Claim(int tier) {
    PlayClickSound();
    size_t i = static_cast<size_t>(tier - 1);
    // For tier 0 the index above wraps to a huge number, so the range tests must come before
    // checkget is read.
    if (tier < 1 || tier > InviteTiers::COUNT || !checkget[i]) return;
    // The key is what makes a tier pay once: a flag set by an older look of the panel does not.
    if (!InviteTiers::Claimable(tier)) {
        // Reached when the tier was lit here but has since been paid elsewhere or lost its friend
        // count, for example by signing out; the redraw brings the panel up to date.
        CheckFriendReward();
        return;
    }
    struct Tier {
        int gold, crystals, chests;
        bool epic;
    };
    // One row per tier, matched by index to FRIENDS and to the keys. Tier 3 pays 10000 gold, 10
    // crystals and 2 normal chests; tier 4 pays 30000 gold, 20 crystals and 1 epic chest.
    static constexpr Tier TIERS[InviteTiers::COUNT] = {{1000, 0, 0, false}, {3000, 2, 1, false}, {10000, 10, 2, false}, {30000, 20, 1, true}};
    const Tier& t = TIERS[i];
    GoldInapp::UpdateGold(t.gold, CollectGold::InviteFriends);
    if (t.crystals > 0) GoldInapp::UpdateCrystal(t.crystals, CollectCrystal::InviteFriends);
    checkget[i] = false;
    if (Image* img = At(listImgClaim, tier - 1)) img->sprite = sprDisable;
    // Once written, this makes Claimable false for the tier on both panels; clearing checkget
    // alone would last only until the next refresh.
    Prefs::SetInt(InviteTiers::Key(tier), 1);
    if (t.chests > 0) {
        if (t.epic) ItemManager::Instance()->AddEpicChest(t.chests, CollectChest::InviteFB);
        else ItemManager::Instance()->AddNormalChest(t.chests, CollectChest::InviteFB);
    }
    // The claim is reported by the tier's friend threshold, not by its number, and only if the
    // analytics object already exists.
    if (AnalysticManager* a = AnalysticManager::Existing()) a->FriendClaim(InviteTiers::FRIENDS[i]);
    // The first tier has neither crystals nor chests, so it gets the plain gold display; the item
    // display below always lists three kinds.
    if (tier == 1) {
        UIRewardAll::ShowGold(t.gold, false);
    } else {
        int chest = static_cast<int>(t.epic ? TypeRewardAll::EPIC_CHEST : TypeRewardAll::NORMAL_CHEST);
        UIRewardAll::ShowItem({static_cast<int>(TypeRewardAll::GOLD), static_cast<int>(TypeRewardAll::CRYSTAL), chest},
                              {t.gold, t.crystals, t.chests}, false, false, 0, "", 0);
    }
}

void UILoginFBReward::ClickLogin() {
    PlayClickSound();
    // The answer may come after the panel is gone, so the callback holds a Ref and tests it
    // instead of capturing this. A failed sign-in leaves the panel as it was.
    Ref<UILoginFBReward> self(this);
    FBManager::OnLoginClick([self](bool success) {
        if (success && self) self->CheckFriendReward();
    });
}

void UILoginFBReward::ClickClose() {
    PlayClickSound();
    Hide();
}

void UILoginFBReward::ClickInvite() {
    PlayClickSound();
    // Inviting can raise the friend count, so the popup is handed a callback that redraws the
    // tiers, guarded by a Ref as in ClickLogin.
    Ref<UILoginFBReward> self(this);
    if (UiInviteFr* invite = UiInviteFr::Instance())
        invite->BasePopup::Show(nullptr, true, [self] {
            if (self) self->CheckFriendReward();
        });
}

// Puts the user's id in front of the tier key: user "42" with index 3 gives "42GoldInvite3". The
// claims here use InviteTiers::Key, which has no user part.
std::string UILoginFBReward::GetFBInviteClaimRef(const std::string& userId, int index) {
    return fmt::format("{}GoldInvite{}", userId, index);
}

// ---------------------------------------------------------------- the sign-in popup

void PopupLoginFB::Show() {
    if (PopupLoginFB* popup = Instance()) popup->BasePopup::Show(nullptr, true, nullptr);
}

// Guarded like the reward panel's Start, so the buttons are bound once.
void PopupLoginFB::Start() {
    if (started_) return;
    started_ = true;
    if (Button* b = btnLogin.Get()) b->onClick.AddListener([this] { ClickLogin(); }, this);
    if (Button* b = btnClose.Get()) b->onClick.AddListener([this] { ClickClose(); }, this);
}

void PopupLoginFB::ClickLogin() {
    PlayClickSound();
    // The result is ignored and the popup hides at once, without waiting for the sign-in to
    // succeed or fail.
    FBManager::OnLoginClick([](bool) {});
    Hide();
}

void PopupLoginFB::ClickClose() {
    PlayClickSound();
    Hide();
}

// ---------------------------------------------------------------- the world panel

void FaceBookLoginButton::Start() {
    if (SceneObject* badge = goldFB.Get()) badge->SetActive(Prefs::GetInt("FirstLoginFB", 0) == 0);
}

// Subscribes the claim buttons and takes a fresh view of the tiers each time the panel is enabled;
// OnDisable undoes the subscriptions, so the two must stay paired or a click would be heard more
// than once.
void FaceBookLoginButton::OnEnable() {
    normalScale_ = transform()->localScale();
    for (int i = 0; i < InviteTiers::COUNT; ++i) {
        EventClickButton* b = At(claimGold, i);
        if (!b) continue;
        if (ImageChange* look = b->object()->GetComponent<ImageChange>()) look->ChangeImage(2);
        // Tokens are stored only for buttons that exist, in list order. OnDisable depends on that
        // order to match them up again.
        tokens_.push_back(b->OnClickButton.Add([this, i] { Claim(i + 1); }, this));
    }
    if (ImageChange* own = object()->GetComponent<ImageChange>()) own->ChangeImage(0);
    for (int i = 0; i < InviteTiers::COUNT; ++i) {
        checkget[static_cast<size_t>(i)] = InviteTiers::Claimable(i + 1);
        if (ImageChange* icon = At(listGold, i)) icon->ChangeImage(checkget[static_cast<size_t>(i)] ? 1 : 0);
    }
    if (WorldText* t = coutFriend.Get()) t->text = std::to_string(InviteTiers::Invited());
}

void FaceBookLoginButton::OnDisable() {
    // Steps through the tokens separately from the buttons: if the second button is missing, the
    // third one takes token 1, not token 2. This holds as long as claimGold is unchanged since
    // OnEnable.
    size_t next = 0;
    for (int i = 0; i < InviteTiers::COUNT && next < tokens_.size(); ++i)
        if (EventClickButton* b = At(claimGold, i)) b->OnClickButton.Remove(tokens_[next++]);
    tokens_.clear();
}

void FaceBookLoginButton::OnPointerEnter(PointerEvent&) {
    // Without this test a second enter would take the enlarged scale for the normal one, growing
    // 1.0 to 1.1 and then 1.21, and the exit would restore 1.1.
    if (scaled_) return;
    scaled_ = true;
    normalScale_ = transform()->localScale();
    transform()->SetLocalScale(normalScale_ * 1.1f);
}

void FaceBookLoginButton::OnPointerExit(PointerEvent&) {
    // An exit without an enter before it leaves the scale alone.
    if (!scaled_) return;
    scaled_ = false;
    transform()->SetLocalScale(normalScale_);
}

void FaceBookLoginButton::OnPointerClick(PointerEvent&) {
    if (SoundFollow* s = soundClick.Get()) s->PlaySound();
}

void FaceBookLoginButton::Claim(int tier) {
    size_t i = static_cast<size_t>(tier - 1);
    // checkget dates from the last enable, so Claimable is asked again in case the reward panel
    // has paid this tier since. The range tests come first, as they guard the index.
    if (tier < 1 || tier > InviteTiers::COUNT || !checkget[i] || !InviteTiers::Claimable(tier)) return;
    // This panel pays gold alone, by its own GOLD table; the crystals and chests belong to the
    // reward panel.
    GoldInapp::UpdateGold(GOLD[i], CollectGold::InviteFriends);
    checkget[i] = false;
    if (EventClickButton* b = At(claimGold, tier - 1))
        if (ImageChange* look = b->object()->GetComponent<ImageChange>()) look->ChangeImage(0);
    Prefs::SetInt(InviteTiers::Key(tier), 1);
}

// ---------------------------------------------------------------- buttons

void Loginfacebook::OnPointerDown(PointerEvent&) {
    // Acts on the press, not on the release, and takes its sound from the scene's "SoundClick"
    // object.
    PlaySceneClick();
    FBManager::OnLoginClick(nullptr);
}

void SocialEntry::ShowNickname() {
    PlayClickSound();
    UIInputName::Show();
}

void SocialEntry::ShowLoginReward() {
    PlayClickSound();
    UILoginFBReward::Show();
}

// Unlike the two entries above, which open popups over the current scene, this one leaves it for
// another.
void SocialEntry::ShowBoards() {
    PlayClickSound();
    WaitScene::Instance()->LoadScene("LeaderBoardWorld");
}
