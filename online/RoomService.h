#pragma once
// The room service that connects the players of a versus match. The game talks to it through this
// one interface; the default is the local service (online/LocalRoomService), which fills rooms
// with computer opponents on this machine. A networked service can stand behind the same calls.
#include "online/PvPRoomComponent.h"

#include <memory>

class IRoomService {
public:
    virtual ~IRoomService() = default;
    // Finds or makes a room for the request (by its filters, or by its code when it has one). The
    // room's hooks hear everything that follows: the stake, the players, the level list, the flow;
    // the match's hooks (the play scene's run manager) take over once it is loaded.
    virtual void JoinRoom(const PvPGameConfig& config, IRoomCallback* room) = 0;
    // Joins the room a friend opened with the code in the request's password; the same hooks
    // follow once the room is found.
    virtual void JoinRoomByCode(const PvPGameConfig& config, IRoomCallback* room) = 0;
    // Leaves a room that has not started its match; the stake comes back.
    virtual void LeaveRoom() = 0;
    virtual bool InRoom() const = 0;
};

namespace RoomService {
// The service in use: the local one unless another was installed.
IRoomService& Current();
// Puts another service in place (null: the local one again).
void Install(std::unique_ptr<IRoomService> service);
} // namespace RoomService
