/*
 * Spreads the reading of layouts over frames, oldest request first. A request queues a walk and
 * reads its first file at once; each later step reads one more file or, once the files are done,
 * sizes a batch of pictures, and drops the walk when all are sized.
 */
#include "engine/context/LayoutsAhead.hpp"

#include <algorithm>

#include "engine/media/Textures.hpp"

namespace engine {

void LayoutsAhead::read(const std::string& file) {
  walks_.push_back(Walk{LayoutPictureWalk(file)});
  walks_.back().files.readNext();
}

void LayoutsAhead::step() {
  if (walks_.empty()) return;
  Walk& walk = walks_.front();
  if (walk.files.readNext()) return;
  const std::vector<std::string>& pictures = walk.files.pictures();
  // With 30 pictures, `sized` goes to 12, 24 and then 30 over three steps.
  const std::size_t end = std::min(pictures.size(), walk.sized + kPicturesAFrame);
  for (; walk.sized < end; ++walk.sized) textures_.sizeQuietly(pictures[walk.sized]);
  if (walk.sized == pictures.size()) walks_.pop_front();
}

}  // namespace engine
