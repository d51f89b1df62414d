/*
 * Serialises drawing calls into two streams, one compared exactly and one compared with a
 * tolerance, and decodes them again to draw. A frame goes through Reset, the drawing calls and
 * SameAsShown, then Replay if it has to be drawn. Replay makes the recording the frame on show,
 * against which later recordings are compared. The writers here and the reader in Replay must
 * agree on types and order, call by call.
 */
#include "engine/render/frame_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace engine {

// Every type put here is floats and whole numbers without padding, so equal bytes mean equal
// calls (a float's -0 or NaN may differ in bytes: such a frame is drawn again, never missed).
template <class T>
void FrameRecord::Put(const T& value) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % alignof(T) == 0);
  const auto* from = reinterpret_cast<const std::byte*>(&value);
  bytes_.insert(bytes_.end(), from, from + sizeof(T));
}

// The serial goes into the compared bytes, while the pointer is kept aside for Replay, so the
// texture must live until then. No texture is written as serial 0, which keeps the layout the
// same.
void FrameRecord::PutTexture(const Texture* texture) {
  textures_.push_back(texture);
  Put(texture ? texture->serial() : std::uint64_t{0});
}

void FrameRecord::PutPlace(Vec2 point) {
  places_.push_back(point.x);
  places_.push_back(point.y);
}

// The frame on show is left alone, and clearing keeps the buffers' capacity for the next
// recording.
void FrameRecord::Reset() {
  bytes_.clear();
  places_.clear();
  textures_.clear();
}

bool FrameRecord::SameAsShown() const {
  // Equal bytes mean the same calls with the same counts, so the places of both frames line up one
  // to one.
  if (!shown_ || bytes_ != shown_bytes_ || places_.size() != shown_places_.size()) return false;
  // The comparison is with the frame last replayed, not the last recorded, so small steps add up:
  // at 0.4 pixels a frame, the offsets 0.4 and 0.8 are skipped and 1.2 is drawn. A NaN fails the
  // test, so that frame is drawn.
  return std::equal(places_.begin(), places_.end(), shown_places_.begin(),
                    [](float a, float b) { return std::abs(a - b) < kTolerance; });
}

void FrameRecord::Clear(Color color) {
  Put(Call::Clear);
  Put(color);
}

void FrameRecord::FillRect(const ScreenRect& rect, Color color) {
  Put(Call::FillRect);
  PutPlace({rect.x, rect.y});
  PutPlace({rect.w, rect.h});
  Put(color);
}

void FrameRecord::DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv, Color tint) {
  Put(Call::Quad);
  PutTexture(texture);
  for (Vec2 corner : corners) PutPlace(corner);
  Put(uv);
  Put(tint);
}

void FrameRecord::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
  Put(Call::Triangles);
  PutTexture(texture);
  // The count comes before the items because Replay sizes its buffer from it.
  Put(vertices.size());
  for (const Vertex& v : vertices) {
    PutPlace(v.position);
    Put(v.color);
    Put(v.uv);
  }
  Put(indices.size());
  // Copied in one block, which gives the same bytes as putting each index in turn; Replay reads
  // them one by one.
  const auto* from = reinterpret_cast<const std::byte*>(indices.data());
  bytes_.insert(bytes_.end(), from, from + indices.size_bytes());
}

// The caller's work buffers stay untouched, as no triangles are built while recording; Replay
// passes its own.
void FrameRecord::DrawRibbon(const Texture* texture, std::span<const RibbonPoint> points,
                             bool textured, std::vector<Vertex>& /*vertices*/,
                             std::vector<int>& /*indices*/) {
  Put(Call::Ribbon);
  PutTexture(texture);
  Put(static_cast<std::uint32_t>(textured));
  Put(points.size());
  for (const RibbonPoint& p : points) {
    PutPlace(p.position);
    // The width goes with the positions so that the tolerance covers it too.
    places_.push_back(p.halfWidth);
    Put(p.color);
    Put(p.u);
  }
}

void FrameRecord::SetClip(std::optional<ScreenRect> rect) {
  // Setting and removing a clip have separate tags, so the tag alone tells Replay whether four
  // places follow.
  Put(rect ? Call::Clip : Call::NoClip);
  if (!rect) return;
  PutPlace({rect->x, rect->y});
  PutPlace({rect->w, rect->h});
}

namespace {
// Reads back what FrameRecord put, in the same order.
class RecordReader {
 public:
  // Two cursors advance separately, one per stream. A read of the wrong type or in the wrong order
  // shifts everything after it.
  RecordReader(const std::vector<std::byte>& bytes, const std::vector<float>& places)
      : bytes_(bytes), places_(places) {}
  bool done() const { return at_ >= bytes_.size(); }
  template <class T>
  T Get() {
    T value;
    // Copied out because values are packed without alignment: after a one-byte tag, the colour of
    // a Clear at the start begins at offset 1.
    std::memcpy(&value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return value;
  }
  float Place() { return places_[place_++]; }
  Vec2 Point() {
    float x = Place();
    return {x, Place()};
  }
  ScreenRect Rect() {
    Vec2 at = Point();
    Vec2 size = Point();
    return {at.x, at.y, size.x, size.y};
  }

 private:
  const std::vector<std::byte>& bytes_;
  const std::vector<float>& places_;
  std::size_t at_ = 0;
  std::size_t place_ = 0;
};
}  // namespace

void FrameRecord::Replay(RenderBackend& backend) {
  RecordReader in(bytes_, places_);
  std::size_t texture = 0;
  auto next_texture = [&] {
    // The serial only serves the comparison, but it has to be read past to reach the next
    // argument.
    in.Get<std::uint64_t>();
    return textures_[texture++];
  };
  while (!in.done()) {
    switch (in.Get<Call>()) {
      case Call::Clear:
        backend.Clear(in.Get<Color>());
        break;
      case Call::FillRect: {
        ScreenRect rect = in.Rect();
        backend.FillRect(rect, in.Get<Color>());
        break;
      }
      case Call::Quad: {
        const Texture* t = next_texture();
        Quad corners;
        for (Vec2& corner : corners) corner = in.Point();
        // Read before the call, because the order in which arguments are evaluated is unspecified
        // and both uv and tint come from the byte stream.
        auto uv = in.Get<ScreenRect>();
        backend.DrawQuad(t, corners, uv, in.Get<Color>());
        break;
      }
      case Call::Triangles: {
        const Texture* t = next_texture();
        vertices_.resize(in.Get<std::size_t>());
        for (Vertex& v : vertices_) {
          v.position = in.Point();
          v.color = in.Get<Color>();
          v.uv = in.Get<Vec2>();
        }
        indices_.resize(in.Get<std::size_t>());
        for (int& index : indices_) index = in.Get<int>();
        backend.DrawTriangles(t, vertices_, indices_);
        break;
      }
      case Call::Ribbon: {
        const Texture* t = next_texture();
        bool textured = in.Get<std::uint32_t>() != 0;
        ribbon_.resize(in.Get<std::size_t>());
        for (RibbonPoint& p : ribbon_) {
          p.position = in.Point();
          p.halfWidth = in.Place();
          p.color = in.Get<Color>();
          p.u = in.Get<float>();
        }
        backend.DrawRibbon(t, ribbon_, textured, vertices_, indices_);
        break;
      }
      case Call::Clip:
        backend.SetClip(in.Rect());
        break;
      case Call::NoClip:
        backend.SetClip(std::nullopt);
        break;
    }
  }
  // Swapping reuses both frames' buffers. The recording side now holds the previous frame's data,
  // so Reset must come before the next recording.
  std::swap(bytes_, shown_bytes_);
  std::swap(places_, shown_places_);
  shown_ = true;
}

}  // namespace engine
