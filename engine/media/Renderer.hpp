// Draws the stage through an SDL renderer: the scenes' node trees in drawing order with their
// transforms, opacity and visibility, and the fade between scenes through black.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/basics/Geometry.hpp"
#include "engine/media/PictureCover.hpp"
#include "engine/media/StretchedCopies.hpp"
#include "engine/media/TexturePool.hpp"
#include "engine/media/Textures.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_Vertex;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The font of every label drawn, under the assets folder, with its licence beside it.
inline constexpr const char* kLabelFont = "fonts/DejaVuSans.ttf";

class Node;
class Screen;
class Sprite;
class Emitter;
class Stage;
struct Colour;

class Renderer {
 public:
  // Draws through `target` (kept by the caller), whose output is the screen's frame size.
  Renderer(SDL_Renderer* target, Textures& textures, const Screen& screen);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears to black, then draws the running scene, or during a change the scene that the
  // fade shows at this moment.
  void drawStage(const Stage& stage);
  void drawTree(Node& root);
  // After a frame's drawing, by a runner that draws every frame: the pictures of sprites in
  // the trees the last drawStage went through that do not show yet (hidden, clear or off the
  // output, and during a fade the incoming scene's), then those of the layouts the stage
  // expects, are decoded on the worker threads (the incoming scene's first, then those of sprites
  // coming nearer the output, then the nearest), and made into textures a band of rows at a
  // time, within a few MB a frame with what the drawing itself made. Textures
  // made ahead and not drawn yet take at most kMostBytesAhead (the incoming scene's shown ones
  // beyond it); each goes once its sprite leaves those trees.
  void prepareAhead();
  // Once, before the first frame, by a runner drawing through a graphics library: each kind of
  // drawing call this renderer makes, on small pictures, into whatever the target draws into,
  // cleared to black after; the library compiles and sets up its programs there rather than in
  // the first frame that needs them. That cost moves to the start-up; it is not saved.
  void warmUp();
  // A picture of `width` x `height` pixels is about to be drawn for the first time (a photo being
  // written, to be shown once whole): the work ahead makes an empty texture of that size, in a
  // later frame of its own, which the picture is copied into when it first shows. Making a large
  // texture costs far more than filling one. It goes at the second change of the pictures if no
  // picture took it.
  void expectPicture(int width, int height);
  // As expectPicture(), the texture made at once (before the first frame, for the first photo,
  // whose frames have no time for it) and kept until a picture of that size takes it or
  // expectPicture() asks again.
  void makeSpareNow(int width, int height);
  // For a drawing made once (a photo): each picture's texture goes as soon as it is drawn, so
  // that the textures of a whole scene never stand in memory together. A picture drawn upright
  // is copied into one texture kept for them all, as large as the largest drawn so far, so that
  // drawing after drawing makes no texture anew.
  void dropPicturesOnceDrawn() { dropsPicturesOnceDrawn_ = true; }
  // Keeps the textures of pictures let go of, up to `bytes` of them, for pictures of the same
  // sizes to come (see TexturePool); none by default.
  void keepTexturesLetGo(std::size_t bytes) { pool_.keepUpTo(bytes); }
  // The bytes of the textures kept so; all of them go at a purge that keeps no picture.
  std::size_t texturesKeptBytes() const { return pool_.bytes(); }
  // Lets go of every texture made so far: the renderer lost them (a phone's graphics
  // context went away). Each is made again when next drawn.
  void forgetTextures();

 private:
  // The bytes of a texture of `width` x `height` 32-bit pixels.
  static std::size_t textureBytes(int width, int height);

  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    // The texels that show (only they are drawn), and whether all of them are opaque.
    PictureCover cover;
  };
  // A picture's texture, with the decode it was made from.
  struct PictureTexture {
    Picture picture;  // no texture for a missing picture
    std::uint64_t decode = 0;
    bool halved = false;     // made from a halved decode
    bool drawn = false;      // since the pictures last changed
    bool outgoing = false;   // since then by the scene a fade takes out
    bool ahead = false;      // made ahead and not drawn yet
    std::uint64_t seen = 0;  // the last frame whose trees hold a sprite of it, while ahead
  };
  // A picture that has no texture yet and is not drawn this frame; gap: how far off the output
  // its sprite lies, in pixels (0 on it, below 0 for the incoming scene's shown ones, beyond any
  // for an expected layout's); bytes: its texture's as its sprite sizes it, 0 where not counted
  // before it is decoded; nearing: its sprite, off the output, came nearer since the frame before
  // (a popup coming in), which ranks it before the other pictures ahead.
  struct Waiting {
    std::string file;
    double gap;
    std::size_t bytes;
    bool nearing;
  };
  // A texture being filled a band of rows a frame from the decoded picture.
  struct Banding {
    std::string file;
    SDL_Texture* texture;
    std::uint64_t decode;
    bool ahead;
    int rows = 0;  // filled so far
    CoverScan cover;
  };
  // A node the tree shows, where and how opaque.
  struct Shown {
    Node* node;
    Affine toPixels;
    double alpha;
  };

  // The nodes of the tree that show, in drawing order, into shown_: sprites only when some of
  // them lands on the output. While the stage is drawn, the sprites that do not show go into
  // waiting_.
  void gather(Node& root);
  // Whether a sprite `gap` pixels off the output lay farther off in the frame before; notes its gap
  // for the next frame.
  bool nearing(const Node& sprite, double gap);
  // Has the pictures of shown_ that have no texture yet decoded together, before any decoded
  // for later frames.
  void decodeAhead();
  // Whether the picture has no texture yet, nor one being filled, and may be decoded ahead; a
  // texture made ahead for it is marked as still wanted.
  bool awaitsTexture(const std::string& file);
  // Keeps the largest scale the target has been given of its own (see outputScaleX_).
  void noteOutputScale();
  // Notes what detail of its picture a sprite of this frame needs, unless a whole texture of it
  // serves every drawing already: half when the sprite's size in its layout, at the output's
  // scale, is at most half the picture's each way. Animated scales are left out, so that the
  // detail holds from frame to frame.
  void noteDetail(const Sprite& sprite);
  // The detail this frame's sprites need of a picture: half only when every one noted needs
  // no more; whole for one not noted.
  PictureDetail frameDetail(const std::string& file) const;
  // Whether the picture's texture is halved where this frame needs it whole.
  bool outgrown(const std::string& file) const;
  // The pictures of the layouts the stage expects, after every sprite of its trees.
  void awaitExpected(const Stage& stage);
  // Lets go of the textures made ahead whose sprites the last frame's trees no longer hold.
  void dropUnwantedAhead();
  // Starts filling a texture for a decoded picture; false when none can be made that way.
  bool startBanding(const std::string& file, SDL_Surface* surface, bool ahead);
  // Fills at most `bytes` more of the banding texture's rows (at least one), and keeps it as
  // the picture's texture once full; the bytes filled.
  std::size_t fillBanding(std::size_t bytes);
  void dropBanding();
  // Makes the texture expectPicture() asked for, when no other texture was made this frame.
  void makeSpare(std::size_t budget);
  // The texture made ahead for a picture of this size, filled with it; nothing when none fits.
  SDL_Texture* takeSpare(SDL_Surface& surface);
  void dropSpare();
  // Marks a texture just made as made ahead, when it is.
  void keepAhead(PictureTexture& made, bool ahead);
  // Marks a texture as made ahead no more (drawn, or about to go), its bytes uncounted.
  void noLongerAhead(PictureTexture& made);

  void drawSprite(const Sprite& sprite, const Affine& toPixels, double alpha);
  void drawPlaceholder(const Sprite& sprite, const Affine& toPixels, double alpha);
  void drawParticles(const Emitter& emitter, const Affine& toPixels, double alpha);
  // The picture over the rectangle `area` of a node's space, drawing only its shown part.
  void drawPicture(const Picture& picture, const Rect& area, const Affine& toPixels, double alpha);
  // The texels `source` of a texture over the rectangle `area` of a node's space; blended
  // unless `opaque` and drawn at full opacity.
  void drawTexture(SDL_Texture* texture, const SDL_Rect& source, const Rect& area,
                   const Affine& toPixels, double alpha, bool opaque);
  // In software, the whole texture stretched once to `width` x `height` pixels (no more than
  // the output's), kept while it is drawn at that size frame after frame; nothing where it is
  // to be drawn stretched. A picture larger than the output shows only a part, which is
  // stretched cut to the output at each draw.
  SDL_Texture* stretchedCopy(SDL_Texture* texture, const SDL_Rect& source, bool opaque, int width,
                             int height);
  // Drawing in software with no stretch of the renderer's own: a frame pixel is an output pixel.
  bool softwarePixelForPixel() const;
  // How far the rectangle `area` of a node's space lies off the output, in pixels: 0 or less
  // when any of it lands on the output.
  double gapToOutput(const Rect& area, const Affine& toPixels) const;
  // Cuts an upright `place` in output pixels, and `source` with it, to the whole texels on the
  // output and a pixel around it; false when nothing of it is on the output.
  bool clipToOutput(Rect& place, SDL_Rect& source, bool mirrored) const;
  void shade(double alpha);  // black over the whole frame

  // Made once and kept: pictures while the cache holds them, placeholders until the pictures
  // are purged (every scene purges them, and its blocks are mostly its own), labels for good.
  // Placeholders and labels come in their colours, since tinting at each draw is slow in software.
  const Picture& picture(const std::string& file);
  void keepPicture(const std::string& file, SDL_Surface* surface);
  const Picture& label(const std::string& text, bool darkInk);
  const Picture& placeholder(Size size, Colour colour);
  Picture upload(SDL_Surface* surface);
  // A kept texture of the picture's size filled with it, where pictures are copied into textures
  // as they are; nothing when none is kept.
  SDL_Texture* keptTextureFilledWith(SDL_Surface& surface);
  // For a drawing made once: the picture in the kept texture's top left corner when it is to be
  // drawn upright, else in a texture of its own.
  Picture uploadOnce(SDL_Surface* surface, const Affine& toPixels);
  // A white disc with a soft rim, which each particle is drawn as in its own colour.
  SDL_Texture* dot();
  // Rows of black as wide as the output, in software, where the shade is laid down in them.
  SDL_Texture* blackRows();
  void dropPictures();
  // Lets go of the textures whose pictures the cache no longer holds as they were; after a
  // purge (`purged`), where the cache keeps pixels, also of those not drawn since the one before.
  void keepHeldPictures(bool purged);
  // Once a fade shows the incoming scene: the pictures only the outgoing one drew since the
  // purge are no longer in use, and may go within the cache's budget.
  void letGoOfOutgoing();
  void dropPlaceholders();
  // Destroys a texture made here, with its stretched copies.
  void destroy(SDL_Texture* texture);

  SDL_Renderer* target_;
  // Drawing into a picture in memory, not through a graphics driver. SDL's software renderer
  // puts every copy on whole pixels, a part of a picture apart from the whole: there pictures
  // are drawn whole.
  bool software_ = false;
  // Textures take the pictures' own format, so that a picture can be copied in by bands.
  bool bandsPictures_ = false;
  bool dropsPicturesOnceDrawn_ = false;
  bool drawingStage_ = false;     // gather notes the sprites that do not show
  bool drawingOutgoing_ = false;  // the scene a fade takes out
  bool outgoingDrawn_ = false;    // since the fade's incoming scene last showed
  Textures& textures_;
  const Screen& screen_;
  TTF_Font* font_ = nullptr;
  bool fontOpened_ = false;
  std::uint64_t generation_ = 0;
  std::uint64_t drops_ = 0;
  std::uint64_t purgesOfEverything_ = 0;
  std::map<std::string, PictureTexture> pictures_;
  std::map<std::pair<std::string, bool>, Picture> labels_;
  std::map<std::tuple<int, int, std::uint32_t>, Picture> placeholders_;
  SDL_Texture* dot_ = nullptr;
  SDL_Texture* blackRows_ = nullptr;
  SDL_Texture* once_ = nullptr;  // the texture upright pictures drawn once are copied into
  int onceWidth_ = 0, onceHeight_ = 0;
  // The particles' corners and triangles, kept so that every frame reuses their storage.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Shown> shown_;
  std::vector<Textures::Wanted> wanted_;
  // This frame's details of the pictures noted, and the largest scale of the renderer's own
  // seen so far (a window's onto a denser output), which the detail is decided at.
  std::map<std::string, PictureDetail> details_;
  double outputScaleX_ = 1, outputScaleY_ = 1;
  StretchedCopies stretched_;
  TexturePool pool_;
  // Work ahead: the frames drawn, the texture bytes made in the current one, the pictures
  // waiting, the texture being filled, the bytes of the textures made ahead, and the pictures
  // that cannot be decoded ahead until the next purge.
  std::uint64_t frame_ = 0;
  std::size_t madeThisFrame_ = 0;
  std::vector<Waiting> waiting_;
  // How far off the output the sprites off it lay, in the frame before and in this one.
  std::map<const Node*, double> gapsBefore_, gaps_;
  std::optional<Banding> banding_;
  std::size_t aheadBytes_ = 0;
  std::set<std::string> notAhead_;
  // The size expectPicture() asked for (0 x 0: none), and the texture made for it.
  int spareWidth_ = 0, spareHeight_ = 0;
  SDL_Texture* spare_ = nullptr;
  int spareChanges_ = 0;         // changes of the pictures since it was asked for
  bool spareKept_ = false;       // made by makeSpareNow(): it outlasts the changes
  std::uint64_t spareFrom_ = 0;  // the first frame that may make it
  // The pictures of each expected layout, read once.
  std::map<std::string, std::vector<std::string>> expectedPictures_;
};

}  // namespace engine
