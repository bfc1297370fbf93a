#pragma once
// Where cloud copies of the save go and come from. The game ships with CloudDatabaseFacade, whose
// operations do nothing (no copy leaves the device, none arrives); a real database, or a test,
// puts its own transport behind SavedGameManager::SetTransport. A transport answers on the game
// thread, at once or in a later frame; an answer that comes after the wait has run out is ignored.
//
// A real database must authenticate the account it stores a copy under: the account identifier
// the game passes is the player's own claim.
#include "state/SyncData.h"

#include <functional>
#include <memory>
#include <string>

// Where a copy lives.
enum class SyncType { WindowDeviceId = 0, AndroidDeviceId = 1, IoSDeviceId = 2, FacebookId = 3 };
const char* SyncTypeName(SyncType type);

using SyncDataPtr = std::shared_ptr<SyncData>;
// The answer of a fetch: the copy (none when there is none) and whether the fetch failed.
using SysnDataResult = std::function<void(SyncDataPtr data, bool haveError)>;

class SaveTransport {
public:
    virtual ~SaveTransport() = default;
    // Stores the copy under the node of `type` and `id` (this device's identifier, or the
    // account); answers callback(success).
    virtual void Send(const SyncData& data, SyncType type, const std::string& id, std::function<void(bool)> callback) = 0;
    // Fetches the copy of `type` and `id`; answers result(data, haveError) within the timeout.
    virtual void Load(SyncType type, const std::string& id, SysnDataResult result, float timeoutSeconds) = 0;
};

// The cloud database of this build: both operations do nothing and never answer.
class CloudDatabaseFacade : public SaveTransport {
public:
    void Send(const SyncData&, SyncType, const std::string&, std::function<void(bool)>) override {}
    void Load(SyncType, const std::string&, SysnDataResult, float) override {}
};
