// The cloud-save snapshot: a record read from JSON, checked, and applied to the preferences.
#include "FuzzSetup.h"

#include "state/SyncData.h"
#include "state/SyncDataUtil.h"

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    auto json = engine::Resources::ParseJson(fuzz::Text(data, size), "cloud save");
    if (!json) return 0;
    auto record = SyncData::FromJson(*json);
    if (!record) return 0;
    record->ToJson();
    if (auto checked = SyncDataUtil::Check(*record)) SyncDataUtil::SetAllPlayerPrefData(*checked);
    engine::Prefs::DeleteAll();
    return 0;
}
