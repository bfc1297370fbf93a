#pragma once
// The pieces of the level map that show and open campaign levels: a node per level (its number,
// lock, stars and the pulse of the current level), the three-star display, the total-stars label,
// and the difficulty chooser of the world-object map.
#include "state/SharedRecords.h"

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
class WorldText;
} // namespace engine
class EventClickButton;

class LevelItem : public engine::Component {
public:
    int level = 1;
    int passlevel = 1;
    bool active = true;
    engine::Ref<engine::Image> img;
    std::string deActive;
    std::string activeSprite;
    engine::Ref<engine::Text> mesh;
    engine::TemplateRef star;
    engine::Color color{1, 1, 1, 1};
    bool isFade = false;
    int x = 1;
    engine::Ref<engine::Transform> mTransform;
    engine::Ref<engine::Button> btnLevel;
    std::vector<User> friend_;
    std::string avatar;

    void ClickLevel();
    void GoPlayScene();
    void ScrollItem();
    void ShowFriend();
    void ShowListFriend();
    void Setimagewithid(const std::string&) {}
    // A social-network picture path: "/" + id + "/picture", with "?g" and the parts given.
    static std::string Getpicture(const std::string& facebookID, std::optional<int> width, std::optional<int> height,
                                  const std::string& type, bool onlyURL);

    void OnCreate() override;
    void Start() override;
    void Update() override;
};

class StarOfLevel : public engine::Component {
public:
    engine::Ref<engine::Image> star1, star2, star3;
    std::string activeSpr;
    std::string deactiveSpr;

    // The first `star` images lit when star is 1, 2 or 3; any other value shows three empty stars.
    void Show(int star);
    void HiddenAll();
    bool WantsUpdate() const override { return false; }
};

class NumStarView : public engine::Component {
public:
    engine::Ref<engine::Text> txtStar;
    // Campaign stars up to the stored level and the won special missions, added up.
    static int TotalStars();
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

class ConfigDifficulCampaign : public engine::Component {
public:
    engine::Ref<EventClickButton> next, back, startGame;
    engine::Ref<engine::WorldText> awardGold, starRequire;
    int index = 0;
    int coutStar = 0;

    // The preview of a level's gold at a difficulty, by the level's stars.
    static int GoldPreview(int level, int difficulty);

    void ClickNext();
    void ClickBack();
    void ClickStartGame();
    void UpdateUI();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
};

class ConfigEndless : public engine::Component {
public:
    bool WantsUpdate() const override { return false; }
};
