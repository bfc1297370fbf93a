#pragma once
// The controller of a loading scene: loads the play scene its switches choose (the first switch
// set wins), sets the player-versus-player flag and shows the load's progress.
#include "engine/Component.h"
#include "engine/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

class LoadingController : public engine::Component {
public:
    struct Choice {
        std::string scene;
        bool isPvP = false;
    };

    std::shared_ptr<engine::SceneLoad> checkLoad;
    engine::Ref<engine::Image> imageUi;
    engine::Ref<engine::Text> loadingText;
    bool endless = false;
    bool boss = false;
    bool multi = false;
    bool fourPlayer = false;
    bool tournament = false;
    bool isEvent = false;
    bool isArena = false;
    bool isClan = false;

    // The play scene and the PvP flag these switches choose.
    Choice ChosenScene() const;
    // "LOADING: " and the progress in hundredths (progress 0.9 reads "LOADING: 90").
    static std::string ProgressText(float progress);

    void Start() override;
    void Update() override;
};
