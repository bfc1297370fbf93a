#pragma once
// One player's entry on the match screen: ship, lives, wave and wave time, and the nickname (or
// "defeated" / "disconnected").
#include "online/PvPRecords.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <optional>
#include <vector>

class ImageChange;
namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

class PVPPlayerInGame : public engine::Component {
public:
    engine::Ref<ImageChange> imgChange;
    engine::Ref<engine::Image> shipIcon;
    std::vector<engine::Ref<engine::SceneObject>> lifes;
    engine::Ref<engine::Text> wave;
    engine::Ref<engine::Text> waveTime;
    engine::Ref<engine::Text> watingText;
    engine::Ref<engine::Text> nickname;

    void SetData(const std::optional<PvPPlayerData>& playerData, bool isGameStarted);
    // The picture of a ship in a skin: four pictures a ship.
    static int GetShipIndex(int ownedShip, int shipSkill) { return (ownedShip - 1) * 4 + shipSkill; }
    engine::Vec3 Position() const;

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Transform> holder_;
};
