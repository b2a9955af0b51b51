#pragma once
// The platform calls a test can check: sounds, ads, app-bridge methods, URLs, alerts, saved pictures.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace eng {

struct EventField {
    std::string key;
    std::variant<std::nullptr_t, bool, int64_t, double, std::string> value;
};

struct RecordedEvent {
    double t = 0;
    std::string kind;
    std::vector<EventField> fields;
    const EventField* field(const std::string& key) const;
    std::string text(const std::string& key) const; // a string field, or empty
};

class EventLog {
public:
    void add(std::string kind, std::vector<EventField> fields = {});
    const std::vector<RecordedEvent>& events() const { return events_; }
    std::vector<RecordedEvent> take();
    void clear() { events_.clear(); }
    void setEnabled(bool e) { enabled_ = e; }

private:
    std::vector<RecordedEvent> events_;
    bool enabled_ = true;
};

} // namespace eng
