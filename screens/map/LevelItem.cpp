/*
 * Builds the campaign map's level nodes, their stars and the star total, and runs the difficulty
 * chooser. A node compares its level with the stored one to look locked, open or current, and a
 * click leaves the level and a suggested difficulty in GameManager's statics before the loadout
 * opens. The chooser reads that level, writes its own choice back on each refresh and loads the
 * game unless CampaignStars refuses. Nodes and chooser share no state of their own, just those
 * statics and the stored stars.
 */
#include "screens/map/LevelItem.h"

#include "battle/GameManager.h"
#include "core/DialogConfirm.h"
#include "core/PopupManager.h"
#include "core/SocialPicture.h"
#include "core/WaitScene.h"
#include "economy/DialogItemManager.h"
#include "hangar/loadout/UICustomItem.h"
#include "hangar/ships/ImageChange.h"
#include "online/FriendViews.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "screens/frontend/EventClickButton.h"
#include "screens/map/CampaignStars.h"
#include "state/GameContext.h"
#include "state/ItemManager.h"
#include "state/SyncDataUtil.h"

#include "engine/Device.h"
#include "engine/Instantiate.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

using namespace engine;

NR_COMPONENT(LevelItem) {
    type.Field("level", &LevelItem::level)
        .Field("img", &LevelItem::img)
        .Field("deActive", &LevelItem::deActive)
        .Field("activeSprite", &LevelItem::activeSprite)
        .Field("mesh", &LevelItem::mesh)
        .Field("star", &LevelItem::star)
        .Field("btnLevel", &LevelItem::btnLevel)
        .Field("avatar", &LevelItem::avatar)
        .Method("ClickLevel", &LevelItem::ClickLevel)
        .Method("GoPlayScene", &LevelItem::GoPlayScene)
        .Method("ShowFriend", &LevelItem::ShowFriend)
        .Method("ShowListFriend", &LevelItem::ShowListFriend);
}

NR_COMPONENT(StarOfLevel) {
    type.Field("star1", &StarOfLevel::star1)
        .Field("star2", &StarOfLevel::star2)
        .Field("star3", &StarOfLevel::star3)
        .Field("activeSpr", &StarOfLevel::activeSpr)
        .Field("deactiveSpr", &StarOfLevel::deactiveSpr)
        .Method("Show", &StarOfLevel::Show)
        .Method("HiddenAll", &StarOfLevel::HiddenAll);
}

NR_COMPONENT(NumStarView) { type.Field("txtStar", &NumStarView::txtStar); }

NR_COMPONENT(ConfigDifficulCampaign) {
    type.Field("next", &ConfigDifficulCampaign::next)
        .Field("back", &ConfigDifficulCampaign::back)
        .Field("startGame", &ConfigDifficulCampaign::startGame)
        .Field("awardGold", &ConfigDifficulCampaign::awardGold)
        .Field("starRequire", &ConfigDifficulCampaign::starRequire)
        .Method("ClickNext", &ConfigDifficulCampaign::ClickNext)
        .Method("ClickBack", &ConfigDifficulCampaign::ClickBack)
        .Method("ClickStartGame", &ConfigDifficulCampaign::ClickStartGame)
        .Method("UpdateUI", &ConfigDifficulCampaign::UpdateUI);
}

NR_COMPONENT(ConfigEndless) {}

namespace {

void OkDialog(const std::string& key) { DialogConfirm::Instance()->Show(Localized(key), nullptr, nullptr, ""); }

} // namespace

// ---------------------------------------------------------------- node

void LevelItem::OnCreate() {
    // Read with a default of 1, so that level 1 is open before anything has been stored.
    // ScrollItem needs the value, which is why it is taken before Start.
    passlevel = CampaignStars::StoredLevel(1);
    mTransform = transform();
    if (Button* b = btnLevel.Get()) b->onClick.AddListener([this] { ClickLevel(); }, this);
}

void LevelItem::Start() { ScrollItem(); }

void LevelItem::ScrollItem() {
    Image* picture = img.Get();
    // A working copy. Update alone writes it to the picture, and just for the current level, so
    // the other nodes keep the colour they were made with.
    if (picture) color = picture->color.WithAlpha(0.3f);
    // The current level is stored as not cleared yet before its stars show, so the map shows what
    // is saved on the first layout as on every later one.
    bool current = CampaignStars::StoredLevel(1) == level;
    // The last level is left out, so stars earned there still show while it remains the current
    // one.
    if (current && level != SyncDataUtil::MAX_LEVEL) CampaignStars::Store(level, 0);
    if (passlevel < level) {
        if (picture) picture->sprite = deActive;
        if (Text* label = mesh.Get()) {
            label->SetText(std::to_string(level));
            label->object()->SetActive(false);
        }
        // Locked levels can be played in a development build.
        active = Device::IsDevelopmentBuild();
        // A missing key would read as one star, so a locked level gets an explicit 0.
        CampaignStars::Store(level, 0);
    } else {
        if (picture) picture->sprite = activeSprite;
        if (Text* label = mesh.Get()) {
            label->SetText(std::to_string(level));
            label->color = Color::White();
        }
        // Without a template name, a loaded template or a made object, the node simply has no
        // stars. The view is a child of the node and sits 30 units above it. Its stars are read
        // after the store above, so the current level shows none unless it is the last.
        if (!star.empty())
            if (const Template* tmpl = Resources::LoadTemplate(star.name))
                if (SceneObject* stars = Instantiate(tmpl, transform()->position(), 0, transform())) {
                    stars->transform()->SetLocalPosition({0, 30, 0});
                    if (StarOfLevel* view = stars->GetComponent<StarOfLevel>()) view->Show(CampaignStars::OfLevel(level));
                }
    }
    if (current) {
        color.a = 1;
        isFade = true;
    }
}

void LevelItem::Update() {
    if (!isFade) return;
    color.a += Time::deltaTime() * static_cast<float>(x) * 2;
    if (color.a >= 0.99f || color.a <= 0.399f) x = color.a <= 0.399f ? 1 : -1;
    if (Image* picture = img.Get()) picture->color = color;
}

// The difficulty is written and the click played even on a locked node; active gates just the step
// into the level. Two or three stored stars both suggest hard.
void LevelItem::ClickLevel() {
    GameManager::difficultLevelCampaign = CampaignStars::SuggestedDifficulty(level);
    PlayClickSound();
    if (active) GoPlayScene();
}

void LevelItem::GoPlayScene() {
    // Set before UICustomItem opens, so that what it reads from GameManager belongs to this node.
    GameManager::levelScene = level;
    if (level == 1) GameContext::Instance()->isTutorial = false;
    UICustomItem::Show(false);
}

// Does nothing while a popup is open, so a tap cannot stack a second one. With no friends on the
// node, an empty User is shown.
void LevelItem::ShowFriend() {
    if (!LumoraAPI::PopupManager::Instance()->popupStacks->Empty()) return;
    UIFriendLeaderboard::Show(friend_.empty() ? User{} : friend_.front(), avatar, false, "--", "--");
}

void LevelItem::ShowListFriend() {
    if (!LumoraAPI::PopupManager::Instance()->popupStacks->Empty()) return;
    GroupFriendsView::Show(friend_);
}

std::string LevelItem::Getpicture(const std::string& facebookID, std::optional<int> width, std::optional<int> height,
                                  const std::string& type, bool onlyURL) {
    return SocialPicturePath(facebookID, width, height, type, onlyURL);
}

// ---------------------------------------------------------------- stars

void StarOfLevel::HiddenAll() {
    for (const Ref<Image>* s : {&star1, &star2, &star3})
        if (Image* img = s->Get()) img->sprite = deactiveSpr;
}

// Unlighting first lets a view that showed three stars go down to one. A count of 2 lights star1
// and star2, and a count outside 1 to 3 leaves the three unlit.
void StarOfLevel::Show(int star) {
    HiddenAll();
    if (star < 1 || star > 3) return;
    const Ref<Image>* stars[3] = {&star1, &star2, &star3};
    for (int i = 0; i < star; ++i)
        if (Image* img = stars[i]->Get()) img->sprite = activeSpr;
}

// Adds the campaign stars up to the stored level, none if the key is missing, to the special level
// and skin results of indexes 0 to 10. The chooser's gate counts the campaign stars alone, so this
// number can be the larger one.
int NumStarView::TotalStars() {
    int total = CampaignStars::Total(CampaignStars::StoredLevel(0));
    ItemManager* items = ItemManager::Instance();
    for (int s = 0; s <= 10; ++s) total += items->GetPassLevelSpecial(s) + items->GetPassSkinSpecial(s);
    return total;
}

void NumStarView::Start() {
    if (Text* t = txtStar.Get()) t->SetText(std::to_string(TotalStars()));
}

// ---------------------------------------------------------------- world-object difficulty chooser

int ConfigDifficulCampaign::GoldPreview(int level, int difficulty) {
    float value = (static_cast<float>(difficulty) * 0.25f + 1.0f) * static_cast<float>(level * 100 + 900);
    int gold = static_cast<int>(value);
    if (CampaignStars::OfLevel(level) > difficulty) gold /= 10;
    return gold;
}

void ConfigDifficulCampaign::Start() {
    OnClick(next, this, &ConfigDifficulCampaign::ClickNext);
    OnClick(back, this, &ConfigDifficulCampaign::ClickBack);
    OnClick(startGame, this, &ConfigDifficulCampaign::ClickStartGame);
}

void ConfigDifficulCampaign::OnEnable() {
    // The total is summed before the first decision, and again at every showing, so the gate never
    // judges by a stale or empty count.
    coutStar = CampaignStars::Total(CampaignStars::StoredLevel(0));
    // Opens on the difficulty that the level's stars suggest. levelScene must already be set when
    // the chooser is enabled.
    index = CampaignStars::SuggestedDifficulty(GameManager::levelScene);
    UpdateUI();
}

void ConfigDifficulCampaign::OnDestroy() {
    for (const Ref<EventClickButton>* b : {&next, &back, &startGame})
        if (EventClickButton* button = b->Get()) button->OnClickButton.RemoveOwner(this);
}

// Stops at hard without wrapping round, as ClickBack stops at easy; index therefore stays within
// the 0 to 2 that Need can work with.
void ConfigDifficulCampaign::ClickNext() {
    index = std::min(index + 1, 2);
    UpdateUI();
}

void ConfigDifficulCampaign::ClickBack() {
    index = std::max(index - 1, 0);
    UpdateUI();
}

// Brings the chooser in line with index: the arrow at either end is hidden, and the choice goes to
// GameManager at once, so the difficulty on screen is the one a start would use.
void ConfigDifficulCampaign::UpdateUI() {
    if (EventClickButton* b = next.Get()) b->object()->SetActive(index != 2);
    if (EventClickButton* b = back.Get()) b->object()->SetActive(index != 0);
    if (ImageChange* picture = GetComponent<ImageChange>()) picture->ChangeImage(index);
    GameManager::difficultLevelCampaign = index;
    int level = GameManager::levelScene;
    if (WorldText* t = awardGold.Get()) t->text = std::to_string(GoldPreview(level, index));
    int need = CampaignStars::Need(level, index);
    if (WorldText* t = starRequire.Get()) {
        // Need is not zero on easy (level 8 gives 20), but RefusalOf does not ask for it there, so
        // the requirement is hidden. On medium and hard it shows while the total falls short.
        bool shown = index != 0 && coutStar < need;
        t->object()->SetActive(shown);
        if (shown) t->text = std::to_string(need);
    }
}

void ConfigDifficulCampaign::ClickStartGame() {
    // Judges by the same index and total that UpdateUI displayed, so the refusal agrees with the
    // star requirement on screen.
    std::string refusal = CampaignStars::RefusalOf(GameManager::levelScene, index, coutStar);
    if (!refusal.empty()) {
        OkDialog(refusal);
        return;
    }
    // Set just before the scene change; a refused start returns earlier and leaves the flag
    // untouched.
    DialogItemManager::check = true;
    WaitScene::Instance()->LoadScene("Loading");
}
