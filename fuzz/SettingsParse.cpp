// The settings file reader on arbitrary file contents: whatever values it keeps, from a whole
// file or a damaged one, the store must write back in a form it reads again to the same values.
#include <cstdint>
#include <map>
#include <string>

#include "engine/basics/Settings.hpp"
#include "support/FuzzCheck.hpp"

using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Values = std::map<std::string, engine::Settings::Value>;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Values values;
  engine::Settings::parse(text, values);
  Values again;
  require(engine::Settings::parse(engine::Settings::encode(values), again),
          "the store cannot read what it wrote");
  require(again == values, "values changed on the way through the file");
  return 0;
}
