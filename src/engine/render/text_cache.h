#pragma once
// Textures of drawn strings, kept while they are used so that unchanged text costs one lookup
// per frame. Entries not drawn for a while are dropped.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/vec2.h"
#include "engine/render/font_library.h"
#include "engine/render/texture.h"

namespace engine {

class TextCache {
 public:
  struct Entry {
    // White glyphs over clear pixels, tinted when drawn.
    std::shared_ptr<Texture> texture;
    Vec2 size;
    long lastUsed = 0;
  };

  explicit TextCache(FontLibrary& fonts) : fonts_(fonts) {}
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null texture for empty text or when no font opens.
  const Entry& Get(std::string_view text, const TextStyle& style);
  // Drops strings that were not drawn during the last `keepFrames` frames.
  void EndFrame(long keepFrames = 120);
  std::size_t size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, int, bool, TextAlign>;
  using KeyView = std::tuple<std::string_view, int, bool, TextAlign>;
  // Orders keys and views alike, so a lookup needs no string made.
  struct KeyLess {
    using is_transparent = void;
    static KeyView View(const Key& key) {
      return {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)};
    }
    static const KeyView& View(const KeyView& key) { return key; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return View(a) < View(b);
    }
  };

  FontLibrary& fonts_;
  std::map<Key, Entry, KeyLess> entries_;
  long frame_ = 0;
};

}  // namespace engine
