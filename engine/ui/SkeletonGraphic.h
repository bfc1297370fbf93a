#pragma once
// A skeleton picture inside an interface canvas: the parts of a skeleton's skin drawn at rest,
// fitted into the rectangle (the whole skeleton scaled to fit, centred). Screens use it for ships,
// wingmen and numbered pictures whose look is a skin ("body 1", "body 2"...).
#include "engine/anim/SkeletonData.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

class SkeletonGraphic : public Graphic {
public:
    std::string skeletonData;    // skeleton/<name>.json
    std::string initialSkinName; // empty: "default", else the first skin

    // (Re)reads the data and starts from the initial skin.
    void Initialize();
    bool valid() const { return data_ != nullptr; }
    const SkeletonData* Data() const { return data_.get(); }
    // False (logged once) when the data has no skin of that name; the skin stays as it was.
    bool SetSkin(const std::string& skinName);
    const std::string& SkinName() const { return skin_; }
    // The picture has no animation of its own: the parts always show their rest pose.
    void SetSlotsToSetupPose() {}

    void OnCreate() override { Initialize(); }
    void DrawInto(DrawList& list, const UiContext& context, int sortingLayer, int sortingOrder) override;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
};

} // namespace engine
