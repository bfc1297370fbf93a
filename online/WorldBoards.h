#pragma once
// The boards built of world objects (sprites and text meshes with colliders): a board of up to 40
// players with global and friends tabs and a detail panel for one player, and the endless board by
// best wave and play time. They show the lists of GAMESTATE as they stand; the player's own row is
// the player's record (PlayerRecord). The content is dragged up and down with the finger.
#include "state/SharedRecords.h"
#include "core/SoundFollow.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class SpriteRenderer;
class Text;
class Transform;
class WorldText;
} // namespace engine
class EventClickButton;

namespace WorldBoards {
inline constexpr int ROWS = 40;
// The player's own row: GAMESTATE::Us once the boards were read, else the record made from the save.
User PlayerRecord();
// Sends the player's row and reads the boards into GAMESTATE; done runs once they are there.
void RequestBoards(std::function<void()> done = nullptr);
// A play time as the endless board shows it: hours of the day, minutes and seconds ("1:02:05").
std::string PlayTime(int seconds);
// The row's combat text: the record's reduced unit times 10.
std::string CombatText(int e);
} // namespace WorldBoards

class leaderboad : public engine::Component {
public:
    int score = 0;
    std::string username;
    int sumstart = 0;
    int highwave = 0;
    std::string id;
    int level = 0;
    std::optional<User> profile{User{}};
    std::string power, limit, powercombat;
    int spaceship = 0;
    engine::Ref<engine::WorldText> name, star, Endlesss, Level;
    engine::Ref<engine::SpriteRenderer> avatar;
    std::string ava;

    void show();
    void show2();
    void Setimagewithid(const std::string& userId);
    static std::string Getpicture(const std::string& facebookID, std::optional<int> width = std::nullopt,
                                  std::optional<int> height = std::nullopt, const std::string& type = "", bool onlyURL = false);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void Write();
    bool drawn_ = false;
};

class demo : public engine::Component {
public:
    std::vector<engine::Ref<leaderboad>> listLD;
    engine::Ref<leaderboad> uesr;
    bool check = false;
    bool succsess = false;
    // The shared lists themselves, once taken (a sort of the friends sorts GAMESTATE::USfr).
    std::vector<User>* listAll = nullptr;
    std::vector<User>* listFriend = nullptr;

    void loadlistall();
    void loadlistfre();
    void loadfrface() {}

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void Lay(const std::vector<User>& list);
};

class LeaderBoardManager : public engine::Component, public engine::DragHandler {
public:
    engine::Ref<demo> a;
    engine::Ref<EventClickButton> friends, global, local;
    engine::Ref<engine::SpriteRenderer> spriteFriends, spriteGlobal, spriteLocal;
    bool check = false;
    // The board's content, moved by the finger.
    engine::Ref<engine::Transform> scrollrect;
    engine::Vec3 startpoint{0, 0, 0};
    engine::Vec3 cu{0, 0, 0};
    bool frend = false;
    bool enable = true;
    int countfr = 0;
    int clampy = 0;
    // World units per pixel of the friends tab's limit (the limit is in the board's pixels).
    float pixelsPerUnit = 100;

    void ClickFriends();
    void ClickGlobal();
    void ClickLocal();
    void DeactiveAll();
    void setpoint();

    void Start() override;
    void Update() override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnDestroy() override;

private:
    std::vector<int> tokens_;
};

class ChoseButon : public engine::Component, public engine::PointerDownHandler {
public:
    engine::Ref<engine::Transform> scrollrect;
    std::vector<engine::Ref<engine::SpriteRenderer>> other;
    engine::Ref<engine::SpriteRenderer> current;
    engine::Vec3 startpoint{0, 0, 0};
    engine::Vec3 cu{0, 0, 0};
    bool reload = false;
    bool friend_ = false;
    engine::Ref<demo> a;

    void reloadleaderboad() {}
    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEvent& e) override;
};

class ButonClose : public engine::Component, public engine::PointerDownHandler {
public:
    engine::Vec3 currenttramform{0, 0, 0};
    engine::Ref<engine::WorldText> name, star, Endlesss, Level, limit, power, Combat;
    int space = 0;
    engine::Ref<engine::SpriteRenderer> avatar, spaceship;
    std::vector<std::string> listspace;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEvent& e) override;
};

class ShowDetailUser : public engine::Component, public engine::PointerDownHandler {
public:
    engine::Ref<engine::SceneObject> show;
    engine::Ref<ButonClose> detail;
    engine::Ref<leaderboad> infor;

    void load();
    void Start() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    bool WantsUpdate() const override { return false; }
};

class Endless : public engine::Component {
public:
    UserEndless thisUser;
    int rank = 1;
    engine::Ref<engine::Text> time, highWave, name;
    engine::Ref<engine::Image> avatar, Flag;

    static std::string ReturnTime(int second) { return WorldBoards::PlayTime(second); }
    void Setimagewithid(const std::string&) {}
    static std::string Getpicture(const std::string& facebookID, std::optional<int> width = std::nullopt,
                                  std::optional<int> height = std::nullopt, const std::string& type = "", bool onlyURL = false) {
        return leaderboad::Getpicture(facebookID, width, height, type, onlyURL);
    }
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

class ControllerEndLess : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> listUser;
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// A world button that signs in.
class NewBottonleaderboard : public engine::Component, public engine::PointerDownHandler {
public:
    bool check = false;
    void OnPointerDown(engine::PointerEvent& e) override;
    bool WantsUpdate() const override { return false; }
};
