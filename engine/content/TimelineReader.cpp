// The clips of a layout file's timeline.
#include <map>
#include <set>

#include "engine/basics/AssetName.hpp"
#include "engine/content/LayoutReaders.hpp"

namespace engine {

namespace {

// The property names a file may use. A new entry also needs a case in readValue, or its keys would
// get an empty value.
const std::map<std::string, TrackProperty> kProperties{
    {"position", TrackProperty::Position}, {"scale", TrackProperty::Scale},
    {"rotation", TrackProperty::Rotation}, {"opacity", TrackProperty::Opacity},
    {"visible", TrackProperty::Visible},   {"picture", TrackProperty::Picture}};

const std::map<std::string, Easing> kEasings{{"linear", Easing::Linear},
                                             {"cubicInOut", Easing::CubicInOut},
                                             {"exponentialInOut", Easing::ExponentialInOut}};

// The track's property settles which type 'value' must have, so readTrack has to know the property
// before it reads its keys.
KeyValue readValue(JsonFields& key, TrackProperty property) {
  // Comes first because the cases below dereference what they read without testing it.
  if (!key.has("value")) key.fail("needs a 'value'");
  switch (property) {
    case TrackProperty::Position:
      return *key.pair("value");
    case TrackProperty::Scale:
      return *key.numberOrPair("value");
    case TrackProperty::Rotation:
      return *key.number("value");
    case TrackProperty::Opacity: {
      const double v = *key.number("value");
      if (v < 0 || v > 255) key.fail("an opacity must lie between 0 and 255");
      return v;
    }
    case TrackProperty::Visible:
      return *key.flag("value");
    case TrackProperty::Picture: {
      const std::string picture = *key.text("value");
      if (!insideAssets(picture))
        key.fail("a picture must lie inside the assets, not '" + picture + "'");
      return picture;
    }
  }
  // kProperties yields only the six properties handled above, so a track read from a file does not
  // get this far.
  return {};
}

Keyframe readKey(json_t* json, const std::string& where, TrackProperty property, double length) {
  JsonFields fields(json, where);
  Keyframe key;
  // A missing frame becomes -1 and so fails the same range check as a negative one. Both ends are
  // allowed: in a clip of length 60, frames 0 and 60 pass and 61 fails. Fractions such as 12.5
  // pass too.
  key.frame = fields.number("frame").value_or(-1);
  if (key.frame < 0 || key.frame > length)
    fields.fail("needs a 'frame' from 0 to the clip's length");
  key.value = readValue(fields, property);
  // Without an 'ease' the key keeps the default of Keyframe; an unknown name is a fault, not a
  // fallback.
  if (const auto ease = fields.text("ease")) {
    const auto it = kEasings.find(*ease);
    if (it == kEasings.end()) fields.fail("unknown ease '" + *ease + "'");
    key.ease = it->second;
  }
  fields.finish();
  return key;
}

Track readTrack(json_t* json, const std::string& where, double length) {
  JsonFields fields(json, where);
  Track track;
  track.path = fields.text("node").value_or("");
  if (track.path.empty()) fields.fail("needs a 'node' path");
  // A missing property turns into an empty name, which is not in the map, and is reported as
  // unknown.
  const std::string property = fields.text("property").value_or("");
  const auto it = kProperties.find(property);
  if (it == kProperties.end())
    fields.fail("unknown property '" + property +
                "' (position, scale, rotation, opacity, visible or picture)");
  track.property = it->second;
  const std::size_t count = fields.arraySize("keys").value_or(0);
  // Guarantees that a track which is returned has a first key.
  if (count == 0) fields.fail("needs at least one key");
  for (std::size_t i = 0; i < count; ++i) {
    track.keys.push_back(readKey(fields.item("keys", i), where + ", key " + std::to_string(i),
                                 track.property, length));
    // Comparing neighbours is enough to keep the whole list ordered. Equal frames are allowed: 0,
    // 10, 10, 20 passes, while 0, 20, 10 fails at the last key.
    if (i > 0 && track.keys[i].frame < track.keys[i - 1].frame)
      fields.fail("keys must come in frame order");
  }
  fields.finish();
  return track;
}

Clip readClip(json_t* json, std::size_t index) {
  // Faults are reported by index until the name is known; the tracks and keys below then carry the
  // name.
  JsonFields fields(json, "clip " + std::to_string(index));
  Clip clip;
  clip.name = fields.text("name").value_or("");
  if (clip.name.empty()) fields.fail("needs a 'name'");
  const std::string where = "clip '" + clip.name + "'";
  // A length of 0 is valid and leaves frame 0 as the only place for keys.
  clip.frames = fields.number("length").value_or(-1);
  if (clip.frames < 0) fields.fail("needs a 'length' in frames, not negative");
  const std::size_t count = fields.arraySize("tracks").value_or(0);
  for (std::size_t i = 0; i < count; ++i)
    clip.tracks.push_back(
        readTrack(fields.item("tracks", i), where + ", track " + std::to_string(i), clip.frames));
  fields.finish();
  return clip;
}

}  // namespace

// A timeline without 'clips' gives an empty list. The clips keep their order in the file.
std::vector<Clip> readClips(json_t* timeline) {
  JsonFields fields(timeline, "the timeline");
  std::vector<Clip> clips;
  std::set<std::string> names;
  const std::size_t count = fields.arraySize("clips").value_or(0);
  for (std::size_t i = 0; i < count; ++i) {
    clips.push_back(readClip(fields.item("clips", i), i));
    // The insertion reports false when the name is already there, so names are unique within a
    // timeline.
    if (!names.insert(clips.back().name).second)
      fields.fail("two clips named '" + clips.back().name + "'");
  }
  fields.finish();
  return clips;
}

}  // namespace engine
