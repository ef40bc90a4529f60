/*
 * Carries events from publishers to listeners through one signal for each event type, held by the
 * single active bus. Subscribing and publishing without a bus log an error and do nothing else,
 * while unsubscribing stays silent.
 */
#include "model/EventBusManager.h"

#include "base/Log.h"

namespace pellow {

void EventBusManager::subscribe(EvtType type, const Owner& owner, std::function<void(EventArgument)> listener) {
    if (EventBusManager* bus = lookUp()) {
        bus->eventDictionary_[type].connect(owner, std::move(listener));
    }
}

void EventBusManager::subscribe(EvtType type, const Owner& owner, std::function<void()> listener) {
    // The wrapper takes an EventArgument, so this call picks the other overload and does not
    // recurse.
    subscribe(type, owner, [listener = std::move(listener)](EventArgument) { listener(); });
}

void EventBusManager::unSubscribe(EvtType type, const Owner& owner) {
    // Screens unsubscribe while the game is being torn down, so a missing bus is no error here.
    if (EventBusManager* bus = find()) {
        bus->eventDictionary_[type].disconnect(owner);
    }
}

void EventBusManager::publishEvent(EvtType type, EventArgument argument) {
    if (EventBusManager* bus = lookUp()) {
        // Looking up with `find` keeps an event that nobody has subscribed to from adding an empty
        // signal to the map.
        if (const auto event = bus->eventDictionary_.find(type); event != bus->eventDictionary_.end()) {
            event->second.emit(argument);
        }
    }
}

EventBusManager* EventBusManager::lookUp() {
    if (!find()) {
        logError("There needs to be one active EventBusManager");
    }
    return find();
}

}  // namespace pellow
