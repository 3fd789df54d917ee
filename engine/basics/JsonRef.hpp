// Owns one reference to a jansson value and gives it back when it goes.
#pragma once

#include <jansson.h>

#include <memory>

namespace engine {

struct JsonRelease {
  void operator()(json_t* value) const { json_decref(value); }
};

using JsonRef = std::unique_ptr<json_t, JsonRelease>;

}  // namespace engine
