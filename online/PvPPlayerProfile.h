#pragma once
// One player slot of the waiting room: nickname, combat power, win rate, rank points, VIP, ship,
// rank frame, medal and stars; an empty slot cycles through the ship avatars while it waits.
#include "online/PvPRecords.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

class PvPPlayerProfile : public engine::Component {
public:
    // Ten ships in four skins each (PvPAvatarSprite).
    static constexpr int AVATAR_PICTURES = AVATAR_SHIPS * AVATAR_SKINS;
    static constexpr int MEDAL_PICTURES = 5;

    engine::Ref<engine::Image> rankLayout;
    engine::Ref<engine::Image> medal;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::Image> avata;
    engine::Ref<engine::Image> flag;
    engine::Ref<engine::Image> flagCountry;
    engine::Ref<engine::Text> nickname, cp, win, pvpPoint, vip, arenaWin, arenaRemainHeart;
    bool mAvatarAnimateEnable = false;
    bool mFlagAnimateEnable = false;

    void SetData(const PvPPlayerData& playerData);
    void ClearData();
    // The ship's avatar, in the given skin (its own look by default).
    void ChangeAvatar(int shipIndex, int skin = 0);
    void ChangeRankLayout(int pvpPoint);
    void SetActiveStar(int pvpPoint);
    void UpdateMedal(int pvpPoint);
    void StartAnimateAvatar();
    void StartAnimateFlag();
    void StopAnimateAvatar();
    void StopAnimateFlag();
    void CheckShowArenaInfo(const PvPPlayerData& playerData);
    static std::string SubStringName(const std::string& name) { return FirstCharacters(name, 10); }

    // The picture a slot shows: a ship (1 .. 10) in a skin (0 .. 3), a medal (0 .. 4), a lit or unlit star.
    static std::string AvatarSprite(int shipIndex, int skin = 0) { return PvPAvatarSprite(shipIndex, skin); }
    static std::string MedalSprite(int index);
    static std::string StarSprite(bool lit);

    bool WantsUpdate() const override { return false; }

private:
    engine::Routine IChangeAvatar();
    engine::Routine IChangeFlag();
    engine::RoutineHandle avatarRoutine_;
    engine::RoutineHandle flagRoutine_;
    int shownAvatar_ = 0;
};
