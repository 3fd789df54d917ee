// Trace events and their JSON form.
#include "engine/basics/Trace.hpp"

#include <jansson.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

// Carries reported events to the sinks and writes an event as one JSON object. emit stamps an
// event with the clock's time and hands it to the sinks in the order they were added. The clock,
// the sinks, the silenced kinds and the closed flag share one mutex, so a change to them waits
// until a running emit is done.
json_t* toJsonValue(const TraceValue& value) {
  return std::visit(
      [](const auto& v) -> json_t* {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>) return json_boolean(v);
        if constexpr (std::is_same_v<V, std::int64_t>) return json_integer(v);
        if constexpr (std::is_same_v<V, double>) return json_real(v);
        if constexpr (std::is_same_v<V, std::string>) return json_stringn(v.data(), v.size());
      },
      value);
}

}  // namespace

const TraceValue* TraceEvent::field(const std::string& name) const {
  for (const auto& [key, value] : fields)
    if (key == name) return &value;
  return nullptr;
}

std::string TraceEvent::text(const std::string& name) const {
  const TraceValue* v = field(name);
  if (v == nullptr || !std::holds_alternative<std::string>(*v)) return "";
  return std::get<std::string>(*v);
}

std::string TraceEvent::toJson() const {
  json_t* object = json_object();
  json_object_set_new(object, "t", json_real(t));
  json_object_set_new(object, "ev", json_string(kind.c_str()));
  for (const auto& [key, value] : fields)
    json_object_set_new(object, key.c_str(), toJsonValue(value));
  // json_dumps gives a malloc'd string, so free releases it. Ten significant digits write 1/30 as
  // 0.03333333333. A null result becomes "{}" below.
  std::unique_ptr<char, decltype(&std::free)> text(
      json_dumps(object, JSON_COMPACT | JSON_PRESERVE_ORDER | JSON_REAL_PRECISION(10)), &std::free);
  json_decref(object);
  return text ? std::string(text.get()) : std::string("{}");
}

void Trace::setClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

void Trace::addSink(Sink sink) {
  std::lock_guard lock(mutex_);
  sinks_.push_back(std::move(sink));
}

void Trace::silence(const std::string& kind) {
  std::lock_guard lock(mutex_);
  silenced_.insert(kind);
}

void Trace::close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
}

void Trace::emit(std::string kind, std::vector<std::pair<std::string, TraceValue>> fields) {
  std::lock_guard lock(mutex_);
  // Dropped events return before the clock is read.
  if (closed_ || silenced_.count(kind) != 0) return;
  TraceEvent event{clock_ ? clock_() : 0.0, std::move(kind), std::move(fields)};
  // The sinks run with the mutex held, and it is not recursive: a sink must not call back into
  // this Trace.
  for (const Sink& sink : sinks_) sink(event);
}

}  // namespace engine
