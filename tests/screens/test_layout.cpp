// Where the screens put things, in every language the game speaks: each label fits its room at a
// size a player can read (wrapping where it has the lines), no popup reaches under the currency
// bar, and what must be seen is not drawn under something else.
#include "FrontRun.h"

#include "core/LanguageSetting.h"
#include "core/LocalizationManager.h"
#include "state/ItemManager.h"

#include "engine/Camera.h"
#include "engine/ComponentCast.h"
#include "engine/Instantiate.h"
#include "engine/Text.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using engine::SceneObject;

// The screens a player moves between, and the popups they open.
const char* const SCREENS[] = {"Home", "ChoseLevel", "Upgrade", "Card", "BossWorldLoopy", "Event"};
const char* const POPUPS[] = {"UISetting", "UIChooseLanguage", "UIService", "AboutUs", "UICustomItem", "UIChooseSpaceship",
                              "UIDialogBuyItem", "UILevelSpecial", "UIPause", "UIRentGun", "PanelCPInfo", "UIHelpBoss",
                              "DialogPauseAds", "SavedGamePopup"};

std::string PathOf(const SceneObject* go) {
    std::string path = go->name();
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->object()->name() + "/" + path;
    return path;
}

engine::Rect ScreenRect(SceneObject* go) {
    auto* rt = engine::ComponentCast<engine::RectTransform>(go->transform());
    return rt ? rt->WorldRect() : engine::Rect{};
}

// Two rectangles share more than an edge.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float e = 0.5f;
    return a.xMin() + e < b.xMax() && b.xMin() + e < a.xMax() && a.yMin() + e < b.yMax() && b.yMin() + e < a.yMax();
}

class ScreenLayoutTest : public FrontRun {
protected:
    static void SetLanguage(int language) {
        Localization::LocalizationManager::Instance()->ChangeLaguage(language);
    }
    // The labels on screen now that do not fit their room at the smallest size they may take.
    static std::vector<std::string> Misfits() {
        std::vector<std::string> misfits;
        for (engine::Text* t : engine::World::Instance().FindComponents<engine::Text>(false)) {
            if (!t->bestFit || t->text.empty() || !t->object()->activeInHierarchy()) continue;
            engine::TextStyle style = t->Style();
            engine::Vec2 room = t->rectTransform()->size();
            // A wrapped line may come out a few pixels wider than where it wrapped (its words are
            // measured one by one): that much overhang is not a label out of its room.
            engine::Vec2 slack{room.x * 1.02f + 2, room.y};
            if (engine::TextEngine::FitsAt(t->text, style, style.minSize, room) ||
                engine::TextEngine::FitsAt(t->text, style, style.minSize, slack))
                continue;
            engine::TextStyle smallest = style;
            smallest.fontSize = style.minSize;
            engine::Vec2 needs = engine::TextEngine::Measure(t->text, smallest, room.x);
            misfits.push_back(PathOf(t->object()) + " \"" + t->text + "\" in " + std::to_string(int(room.x)) + "x" +
                              std::to_string(int(room.y)) + " at " + std::to_string(int(style.minSize)) + " needs " +
                              std::to_string(int(needs.x)) + "x" + std::to_string(int(needs.y)));
        }
        return misfits;
    }
    // A popup made from its template and shown as its own Show would.
    SceneObject* OpenPopup(const std::string& name) {
        LumoraAPI::PopupManager* manager = LumoraAPI::PopupManager::Instance();
        SceneObject* go = engine::InstantiateTemplate("Popups/" + name);
        if (!go) return nullptr;
        go->transform()->SetParent(manager->parent ? manager->parent.Get() : manager->transform(), false);
        if (auto* popup = go->GetComponent<LumoraAPI::BasePopup>()) popup->Show(nullptr, true, nullptr);
        Seconds(0.6);
        return go;
    }
    // Hidden as its close button would; a popup destroys itself once hidden.
    void ClosePopup(SceneObject* go) {
        engine::Ref<SceneObject> popup(go);
        if (auto* p = go ? go->GetComponent<LumoraAPI::BasePopup>() : nullptr) p->Hide();
        Seconds(0.6);
        if (SceneObject* left = popup.Get()) engine::Destroy(left);
        Frames(1);
    }
};

TEST_F(ScreenLayoutTest, EveryLabelFitsItsRoomAtAReadableSizeInEveryLanguage) {
    SetCampaignLevel(13);
    std::vector<std::string> misfits;
    for (int language = 0; language < Localization::LANGUAGE_COUNT; ++language) {
        SetLanguage(language);
        std::string name(Localization::LanguageSettingName(static_cast<Localization::LanguageSetting>(language)));
        for (const char* screen : SCREENS) {
            Open(screen);
            Seconds(0.5);
            for (const std::string& m : Misfits()) misfits.push_back(name + ", " + screen + ": " + m);
        }
        Open("Home");
        for (const char* popup : POPUPS) {
            SceneObject* go = OpenPopup(popup);
            EXPECT_NE(go, nullptr) << popup;
            for (const std::string& m : Misfits()) misfits.push_back(name + ", " + popup + ": " + m);
            ClosePopup(go);
        }
        // The top bar of a level, its titles written as the level starts.
        StartLevel(1);
        for (const std::string& m : Misfits()) misfits.push_back(name + ", level: " + m);
    }
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " labels do not fit:\n" << [&] {
        std::string all;
        for (const std::string& m : misfits) all += m + "\n";
        return all;
    }();
}

TEST_F(ScreenLayoutTest, NoPopupReachesUnderTheCurrencyBar) {
    Open("Home");
    SceneObject* bar = Find("[TopBar]/Bar");
    if (!bar) bar = Find("TopBar/Bar");
    ASSERT_NE(bar, nullptr);
    const float barBottom = ScreenRect(bar).yMin();
    for (const char* popup : POPUPS) {
        SCOPED_TRACE(popup);
        SceneObject* go = OpenPopup(popup);
        ASSERT_NE(go, nullptr);
        for (engine::Graphic* g : go->GetComponentsInChildren<engine::Graphic>(false)) {
            engine::Rect r = g->rectTransform()->WorldRect();
            EXPECT_LE(r.yMax(), barBottom + 0.5f) << PathOf(g->object()) << " reaches under the bar";
        }
        ClosePopup(go);
    }
}

TEST_F(ScreenLayoutTest, TheCardGridLeavesTheTitleAndTheBackButtonFree) {
    Open("Card");
    for (const char* free : {"Canvas/Title", "Canvas/Back", "Canvas/Details"}) {
        ASSERT_NE(Find(free), nullptr) << free;
        for (int card = 1; card <= 10; ++card) {
            std::string path = "Canvas/Cards/Card" + std::to_string(card);
            ASSERT_NE(Find(path), nullptr);
            EXPECT_FALSE(Overlap(ScreenRect(Find(path)), ScreenRect(Find(free)))) << path << " over " << free;
        }
    }
}

TEST_F(ScreenLayoutTest, ALockedUpgradeHidesItsPriceUnderTheLock) {
    // Ship 1's next power and limit steps wait for later campaign levels.
    SetCampaignLevel(2);
    engine::Prefs::SetInt("SpaceShip1", 1);
    engine::Prefs::SetInt("PowerUpShip1", 5);
    engine::Prefs::SetInt("LimitPower1", 2);
    Open("Upgrade");
    int locks = 0;
    for (engine::Image* image : engine::World::Instance().FindComponents<engine::Image>(false)) {
        SceneObject* lock = image->object();
        if (lock->name() != "Lock" || !lock->activeInHierarchy()) continue;
        ++locks;
        SCOPED_TRACE(PathOf(lock));
        SceneObject* button = lock->transform()->parent()->object();
        EXPECT_GE(image->color.a, 1.0f) << "nothing shows through the lock";
        for (const char* under : {"Price", "Title"}) {
            SceneObject* part = Find(PathOf(button) + "/" + under);
            ASSERT_NE(part, nullptr) << under;
            engine::Rect covered = ScreenRect(lock), shown = ScreenRect(part);
            EXPECT_TRUE(covered.xMin() <= shown.xMin() + 0.5f && shown.xMax() <= covered.xMax() + 0.5f &&
                        covered.yMin() <= shown.yMin() + 0.5f && shown.yMax() <= covered.yMax() + 0.5f)
                << under << " sticks out of the lock";
            EXPECT_GT(lock->transform()->GetSiblingIndex(), part->transform()->GetSiblingIndex()) << "the lock is drawn above " << under;
        }
    }
    EXPECT_GT(locks, 0) << "no locked step to look at";
}

TEST_F(ScreenLayoutTest, TheHomeScreensButtonsAndCaptionsKeepApartAndOnTheScreen) {
    Open("Home");
    SceneObject* canvas = Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    const engine::Rect screen = ScreenRect(canvas);
    const float px = screen.width / 720; // a pixel of the design
    // Each button with its pictures and captions, the offers that come and go among them included.
    struct Part {
        SceneObject* button;
        SceneObject* part;
    };
    std::vector<Part> parts;
    auto take = [&](SceneObject* button) {
        button->SetActive(true);
        for (engine::Graphic* g : button->GetComponentsInChildren<engine::Graphic>(true)) parts.push_back({button, g->object()});
    };
    for (engine::Transform* child : canvas->transform()->Children()) {
        SceneObject* go = child->object();
        if (go->name() == "Background" || go->name() == "Back") continue; // the backdrop and the dimming layer
        if (go->name() != "Row") {
            take(go);
            continue;
        }
        for (engine::Transform* b : child->Children()) take(b->object());
    }
    ASSERT_GT(parts.size(), 40u);
    // Closer than 4 pixels reads as touching.
    auto near = [&](const engine::Rect& a, const engine::Rect& b) {
        const float gap = 4 * px;
        return a.xMin() < b.xMax() + gap && b.xMin() < a.xMax() + gap && a.yMin() < b.yMax() + gap && b.yMin() < a.yMax() + gap;
    };
    for (size_t a = 0; a < parts.size(); ++a) {
        engine::Rect r = ScreenRect(parts[a].part);
        EXPECT_TRUE(r.xMin() >= screen.xMin() - 0.5f && r.xMax() <= screen.xMax() + 0.5f && r.yMin() >= screen.yMin() - 0.5f &&
                    r.yMax() <= screen.yMax() + 0.5f)
            << PathOf(parts[a].part) << " reaches off the screen";
        for (size_t b = a + 1; b < parts.size(); ++b) {
            if (parts[a].button == parts[b].button) continue;
            EXPECT_FALSE(near(r, ScreenRect(parts[b].part))) << PathOf(parts[a].part) << " and " << PathOf(parts[b].part);
        }
    }
}

TEST_F(ScreenLayoutTest, TheHudsItemsDoNotOverlapAndTheBossBarIsBelowThem) {
    StartLevel(4);
    SceneObject* bar = Find("Canvas/Hud/TopBar");
    ASSERT_NE(bar, nullptr);
    // Every picture and label of the top bar, each with room of its own.
    std::vector<SceneObject*> items;
    for (engine::Graphic* g : bar->GetComponentsInChildren<engine::Graphic>(true))
        if (g->object() != bar) items.push_back(g->object());
    ASSERT_GT(items.size(), 10u);
    for (size_t a = 0; a < items.size(); ++a)
        for (size_t b = a + 1; b < items.size(); ++b) {
            // A button's own label or icon lies on it.
            if (items[b]->transform()->IsChildOf(items[a]->transform()) || items[a]->transform()->IsChildOf(items[b]->transform())) continue;
            EXPECT_FALSE(Overlap(ScreenRect(items[a]), ScreenRect(items[b]))) << PathOf(items[a]) << " and " << PathOf(items[b]);
        }
    // A boss wave placed where the level places its waves: its health bar's upper edge is below the bar.
    const engine::Template* boss = engine::Resources::LoadTemplate("DataBossCampaign/LevelBoss4-1");
    ASSERT_NE(boss, nullptr);
    SceneObject* wave = engine::Instantiate(boss, engine::Vec3{0, ItemManager::sizeYCamera - 6.4f, 0}, 0, nullptr);
    engine::Transform* health = wave->transform()->Find("HpBar/Frame");
    ASSERT_NE(health, nullptr);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float frameHalfHeight = 0.13f; // 26 px of a 100 px unit
    float top = camera->WorldToScreenPoint(health->position() + engine::Vec3{0, frameHalfHeight, 0}).y;
    EXPECT_LE(top, ScreenRect(bar).yMin()) << "the boss's health bar is drawn under the top bar";
}

} // namespace
