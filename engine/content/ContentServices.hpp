// What layouts and particle effects read while a game runs: the data files and the cache of
// parsed layout files. The engine context installs its own when it starts and takes them away
// when it ends.
#pragma once

namespace engine {

class Files;
class LayoutCache;

struct ContentServices {
  const Files& files;
  LayoutCache& layouts;

  static ContentServices& current();
  // nullptr takes them away.
  static void install(ContentServices* services);
};

}  // namespace engine
