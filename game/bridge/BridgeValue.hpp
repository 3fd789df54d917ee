// The parameter values a bridge message can carry: dictionaries, arrays and strings; any
// other value is one the bridge leaves out.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

class BridgeValue {
 public:
  enum class Kind { Other, String, Array, Dictionary };
  using Array = std::vector<BridgeValue>;
  using Dictionary = std::map<std::string, BridgeValue>;

  // A value of a kind the bridge does not carry (a number, a flag, nothing at all).
  BridgeValue() = default;
  BridgeValue(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
  BridgeValue(const char* text) : BridgeValue(std::string(text)) {}
  BridgeValue(Array elements) : kind_(Kind::Array), elements_(std::move(elements)) {}
  BridgeValue(Dictionary members) : kind_(Kind::Dictionary), members_(std::move(members)) {}

  Kind kind() const { return kind_; }
  const std::string& text() const { return text_; }
  const Array& elements() const { return elements_; }
  const Dictionary& members() const { return members_; }

 private:
  Kind kind_ = Kind::Other;
  std::string text_;
  Array elements_;
  Dictionary members_;
};
