// Contact sheets through SDL's surfaces.
#include "platform/desktop/ContactSheet.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

#include "engine/media/Canvas.hpp"
#include "platform/runner/Window.hpp"

namespace desktop {

namespace {

// Shrinks pictures onto one grid and writes it as a PNG. picturesIn lists a folder in name order;
// writeContactSheet loads what it can, measures the room for captions, takes the cell size from
// the first picture and then draws cell by cell, with writeCaption filling the strip under a
// thumbnail. The sizes are settled before the sheet's surface is made, because its dimensions
// depend on them. A sheet that cannot be made or written gives 0.
constexpr Uint8 kBackground = 48;              // dark grey between the pictures
constexpr SDL_Color kInk{224, 224, 224, 255};  // the captions, light grey

runner::SurfaceRef blank(int width, int height) {
  return runner::SurfaceRef(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

// The captions' font, open while the sheet is made.
class CaptionFont {
 public:
  // started_ is kept apart from font_: when the library starts but the file does not open, get()
  // gives null and the destructor still owes a TTF_Quit.
  CaptionFont(const std::filesystem::path& file, int points) {
    if (TTF_Init() != 0) return;
    started_ = true;
    font_ = TTF_OpenFont(file.c_str(), points);
  }
  ~CaptionFont() {
    // The font is closed before TTF_Quit, because it must not outlive the library.
    if (font_ != nullptr) TTF_CloseFont(font_);
    if (started_) TTF_Quit();
  }
  // A copy would close the same font a second time.
  CaptionFont(const CaptionFont&) = delete;
  CaptionFont& operator=(const CaptionFont&) = delete;

  TTF_Font* get() const { return font_; }

 private:
  bool started_ = false;
  TTF_Font* font_ = nullptr;
};

struct Placed {
  runner::SurfaceRef picture;
  std::string name;
};

// Writes `lines` from the top of `cell`, each cut off at its right edge.
void writeCaption(SDL_Surface* out, TTF_Font* font, const std::vector<std::string>& lines,
                  SDL_Rect cell) {
  SDL_SetClipRect(out, &cell);
  int y = cell.y;
  for (const std::string& line : lines) {
    // An empty line draws nothing but still moves y down, so the lines after it keep their places.
    if (!line.empty())
      if (runner::SurfaceRef text{TTF_RenderUTF8_Blended(font, line.c_str(), kInk)}) {
        SDL_Rect at{cell.x, y, text->w, text->h};
        SDL_BlitSurface(text.get(), nullptr, out, &at);
      }
    y += TTF_FontLineSkip(font);
  }
  SDL_SetClipRect(out, nullptr);
}

}  // namespace

int writeContactSheet(const std::vector<std::filesystem::path>& pictures,
                      const std::filesystem::path& sheet, std::ostream& log,
                      const SheetLayout& layout, const Captions& captions,
                      const std::filesystem::path& font) {
  std::vector<Placed> loaded;
  for (const auto& path : pictures) {
    runner::SurfaceRef picture(IMG_Load(path.c_str()));
    // A failed load passes null on, so an unreadable file and a failed conversion end in the same
    // log line below.
    runner::SurfaceRef rgba(
        picture ? SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (rgba && rgba->w > 0 && rgba->h > 0)
      loaded.push_back({std::move(rgba), path.filename().string()});
    else
      log << "contact sheet: cannot read " << path.string() << '\n';
  }
  if (loaded.empty()) {
    log << "contact sheet: no picture to put on " << sheet.string() << '\n';
    return 0;
  }
  // Counts lines only for pictures that loaded; a caption whose picture is missing adds no height.
  std::size_t captionLines = 0;
  for (const Placed& placed : loaded)
    if (const auto it = captions.find(placed.name); it != captions.end())
      captionLines = std::max(captionLines, it->second.size());
  std::optional<CaptionFont> letters;
  if (captionLines > 0) {
    letters.emplace(font, kCaptionPoints);
    if (letters->get() == nullptr) {
      log << "contact sheet: cannot open the font " << font.string()
          << "; the sheet goes without captions\n";
      captionLines = 0;
    }
  }
  const int captionHeight =
      captionLines > 0 ? static_cast<int>(captionLines) * TTF_FontLineSkip(letters->get()) : 0;

  const int width = layout.thumbnailWidth;
  const SDL_Surface* first = loaded.front().picture.get();
  // A 1280x720 first picture at width 240 gives 240 * 720 / 1280 = 135. The later pictures are
  // stretched to this same size whatever their shape, and a very flat first one still gets 1
  // pixel.
  const int height =
      std::max(1, static_cast<int>(std::lround(double(width) * first->h / first->w)));
  const int cellHeight = height + captionHeight;
  const int count = static_cast<int>(loaded.size());
  const int columns = std::min(layout.columns, count);
  // Rounds up, so a part-filled last row counts: 10 pictures in 8 columns give (10 + 7) / 8 = 2
  // rows.
  const int rows = (count + columns - 1) / columns;
  runner::SurfaceRef out = blank(layout.gap + columns * (width + layout.gap),
                                 layout.gap + rows * (cellHeight + layout.gap));
  if (!out) {
    log << "contact sheet: too large to make: " << SDL_GetError() << '\n';
    return 0;
  }
  SDL_FillRect(out.get(), nullptr,
               SDL_MapRGBA(out->format, kBackground, kBackground, kBackground, 255));
  for (int i = 0; i < count; ++i) {
    // Cells fill left to right, then down. With width 240, gap 4 and cell height 135, picture 9 of
    // 8 columns is in column 1, row 1, at x = 4 + 244 = 248 and y = 4 + 139 = 143.
    SDL_Rect place{layout.gap + (i % columns) * (width + layout.gap),
                   layout.gap + (i / columns) * (cellHeight + layout.gap), width, height};
    // Filtered, so that small text stays readable; both sides are RGBA32, as it needs.
    SDL_SoftStretchLinear(loaded[i].picture.get(), nullptr, out.get(), &place);
    // Without caption room, letters may be empty or hold no font, so it must not be reached below.
    if (captionHeight == 0) continue;
    if (const auto it = captions.find(loaded[i].name); it != captions.end())
      writeCaption(out.get(), letters->get(), it->second,
                   {place.x, place.y + height, width, captionHeight});
  }
  if (!engine::writePng(out.get(), sheet)) {
    log << "contact sheet: cannot write " << sheet.string() << '\n';
    return 0;
  }
  return count;
}

std::vector<std::filesystem::path> picturesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> pictures;
  // A folder that cannot be opened gives an empty list, since the error goes to ec.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".png")
      pictures.push_back(entry.path());
  // Directory order is unspecified; sorting puts numbered screenshots in sequence when their
  // numbers have equal width.
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

}  // namespace desktop
