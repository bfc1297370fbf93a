/*
 * Keeps one list of listeners per event name and calls them on the spot, so a listener added after
 * an event was triggered does not hear of it.
 */
#include "online/EventManager.h"

void EventManager::AddListener(EventName eventName, Listener listener, const engine::Object* receiver) {
    Instance()->events_[eventName].Add(std::move(listener), receiver);
}

// Looks for an existing bus instead of asking for the instance, so a receiver that is switched off
// while its scene closes does not bring a new bus to life.
void EventManager::RemoveListener(EventName eventName, const engine::Object* receiver) {
    EventManager* bus = Existing();
    if (!bus) return;
    auto it = bus->events_.find(eventName);
    if (it != bus->events_.end()) it->second.RemoveOwner(receiver);
}

void EventManager::TriggerEvent(EventName eventName, const std::any& param) {
    EventManager* bus = Existing();
    if (!bus) return;
    auto it = bus->events_.find(eventName);
    if (it != bus->events_.end()) it->second.Invoke(param);
}
