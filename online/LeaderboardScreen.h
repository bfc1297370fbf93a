#pragma once
// The leaderboard screen: the global and the country board, 50 rows each, with the player's own row
// and rank below them. The rows come from the realtime database (SocialBoards::Request); a row shows
// a player's name, campaign level, stars, best endless wave, VIP level, versus medal and stars, and
// clan.
#include "online/FriendViews.h"
#include "state/SharedRecords.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
} // namespace engine

// Records of the boards that no screen shows yet.
struct UserLucky {
    std::string id;
    std::string name;
    int idLukyReward = 0;
};
struct ListLD {
    int score = 0;
    std::string username;
    int sumstart = 0;
    int highwave = 0;
    std::string id;
    int level = 0;
};
struct CountryInfo {
    std::string country;
};
struct DataFlag {
    std::string countryCode;
    std::string countryName;
    std::string flag;
};

// The country flags (sprites), for a flag display that nothing fills yet.
class Flags : public engine::Component {
public:
    std::vector<std::string> sprites;
    bool WantsUpdate() const override { return false; }
};

namespace BoardRows {
// A versus mark as the rows show it: the medal (0-4) and how many of the three stars are lit.
struct Mark {
    int medal = 0;
    int stars = 0;
};
Mark MarkOf(int pvpPoint);
// "Vip 3", or nothing for VIP 0 unless the row is the player's.
std::string VipText(int vip, bool own);
// A best wave with group separators (12,345).
std::string WaveText(int wave);
// A row's figures: name, campaign level, stars, best wave (grouped 12,345 or plain) and VIP text.
struct FigureTexts {
    engine::Text *name, *level, *stars, *wave, *vip;
};
void ShowFigures(const FigureTexts& texts, const User& user, bool own, bool groupWave);
// The medal of the versus mark from the list, and its stars lit (the others unlit).
void ShowMark(int pvpPoint, engine::Image* medal, const std::vector<engine::Ref<engine::Image>>& stars,
              const std::vector<std::string>& typeMedal, const std::string& activeStar, const std::string& unActiveStar);
// The picture of the user with that network id; the log says when there is none.
void ShowAvatar(engine::Image* picture, const std::string& id);
} // namespace BoardRows

class NewLeaerBoard : public engine::Component {
public:
    int topUser = 0;
    bool Globla = false;
    bool CurrentUser = false;
    std::string ava;
    engine::Ref<engine::Text> txtTop, name, Level, Star, EndLess, txtVip, txtNameClan;
    engine::Ref<engine::Image> avatar, Flag, medal, imgAvatarClan;
    engine::Ref<engine::Button> btnAvatar, loginFB, btnInfoUser, ClickAvatar;
    engine::Ref<engine::SceneObject> txtRank;
    User user;
    Friends fr;
    std::vector<engine::Ref<engine::Image>> star;
    std::string activeStar, unActiveStar;
    std::vector<std::string> typeMedal;

    void showFunctionUser();
    void show_function();
    void ClickLoginFB();
    void ClickClanAvatar();
    void ClickUserAvatar();
    void Setimagewithid(const std::string& id);
    static std::string Getpicture(const std::string& facebookID, std::optional<int> width = std::nullopt,
                                  std::optional<int> height = std::nullopt, const std::string& type = "", bool onlyURL = false);
    void load() {}

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowMark();
    void ShowClan(const std::string& clanName, int clanAvatar, int clanAvatarVip);
    bool bound_ = false;
};

class ManagerLeaderBoard : public engine::Component {
public:
    static constexpr int ROWS = 50;
    static constexpr const char* SHARE_TEXT = " Hey, This is my ranking in Nebula Raider ";
    static constexpr const char* GAME_PAGE = "https://nebula-raider.invalid/";

    engine::Ref<engine::Image> global, Fre;
    std::string sprSelect, sprUnselect;
    engine::Ref<engine::SceneObject> GLOBLA, FRE;
    engine::Ref<engine::ScrollRect> srcfr, srcall;
    engine::Vec2 start_ponit_fr{0, 0}, start_ponit_all{0, 0};
    // The player's own row, drawn again once the boards answer.
    engine::Ref<NewLeaerBoard> us;
    engine::Ref<engine::Text> txtRank;
    engine::Ref<engine::Button> btnShare;
    std::vector<engine::Ref<NewLeaerBoard>> ListGloabal;
    engine::Ref<engine::Text> Country;
    std::vector<engine::Ref<NewLeaerBoard>> ListFre;

    // The social friends ranked by campaign level, then best wave.
    static void arrrange();
    void Loadall();
    void LoadFRE();
    void ButtonGloabal();
    void ButtonFre();
    void ClickShare();

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void Lay(const std::vector<User>& list, const std::vector<engine::Ref<NewLeaerBoard>>& rows);
    void ShowTab(bool globalTab);
    bool globalTab_ = true;
};

// The home screen's way to the leaderboard screen.
class LeaderboardEntry : public engine::Component {
public:
    static constexpr const char* SCENE = "LeaderBoard";
    void ShowLeaderboard();
    bool WantsUpdate() const override { return false; }
};
