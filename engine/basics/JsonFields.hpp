// Typed reading of our JSON data files: every fault throws a DataError that says where it is,
// and the loader at the edge turns it into one log line.
#pragma once

#include <jansson.h>

#include <optional>
#include <set>
#include <string>

#include "engine/basics/Colour.hpp"
#include "engine/basics/Geometry.hpp"
#include "engine/basics/JsonRef.hpp"

namespace engine {

struct DataError {
  std::string message;
};

// The parsed text; a syntax fault throws with its line and column.
JsonRef parseJson(const std::string& text);

// One JSON object's fields. `where` names the object in messages ("node 'root/boy'").
class JsonFields {
 public:
  JsonFields(json_t* object, std::string where);

  bool has(const char* key) const;
  std::optional<double> number(const char* key);
  std::optional<std::string> text(const char* key);
  std::optional<bool> flag(const char* key);
  // Two numbers [x, y].
  std::optional<Vec2> pair(const char* key);
  // A number s for (s, s), or two numbers.
  std::optional<Vec2> numberOrPair(const char* key);
  // "#rrggbb" or "#rrggbbaa".
  std::optional<Colour> colour(const char* key);
  // The array's items, nothing when the key is absent.
  std::optional<std::size_t> arraySize(const char* key);
  json_t* item(const char* key, std::size_t index) const;
  json_t* object(const char* key);

  // Unknown keys are faults: they are mostly misspelt ones.
  void finish() const;
  const std::string& where() const { return where_; }
  [[noreturn]] void fail(const std::string& what) const;

 private:
  json_t* take(const char* key);

  json_t* object_;
  std::string where_;
  std::set<std::string> read_;
};

}  // namespace engine
