// The one sink for everything a player or the host could notice.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/basics/Time.hpp"

namespace engine {

using TraceValue = std::variant<bool, std::int64_t, double, std::string>;

struct TraceEvent {
  Seconds t = 0;
  std::string kind;
  std::vector<std::pair<std::string, TraceValue>> fields;

  // The field's value, or nullptr when the event has no such field.
  const TraceValue* field(const std::string& name) const;
  std::string text(const std::string& name) const;  // "" unless a string field
  std::string toJson() const;                       // one compact JSON object
};

class Trace {
 public:
  using Sink = std::function<void(const TraceEvent&)>;
  using Clock = std::function<Seconds()>;

  void setClock(Clock clock);
  void addSink(Sink sink);
  void silence(const std::string& kind);  // leaves the kind out of every sink
  // The process has ended: nothing is reported from now on.
  void close();

  // Safe from any thread; sinks are called under one lock, in emission order.
  void emit(std::string kind, std::vector<std::pair<std::string, TraceValue>> fields = {});

 private:
  std::mutex mutex_;
  Clock clock_;
  std::vector<Sink> sinks_;
  std::set<std::string> silenced_;
  bool closed_ = false;
};

}  // namespace engine
