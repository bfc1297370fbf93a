/*
 * Compares two rows by total score: 50 against 30 gives -1, so the 50 sorts first.
 */
#include "online/TopPlayerInfo.h"

#include "engine/Log.h"

int TopPlayerInfo::CompareTo(const UserBase* other) const {
    if (!other) return 1;
    const auto* p = dynamic_cast<const TopPlayerInfo*>(other);
    if (!p) {
        engine::Log::Error("Object is not a TopPlayerInfo");
        return 0;
    }
    return p->score < score ? -1 : (p->score > score ? 1 : 0);
}
