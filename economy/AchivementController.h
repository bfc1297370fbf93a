#pragma once
// The achievement list of the quest screen: one row an achievement with its current tier's title,
// progress, crystals and claim button, six stars for the tiers claimed; and the quest screen's
// frame with its two tabs (daily tasks and achievements) and their notice dots.
#include "core/Singleton.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

class AchivementModel : public engine::Component {
public:
    int index = 0;
    engine::Ref<engine::Text> title, txtCrystal, txtMax, txtCurrent;
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::SceneObject> imgDone;
    engine::Ref<engine::Image> percent;
    std::vector<engine::Ref<engine::SceneObject>> listStar;
    std::vector<engine::Ref<engine::Image>> imgDialog;
    engine::Ref<engine::SceneObject> stampV6;
    // The claim button's faces: claimable and not.
    std::string sprEnable, sprDisable;
    int crystal = 0;
    std::string idData;
    bool success = false;

    void SetUpData(int indexAchieve, const std::string& id, int crystal, const std::string& title, int percentFinish, int max,
                   int coutStar, bool success);
    void SetUpFull(const std::string& title, int max);
    void ClickGetButton();
    const std::string& GetId() const { return idData; }
    std::string GetTitle() const;

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void Pulse(bool on);
    void Frames(int sprite);
};

class AchivementController : public Singleton<AchivementController> {
public:
    engine::Ref<engine::RectTransform> rectContent;
    std::vector<engine::Ref<AchivementModel>> listAchivement;
    // Row frames by the number of tiers claimed, 0..5.
    std::vector<std::string> sprBgDialog;

    void UpdateData();
    const std::string& Frame(int claimed) const;

    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};

class AchivementNotiController : public Singleton<AchivementNotiController> {
public:
    engine::Ref<engine::SceneObject> noti;
    bool isActiveNoti = false;
    bool WantsUpdate() const override { return false; }
};

