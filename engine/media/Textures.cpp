// Pictures, decoded from their files through SDL2_image once their headers pass.
#include "engine/media/Textures.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>

#include "engine/basics/Files.hpp"
#include "engine/basics/Log.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

// Decoded pictures are megabytes each and come and go with the scenes. Once the first is freed,
// glibc would raise its threshold for mapping blocks of their size and serve later ones from
// its heaps, and it never gives back the free top of the heaps of threads other than the main
// one: what the decoding threads held would stay resident. A fixed threshold keeps every
// picture in a mapping of its own, returned whole when freed.
void mapLargeBlocksApart() {
#ifdef __GLIBC__
  static const bool done = mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0;
  (void)done;
#endif
}

// Whether a picture held or decoded at `held` serves a drawing that needs `wanted`.
bool serves(PictureDetail held, PictureDetail wanted) {
  return held == PictureDetail::Whole || wanted == PictureDetail::Half;
}

PictureDetail detailOf(bool halved) {
  return halved ? PictureDetail::Half : PictureDetail::Whole;
}

}  // namespace

Textures::Textures(const Files& files, const PictureCacheConfig& config)
    : files_(files),
      budgetBytes_(config.budgetBytes),
      keepPixels_(config.keepPixels),
      freePixelsAcrossFrames_(config.freePixelsAcrossFrames && config.decodeThreads > 0),
      workers_(config.decodeThreads) {
  // The decoder's first use sets it up; done here, before any worker decodes.
  IMG_Init(IMG_INIT_PNG);
  // What the PNG decoder gives (indexed pictures have formats of their own), and the pictures'.
  for (const Uint32 format :
       {Uint32{SDL_PIXELFORMAT_RGB24}, Uint32{SDL_PIXELFORMAT_RGBA32}, Uint32{kPictureFormat}})
    formats_.emplace_back(SDL_AllocFormat(format));
  mapLargeBlocksApart();
}

Textures::~Textures() {
  for (const OwnedPixels& owned : pixelsToFree_) owned.release();
}

void Textures::FreeFormat::operator()(SDL_PixelFormat* format) const {
  SDL_FreeFormat(format);
}

SDL_Surface* Textures::use(Decoded& decoded) {
  decoded.inUse = true;
  decoded.lastAsked = ++asked_;
  return decoded.picture.get();
}

void Textures::noLongerDrawn(const std::string& file, std::uint64_t number) {
  const auto it = decoded_.find(file);
  if (it == decoded_.end() || it->second.number != number) return;
  it->second.inUse = false;
  trimToBudget();
}

void Textures::textureMade(const std::string& file) {
  if (keepPixels_) return;
  if (const auto it = decoded_.find(file); it != decoded_.end())
    letGo(std::move(it->second.picture));
}

bool Textures::holdsPixelsOf(const std::string& file) const {
  const auto it = decoded_.find(file);
  return it != decoded_.end() && it->second.picture;
}

bool Textures::holdsHalved(const std::string& file) const {
  const auto it = decoded_.find(file);
  return it != decoded_.end() && it->second.halved;
}

SDL_Surface* Textures::picture(const std::string& file, PictureDetail detail) {
  if (const auto it = decoded_.find(file); it != decoded_.end()) {
    if (it->second.picture && serves(detailOf(it->second.halved), detail)) return use(it->second);
    drop(it);  // its pixels went, or it is halved where the whole is wanted: decoded again
  }
  if (missing_.contains(file)) return nullptr;
  abandonShort(file, detail);
  if (const auto it = ahead_.find(file); it != ahead_.end()) {
    DecodedPicture decoded =
        it->second.refused ? std::move(*it->second.refused) : it->second.result.get();
    ahead_.erase(it);
    return take(file, std::move(decoded));
  }
  DecodedPicture decoded;
  if (StreamRef stream = files_.open(file))
    decoded = decodePictureQuietly(stream.release(), file, detail);
  return take(file, std::move(decoded));
}

void Textures::decodeAhead(const std::vector<Wanted>& pictures, Need need) {
  if (workers_.threadCount() == 0) return;
  // Each of a frame's pictures goes to the queue's front, so the last first keeps their order.
  const bool now = need == Need::ThisFrame;
  const auto place = now ? WorkerPool::Place::Front : WorkerPool::Place::Back;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Wanted& wanted = pictures[now ? pictures.size() - 1 - i : i];
    const std::string& file = wanted.file;
    const PictureDetail detail = wanted.detail;
    if (missing_.contains(file)) continue;
    if (const auto it = decoded_.find(file);
        it != decoded_.end() && it->second.picture && serves(detailOf(it->second.halved), detail))
      continue;
    abandonShort(file, detail);
    if (ahead_.contains(file)) continue;
    StreamRef stream = files_.open(file);
    if (!stream) continue;  // found missing when asked for
    ahead_.emplace(
        file, Ahead{workers_.submit([source = stream.release(), file,
                                     detail] { return decodePictureQuietly(source, file, detail); },
                                    place),
                    detail, std::nullopt});
  }
}

void Textures::abandonShort(const std::string& file, PictureDetail detail) {
  const auto it = ahead_.find(file);
  if (it == ahead_.end() || it->second.refused || serves(it->second.detail, detail)) return;
  abandon(it->second);  // a decode still running is let go when it ends
  ahead_.erase(it);
}

SDL_Surface* Textures::pictureIfDecoded(const std::string& file, PictureDetail detail) {
  if (const auto it = decoded_.find(file);
      it != decoded_.end() && it->second.picture && serves(detailOf(it->second.halved), detail))
    return use(it->second);
  const auto it = ahead_.find(file);
  if (it == ahead_.end() || it->second.refused || !serves(it->second.detail, detail) ||
      it->second.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return nullptr;
  DecodedPicture decoded = it->second.result.get();
  if (!decoded.picture || !decoded.refusal.empty()) {
    it->second.refused = std::move(decoded);
    return nullptr;
  }
  ahead_.erase(it);
  return take(file, std::move(decoded));
}

bool Textures::decodingAhead(const std::string& file, PictureDetail detail) const {
  const auto it = ahead_.find(file);
  return it != ahead_.end() && !it->second.refused && serves(it->second.detail, detail);
}

std::uint64_t Textures::decodeNumber(const std::string& file) const {
  const auto it = decoded_.find(file);
  return it == decoded_.end() ? 0 : it->second.number;
}

bool Textures::stillHeld(const std::string& file, std::uint64_t number) {
  const auto it = decoded_.find(file);
  if (it == decoded_.end() || it->second.number != number) return false;
  use(it->second);
  return true;
}

SDL_Surface* Textures::take(const std::string& file, DecodedPicture decoded) {
  if (!decoded.refusal.empty()) logText(decoded.refusal);
  if (!decoded.picture) {
    missing_.insert(file);  // a miss is remembered too, until the next purge
    return nullptr;
  }
  SDL_Surface* surface = use(hold(file, std::move(decoded.picture), decoded.size));
  trimToBudget();
  return surface;
}

Textures::Decoded& Textures::hold(const std::string& file, PictureRef picture, PixelSize size) {
  // What was held before goes, pixels or not: a picture held without its pixels is decoded anew.
  if (const auto it = decoded_.find(file); it != decoded_.end()) drop(it);
  Decoded& entry = decoded_[file];
  entry.bytes = static_cast<std::size_t>(picture->pitch) * picture->h;
  entry.pixels = size;
  entry.halved = static_cast<std::uint32_t>(picture->w) != size.width ||
                 static_cast<std::uint32_t>(picture->h) != size.height;
  entry.picture = std::move(picture);
  entry.number = ++decodes_;
  decodedBytes_ += entry.bytes;
  return entry;
}

void Textures::holdWritten(const std::string& file, PictureRef picture) {
  forget(file);
  if (!picture) return;
  const PixelSize size{static_cast<std::uint32_t>(picture->w),
                       static_cast<std::uint32_t>(picture->h)};
  use(hold(file, std::move(picture), size));
  trimToBudget();
}

void Textures::trimToBudget() {
  while (decodedBytes_ > budgetBytes_) {
    auto oldest = decoded_.end();
    for (auto it = decoded_.begin(); it != decoded_.end(); ++it)
      if (!it->second.inUse &&
          (oldest == decoded_.end() || it->second.lastAsked < oldest->second.lastAsked))
        oldest = it;
    if (oldest == decoded_.end()) return;  // every picture held is in use
    drop(oldest);
  }
}

void Textures::drop(std::map<std::string, Decoded>::iterator it) {
  decodedBytes_ -= it->second.bytes;
  letGo(std::move(it->second.picture));
  decoded_.erase(it);
  ++drops_;
}

void Textures::letGo(PictureRef picture) {
  if (!picture) return;
  SDL_Surface* surface = picture.get();
  constexpr Uint32 kPixelsNotOwned = SDL_PREALLOC | SDL_DONTFREE | SDL_RLEACCEL;
  if (!freePixelsAcrossFrames_ || surface->refcount != 1 ||
      (surface->flags & kPixelsNotOwned) != 0 || surface->pixels == nullptr)
    return;  // freed here, or by its other holder
  // The surface goes here, with what SDL links to it; only its pixels, which nothing else can
  // reach, are freed later, as SDL would have freed them.
  pixelsToFree_.push_back({surface->pixels, (surface->flags & SDL_SIMD_ALIGNED) != 0});
  surface->flags |= SDL_PREALLOC;
}

void Textures::OwnedPixels::release() const {
  if (aligned)
    SDL_SIMDFree(pixels);
  else
    SDL_free(pixels);
}

void Textures::freeSomePixels() {
  if (pixelsToFree_.empty()) return;
  const OwnedPixels owned = pixelsToFree_.front();
  pixelsToFree_.pop_front();
  workers_.submit([owned] { owned.release(); }, WorkerPool::Place::Front);
}

void Textures::abandon(Ahead& ahead) {
  // A decode still running is let go when it ends, on its worker.
  if (ahead.result.valid() &&
      ahead.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    letGo(ahead.result.get().picture);
  if (ahead.refused) letGo(std::move(ahead.refused->picture));
}

std::optional<Size> Textures::size(const std::string& file) {
  return readSize(file, false);
}

std::optional<Size> Textures::sizeQuietly(const std::string& file) {
  return readSize(file, true);
}

std::optional<Size> Textures::readSize(const std::string& file, bool quietly) {
  if (const auto it = decoded_.find(file); it != decoded_.end())
    return Size{static_cast<double>(it->second.pixels.width),
                static_cast<double>(it->second.pixels.height)};
  if (missing_.contains(file)) return std::nullopt;
  if (const auto it = sizes_.find(file); it != sizes_.end()) return it->second;
  if (const auto it = headerSizes_.find(file); it != headerSizes_.end())
    return sizes_[file] = it->second;
  // Only the header: a picture that is never drawn is never decoded.
  std::optional<PixelSize> pixels;
  if (StreamRef stream = files_.open(file))
    pixels = quietly ? acceptedPictureSizeQuietly(stream.get(), file)
                     : acceptedPictureSize(stream.get(), file);
  if (!pixels) {
    // A miss is remembered, and said once, until the next purge; quietly, it is left to be
    // said when the picture is asked for.
    if (!quietly) missing_.insert(file);
    return std::nullopt;
  }
  const Size size{static_cast<double>(pixels->width), static_cast<double>(pixels->height)};
  sizes_[file] = size;
  headerSizes_[file] = size;
  return size;
}

std::size_t Textures::cachedCount() const {
  std::size_t count = sizes_.size() + missing_.size();
  for (const auto& [file, decoded] : decoded_)
    count += decoded.inUse && !sizes_.contains(file) ? 1 : 0;
  return count;
}

void Textures::forget(const std::string& file) {
  bool known = missing_.erase(file) > 0;
  if (const auto it = decoded_.find(file); it != decoded_.end()) {
    drop(it);
    known = true;
  }
  if (const auto it = ahead_.find(file); it != ahead_.end()) {
    abandon(it->second);  // a decode still running is let go when it ends
    ahead_.erase(it);
  }
  sizes_.erase(file);
  headerSizes_.erase(file);
  if (known) ++generation_;
}

void Textures::purge(Keep keep) {
  sizes_.clear();
  missing_.clear();
  for (auto& [file, ahead] : ahead_) abandon(ahead);  // never asked for
  ahead_.clear();
  for (auto it = decoded_.begin(); it != decoded_.end();) {
    const bool kept = it->second.inUse && keep == Keep::WithinBudget;
    if (kept) {
      ++it;
      continue;
    }
    decodedBytes_ -= it->second.bytes;
    letGo(std::move(it->second.picture));
    it = decoded_.erase(it);
    ++drops_;
  }
  for (auto& [file, decoded] : decoded_) decoded.inUse = false;
  trimToBudget();
  ++generation_;
  if (keep == Keep::Nothing) ++purgesOfEverything_;
}

}  // namespace engine
