// The per-user folders, from the environment as a desktop session sets it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/desktop/UserFolders.hpp"

namespace {

// Sets a variable for one test and puts the old value back.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    // The old value is copied now because the pointer from getenv may no longer hold it after
    // setenv. The name is kept only as a pointer, so it must outlive this object, as a literal
    // does.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // An empty optional means the variable was unset, which differs from having been set to an empty
  // string.
  ~Variable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserFolders, FromTheXdgVariablesWhenAbsoluteElseFromHome) {
  Variable home("HOME", "/home/cook");
  struct Case {
    const char* pictures;
    const char* data;
    const char* gallery;
    const char* dataFolder;
  };
  // Null leaves a variable unset. Relative and empty values give the same folders as unset ones,
  // so "photos" falls back to /home/cook/Pictures.
  const Case cases[] = {
      {nullptr, nullptr, "/home/cook/Pictures/Panfable", "/home/cook/.local/share/panfable"},
      {"/media/photos", "/var/games", "/media/photos/Panfable", "/var/games/panfable"},
      {"photos", "data", "/home/cook/Pictures/Panfable", "/home/cook/.local/share/panfable"},
      {"", "", "/home/cook/Pictures/Panfable", "/home/cook/.local/share/panfable"},
  };
  for (const Case& c : cases) {
    // Both variables are restored at the end of each round, so no row sees the values of the row
    // before.
    Variable pictures("XDG_PICTURES_DIR", c.pictures);
    Variable data("XDG_DATA_HOME", c.data);
    EXPECT_EQ(desktop::galleryFolder(), c.gallery);
    EXPECT_EQ(desktop::dataFolder(), c.dataFolder);
  }
}

}  // namespace
