// The picture cache: pictures by file name, their sizes, and the purge. The pictures asked for
// between two purges outlast the second within a byte budget, the least recently asked for
// going first; pictures about to be drawn may be decoded ahead on worker threads. A picture
// asked for at half its detail may be held halved; one held whole serves both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/basics/Geometry.hpp"
#include "engine/basics/WorkerPool.hpp"
#include "engine/media/PictureFile.hpp"

struct SDL_PixelFormat;
struct SDL_Surface;

namespace engine {

class Files;

struct PictureCacheConfig {
  // The most bytes of decoded pixels held once the pictures asked for since the last purge are
  // counted in; those are never let go before the next purge, so the cache may hold more
  // while a scene shows more. 0: a purge lets go of every picture.
  std::size_t budgetBytes = std::size_t{64} << 20;
  // Threads that decode pictures ahead of their drawing; 0: every picture is decoded when it
  // is first asked for.
  unsigned decodeThreads = 3;
  // False for a cache whose one drawer makes a texture of each picture it is handed, and needs
  // the pixels no longer once it says so (textureMade): they go then, while the picture stays
  // held as before (its bytes counted, so that the budget bounds the textures kept), and a
  // picture asked for again is decoded again.
  bool keepPixels = true;
  // True for a cache whose drawer's frames a picture's unmapping would hold up: the pixels of
  // pictures let go of are then freed by the decoding threads, one picture's each time the
  // drawer calls freeSomePixels (after each frame it presents), for a little more memory held
  // meanwhile. False: freed at once.
  bool freePixelsAcrossFrames = false;
};

class Textures {
 public:
  explicit Textures(const Files& files, const PictureCacheConfig& config = {});
  ~Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;

  // The picture's size in points, from its header when it has not been decoded (a halved
  // picture's too); nothing when the file is missing or refused.
  std::optional<Size> size(const std::string& file);
  // The same, but a refused file is neither logged nor remembered as missing: its log line
  // comes when the picture is asked for.
  std::optional<Size> sizeQuietly(const std::string& file);
  // The decoded picture, held until the next purge at least; nothing when missing or
  // unreadable. Waits for the picture when it is being decoded ahead. At PictureDetail::Half a
  // picture held or being decoded whole is given whole; one held halved is decoded again for
  // PictureDetail::Whole.
  SDL_Surface* picture(const std::string& file, PictureDetail detail = PictureDetail::Whole);
  // When pictures decoded ahead are wanted: those the current frame draws go before the others
  // queued, in the order given.
  enum class Need { Later, ThisFrame };
  struct Wanted {
    std::string file;
    PictureDetail detail = PictureDetail::Whole;
  };
  // Starts decoding these pictures on the worker threads, those not decoded, being decoded or
  // known to be missing at the detail wanted (a halved decode ahead is given up for a whole
  // one). What a refused file's log line says comes when it is asked for, as without decoding
  // ahead.
  void decodeAhead(const std::vector<Wanted>& pictures, Need need = Need::Later);
  // The picture when it is decoded by now, as picture() gives it, without waiting; nothing
  // when it is still being decoded, not decoded at that detail, not asked to be decoded ahead,
  // or refused (its log line then comes when picture() asks for it).
  SDL_Surface* pictureIfDecoded(const std::string& file,
                                PictureDetail detail = PictureDetail::Whole);
  // Whether the picture is being decoded ahead at the detail or more, or is decoded so and not
  // yet taken in; false once it has come back refused.
  bool decodingAhead(const std::string& file, PictureDetail detail = PictureDetail::Whole) const;
  // Whether the picture held for `file` is halved.
  bool holdsHalved(const std::string& file) const;

  // The number of the decode whose pixels are held for `file`, new at each decode; 0 when none
  // is held.
  std::uint64_t decodeNumber(const std::string& file) const;
  // Whether the picture held for `file` is still the decode numbered `number`; if so it is in
  // use again, as though asked for: a drawer draws the texture it kept of it across a purge.
  bool stillHeld(const std::string& file, std::uint64_t number);
  // The drawer has made its texture of the picture held for `file` and reads its pixels no
  // more: without keepPixels they go, the picture staying held.
  void textureMade(const std::string& file);
  // The drawer draws the picture held for `file`, if still the decode numbered `number`, no
  // more for now (it was asked for only by a scene fading out): it is no longer in use, kept
  // within the budget as one asked for before the last purge.
  void noLongerDrawn(const std::string& file, std::uint64_t number);

  // Hands the pixels of one picture let go of to a worker thread to be freed. Called once a
  // frame: unmapping several large pictures at once holds up the main thread's own mappings.
  void freeSomePixels();
  // Pictures whose pixels are still to be freed by freeSomePixels().
  std::size_t pixelsToFree() const { return pixelsToFree_.size(); }

  enum class Keep { WithinBudget, Nothing };
  // Forgets the sizes and the missing files. The pictures asked for since the last purge stay
  // decoded within the budget, unless the memory is wanted back (Keep::Nothing); the others
  // go, as do decodes ahead not asked for.
  void purge(Keep keep = Keep::WithinBudget);
  // Drops one picture, whose file has just been written anew.
  void forget(const std::string& file);
  // Takes `picture` as the decoded picture of `file`, just written from it, so that it is not
  // read back: it replaces what was known of the file, counts in the budget and is in use, as a
  // picture just decoded. A later forget() has the file read again.
  void holdWritten(const std::string& file, PictureRef picture);

  // The pictures known until the next purge: in use, sized from their headers, or missing.
  std::size_t cachedCount() const;
  // The bytes of the pictures held, in use or kept from before the last purge: their pixels,
  // or the pixels let go of without keepPixels.
  std::size_t decodedBytes() const { return decodedBytes_; }
  bool holdsPixelsOf(const std::string& file) const;
  // Whether a picture's pixels stay held after its texture is made (see keepPixels).
  bool keepsPixels() const { return keepPixels_; }
  const Files& files() const { return files_; }
  // Changes at every purge, so that drawers let go of what they made from older pictures.
  std::uint64_t generation() const { return generation_; }
  // Changes whenever a held picture goes, so that drawers let go of what they made of it.
  std::uint64_t drops() const { return drops_; }
  // Changes at every purge that keeps nothing (the memory is wanted back), so that drawers also
  // let go of what they keep beside the pictures' textures.
  std::uint64_t purgesOfEverything() const { return purgesOfEverything_; }

 private:
  struct Decoded {
    PictureRef picture;  // nothing once its texture is made, without keepPixels
    PixelSize pixels;    // as its header declares
    bool halved = false;
    std::uint64_t number = 0;
    std::size_t bytes = 0;
    std::uint64_t lastAsked = 0;
    bool inUse = false;  // asked for since the last purge
  };

  // The picture's size (see size()), saying and remembering a refused file's refusal unless
  // `quietly`.
  std::optional<Size> readSize(const std::string& file, bool quietly);
  // Takes in a decode's result, logging its refusal; the picture, or nothing for a miss.
  SDL_Surface* take(const std::string& file, DecodedPicture decoded);
  // Holds a picture of `file`, whose header declares `size`, in place of any held before,
  // counted in the budget.
  Decoded& hold(const std::string& file, PictureRef picture, PixelSize size);
  // Lets go of the least recently asked for pictures not in use until the budget is met.
  void trimToBudget();
  void drop(std::map<std::string, Decoded>::iterator it);
  // Lets go of a picture: with freePixelsAcrossFrames, when it holds its pixels alone, those
  // wait for freeSomePixels().
  void letGo(PictureRef picture);

  const Files& files_;
  const std::size_t budgetBytes_;
  const bool keepPixels_;
  const bool freePixelsAcrossFrames_;
  std::map<std::string, Decoded> decoded_;
  struct Ahead {
    std::future<DecodedPicture> result;
    PictureDetail detail;
    std::optional<DecodedPicture> refused;  // come back early, told when asked for
  };
  // Forgets a decode ahead, letting go of its picture if it has come back.
  void abandon(Ahead& ahead);
  // Forgets a decode ahead of `file` that gives less than `detail`.
  void abandonShort(const std::string& file, PictureDetail detail);

  // Marks a held picture as asked for.
  SDL_Surface* use(Decoded& decoded);

  std::map<std::string, Ahead> ahead_;  // being decoded on the workers
  std::set<std::string> missing_;       // missing or refused, until the next purge
  std::map<std::string, Size> sizes_;   // read from headers, until the next purge
  // Every size read from a header, across purges: a scene built again knows its pictures'
  // sizes without opening their files. A file changes under its name only where forget() says.
  std::map<std::string, Size> headerSizes_;
  std::size_t decodedBytes_ = 0;
  std::uint64_t asked_ = 0;
  std::uint64_t decodes_ = 0;
  std::uint64_t generation_ = 0;
  std::uint64_t drops_ = 0;
  std::uint64_t purgesOfEverything_ = 0;
  struct FreeFormat {
    void operator()(SDL_PixelFormat* format) const;
  };
  // The pixel formats that decoding goes through, made here so that the decoding threads share
  // these and never make or free one of them themselves.
  std::vector<std::unique_ptr<SDL_PixelFormat, FreeFormat>> formats_;
  struct OwnedPixels {
    void* pixels;
    bool aligned;  // allocated by SDL_SIMDAlloc
    void release() const;
  };
  std::deque<OwnedPixels> pixelsToFree_;
  WorkerPool workers_;  // last: joined before the rest goes
};

}  // namespace engine
