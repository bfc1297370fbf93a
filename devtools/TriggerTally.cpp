/*
 * Counts contacts under a Prefs key, so the tally continues from the stored number instead of
 * restarting with each scene, and optionally records the latest visitor's name and kicks this
 * object's scale.
 */
#include "devtools/TriggerTally.h"

#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace devtools {
using namespace engine;

void TriggerTally::OnContactEnter(Collider* other) {
    int count = Prefs::GetInt(countKey, 0) + 1;
    Prefs::SetInt(countKey, count);
    // A collider that is missing or has no object is still counted, under the name "?".
    std::string otherName = other && other->object() ? other->object()->name() : std::string("?");
    // An empty lastKey turns off storing the name; the log line still shows it.
    if (!lastKey.empty()) Prefs::SetString(lastKey, otherName);
    Log::Info("trigger tally {} := {} ({} entered {} at {:.3f} s)", countKey, count, otherName, object()->name(),
              Time::time());
    if (punch > 0) {
        // A kick still running ends first, so kicks never pile up into a drifting scale.
        Tweens::Kill(transform(), true);
        Tweens::PunchScale(transform(), Vec3{punch, punch, 0}, 0.35f, 8, 0.5f);
    }
}

NR_COMPONENT(TriggerTally) {
    type.Field("countKey", &TriggerTally::countKey)
        .Field("lastKey", &TriggerTally::lastKey)
        .Field("punch", &TriggerTally::punch);
}

} // namespace devtools
