/*
 * Collects timestamped events in memory until take hands them over and starts the log afresh.
 */
#include "engine/platform/event_log.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"

namespace eng {

const EventField* RecordedEvent::field(const std::string& key) const {
    // With duplicate keys the first field wins.
    for (const EventField& f : fields)
        if (f.key == key) return &f;
    return nullptr;
}

std::string RecordedEvent::text(const std::string& key) const {
    const EventField* f = field(key);
    if (!f) return {};
    // A value that is not a string gives the same empty text as a missing field.
    if (const std::string* s = std::get_if<std::string>(&f->value)) return *s;
    return {};
}

void EventLog::add(std::string kind, std::vector<EventField> fields) {
    if (!enabled_) return;
    double t = Engine::exists() ? Engine::current().director().time() : 0;
    events_.push_back({t, std::move(kind), std::move(fields)});
    // A long desktop session must not grow without end; tests read far fewer than this.
    if (events_.size() > 100000) events_.erase(events_.begin(), events_.begin() + 50000);
}

std::vector<RecordedEvent> EventLog::take() {
    std::vector<RecordedEvent> out = std::move(events_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    events_.clear();
    return out;
}

} // namespace eng
