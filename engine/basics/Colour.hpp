// An 8-bit RGBA colour; its default is the grey of a placeholder for a missing picture.
#pragma once

#include <cstdint>

namespace engine {

struct Colour {
  std::uint8_t r = 200, g = 200, b = 200, a = 255;
};

}  // namespace engine
