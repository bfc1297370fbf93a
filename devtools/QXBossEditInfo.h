#pragma once
// The boss tuning overlay: over a running modular boss it sets the health, animation and bullet
// multipliers and shares the boss's health among its modules (one panel per module, each with a
// lock), and exports the tuning as JSON that the boss tool reads back as a design's tuning.
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class InputField;
class Slider;
class Text;
class Toggle;
} // namespace engine

class QXBaseModule;
class QXBossController;
class QXBossEdit_ModuleInfo;
class QXStickGUItoWorld;

class QXBossEdit_BossInfo : public engine::Component {
public:
    static constexpr const char* MODULE_TEMPLATE = "QX/QXModuleInfo";
    // Exports go to this folder of the save folder, one file per boss, named after its wave.
    static constexpr const char* EXPORT_FOLDER = "tuning";

    engine::Ref<engine::Text> txtSliderHP, txtSliderAnim, txtSliderBullet;
    engine::Ref<engine::Slider> sliderHP, sliderAnim, sliderBullet;
    engine::Ref<QXBossController> boss;
    std::vector<engine::Ref<QXBossEdit_ModuleInfo>> moduleInfos;
    std::string moduleTemplate;
    engine::Ref<engine::InputField> ifExport;
    float minDistH = 0.01f;
    float maxDistH = 1;
    // Where OnExport writes; empty: the save folder's EXPORT_FOLDER (nothing without a save folder).
    std::string exportDir;

    void OnSliderHPChange(float val);
    void OnSliderAnimChange(float val);
    void OnSliderBulletChange(float val);
    void OnExport();
    std::string GetConfig() const;
    void OnModuleLock();
    void SetModuleHP(QXBossEdit_ModuleInfo* moduleInfo, float hpPercent);
    QXBossEdit_ModuleInfo* GetInfoFromMod(const QXBaseModule* mod) const;
    // The file OnExport writes, empty when there is nowhere to write.
    std::string ExportPath() const;

    void Start() override;
    void Update() override;
};

class QXBossEdit_ModuleInfo : public engine::Component {
public:
    engine::Ref<QXBossEdit_BossInfo> bossInfo;
    engine::Ref<QXBaseModule> module;
    engine::Ref<QXStickGUItoWorld> sticker;
    engine::Ref<engine::Toggle> toggleLock;
    engine::Ref<engine::Slider> sliderHP;
    engine::Ref<engine::Text> txtInfo;
    std::string mName;
    float minHP = 0.01f;
    float maxHP = 1;
    bool locked = false;

    void OnToggleLock(bool val);
    void OnSliderHPChange(float val);
    void SetHP(float percentage);
    void SetUsable(bool usable);
    bool IsUsable() const;
    const std::string& GetPath();

    void Start() override;
    void Update() override;

private:
    std::string path_;
};
