#include "economy/WeekyQuestPanel.h"

#include "core/MissingOwner.h"

void WeekyQuestPanel::Refresh(engine::SceneObject*, engine::SceneObject*, engine::SceneObject*, engine::Button*) {
    MissingOwner::Called("the weekly-quest panel", "WeekyQuestPanel::Refresh");
}
