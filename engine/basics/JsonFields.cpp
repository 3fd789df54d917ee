// JSON field reading.
#include "engine/basics/JsonFields.hpp"

#include <cstdio>

namespace engine {

// Parses JSON text and reads one object's fields by key and type, throwing a DataError at the
// first fault. The typed readers fetch through take, which records each key it finds, and finish
// then compares the object's keys with that record, so it must come after all the reads.
// JsonFields borrows its object and hands out borrowed values, so the JsonRef that parseJson
// returns has to outlive them.
JsonRef parseJson(const std::string& text) {
  json_error_t error;
  json_t* root = json_loadb(text.data(), text.size(), JSON_REJECT_DUPLICATES, &error);
  if (root == nullptr)
    throw DataError{"line " + std::to_string(error.line) + ", column " +
                    std::to_string(error.column) + ": " + error.text};
  return JsonRef(root);
}

JsonFields::JsonFields(json_t* object, std::string where)
    : object_(object), where_(std::move(where)) {
  // A null pointer fails here too, so the result of item or object can be passed in unchecked.
  if (!json_is_object(object_)) fail("must be a JSON object");
}

void JsonFields::fail(const std::string& what) const {
  throw DataError{where_ + ": " + what};
}

// Does not mark the key as read: a key that is only tested still counts as unknown in finish.
bool JsonFields::has(const char* key) const {
  return json_object_get(object_, key) != nullptr;
}

json_t* JsonFields::take(const char* key) {
  // Null means the key is absent. A JSON null is a value like any other, so the typed readers
  // reject it as the wrong type.
  json_t* value = json_object_get(object_, key);
  if (value != nullptr) read_.insert(key);
  return value;
}

std::optional<double> JsonFields::number(const char* key) {
  json_t* value = take(key);
  if (value == nullptr) return std::nullopt;
  if (!json_is_number(value)) fail(std::string("'") + key + "' must be a number");
  return json_number_value(value);
}

std::optional<std::string> JsonFields::text(const char* key) {
  json_t* value = take(key);
  if (value == nullptr) return std::nullopt;
  if (!json_is_string(value)) fail(std::string("'") + key + "' must be a string");
  return std::string(json_string_value(value), json_string_length(value));
}

std::optional<bool> JsonFields::flag(const char* key) {
  json_t* value = take(key);
  if (value == nullptr) return std::nullopt;
  if (!json_is_boolean(value)) fail(std::string("'") + key + "' must be true or false");
  return json_is_true(value);
}

std::optional<Vec2> JsonFields::pair(const char* key) {
  json_t* value = take(key);
  if (value == nullptr) return std::nullopt;
  if (!json_is_array(value) || json_array_size(value) != 2 ||
      !json_is_number(json_array_get(value, 0)) || !json_is_number(json_array_get(value, 1)))
    fail(std::string("'") + key + "' must be two numbers [x, y]");
  return Vec2{json_number_value(json_array_get(value, 0)),
              json_number_value(json_array_get(value, 1))};
}

std::optional<Vec2> JsonFields::numberOrPair(const char* key) {
  // Looks without take, because number or pair marks the key. A plain 3 gives (3, 3); an absent
  // key falls through to pair, which returns nothing.
  json_t* value = json_object_get(object_, key);
  if (value != nullptr && json_is_number(value)) {
    const double s = *number(key);
    return Vec2{s, s};
  }
  return pair(key);
}

std::optional<Colour> JsonFields::colour(const char* key) {
  const auto value = text(key);
  if (!value) return std::nullopt;
  unsigned r = 0, g = 0, b = 0, a = 255;
  // The digits are checked from index 1, past the '#', because sscanf alone would stop quietly at
  // a bad one and leave the defaults.
  const bool six = value->size() == 7 &&
                   value->find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  const bool eight = value->size() == 9 &&
                     value->find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  // Index 0 is valid even for an empty string, where it reads as NUL and so fails.
  if ((*value)[0] != '#' || !(six || eight))
    fail(std::string("'") + key + "' must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
  std::sscanf(value->c_str() + 1, "%2x%2x%2x", &r, &g, &b);
  // Alpha begins after '#' and six digits: "#ff800040" gives 255, 128, 0 and 64, while "#ff8000"
  // keeps alpha at 255.
  if (eight) std::sscanf(value->c_str() + 7, "%2x", &a);
  return Colour{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
}

std::optional<std::size_t> JsonFields::arraySize(const char* key) {
  json_t* value = take(key);
  if (value == nullptr) return std::nullopt;
  if (!json_is_array(value)) fail(std::string("'") + key + "' must be an array");
  return json_array_size(value);
}

// Leaves the key unmarked, so arraySize has to be called for it before finish. An index past the
// end gives null.
json_t* JsonFields::item(const char* key, std::size_t index) const {
  return json_array_get(json_object_get(object_, key), index);
}

json_t* JsonFields::object(const char* key) {
  json_t* value = take(key);
  if (value != nullptr && !json_is_object(value))
    fail(std::string("'") + key + "' must be a JSON object");
  return value;
}

void JsonFields::finish() const {
  const char* key = nullptr;
  json_t* value = nullptr;
  json_object_foreach(object_, key, value) {
    if (!read_.contains(key)) fail(std::string("unknown key '") + key + "'");
  }
}

}  // namespace engine
