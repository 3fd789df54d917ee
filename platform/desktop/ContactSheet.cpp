// Contact sheets through SDL's surfaces.
#include "platform/desktop/ContactSheet.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/Canvas.hpp"
#include "platform/runner/Window.hpp"

namespace desktop {

namespace {

constexpr Uint8 kBackground = 48;  // dark grey between the pictures

runner::SurfaceRef blank(int width, int height) {
  return runner::SurfaceRef(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

int writeContactSheet(const std::vector<std::filesystem::path>& pictures,
                      const std::filesystem::path& sheet, std::ostream& log, SheetLayout layout) {
  std::vector<runner::SurfaceRef> loaded;
  for (const auto& path : pictures) {
    runner::SurfaceRef picture(IMG_Load(path.c_str()));
    runner::SurfaceRef rgba(
        picture ? SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (rgba && rgba->w > 0 && rgba->h > 0)
      loaded.push_back(std::move(rgba));
    else
      log << "contact sheet: cannot read " << path.string() << '\n';
  }
  if (loaded.empty()) {
    log << "contact sheet: no picture to put on " << sheet.string() << '\n';
    return 0;
  }
  const int width = layout.thumbnailWidth;
  const int height = std::max(
      1, static_cast<int>(std::lround(double(width) * loaded.front()->h / loaded.front()->w)));
  const int count = static_cast<int>(loaded.size());
  const int columns = std::min(layout.columns, count);
  const int rows = (count + columns - 1) / columns;
  runner::SurfaceRef out =
      blank(layout.gap + columns * (width + layout.gap), layout.gap + rows * (height + layout.gap));
  if (!out) {
    log << "contact sheet: too large to make: " << SDL_GetError() << '\n';
    return 0;
  }
  SDL_FillRect(out.get(), nullptr,
               SDL_MapRGBA(out->format, kBackground, kBackground, kBackground, 255));
  for (int i = 0; i < count; ++i) {
    SDL_Rect place{layout.gap + (i % columns) * (width + layout.gap),
                   layout.gap + (i / columns) * (height + layout.gap), width, height};
    // Filtered, so that small text stays readable; both sides are RGBA32, as it needs.
    SDL_SoftStretchLinear(loaded[i].get(), nullptr, out.get(), &place);
  }
  if (!engine::writePng(out.get(), sheet)) {
    log << "contact sheet: cannot write " << sheet.string() << '\n';
    return 0;
  }
  return count;
}

std::vector<std::filesystem::path> picturesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> pictures;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".png")
      pictures.push_back(entry.path());
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

}  // namespace desktop
