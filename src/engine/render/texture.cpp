#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace engine {

namespace {
std::uint64_t NextTextureSerial() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}
}  // namespace

std::shared_ptr<Texture> Texture::Create(PixelBuffer pixels) {
  return std::make_shared<Texture>(std::move(pixels));
}

Texture::Texture(PixelBuffer pixels) : pixels_(std::move(pixels)), serial_(NextTextureSerial()) {}

Texture::~Texture() {
  Release();
}

// A dead renderer already freed its textures; only a live one needs the copy destroyed.
void Texture::Release() const {
  if (uploaded_ && !owner_alive_.expired()) SDL_DestroyTexture(uploaded_);
  uploaded_ = nullptr;
  owner_ = nullptr;
  owner_alive_.reset();
}

const std::uint32_t* Texture::premultiplied() const {
  std::size_t count = static_cast<std::size_t>(width()) * height();
  if (premultiplied_.size() != count) {
    premultiplied_.resize(count);
    const std::uint8_t* p = pixels_.data();
    for (std::size_t i = 0; i < count; ++i, p += 4) {
      auto times = [a = p[3]](std::uint32_t c) { return (c * a + 127) / 255; };
      premultiplied_[i] =
          (std::uint32_t{p[3]} << 24) | (times(p[0]) << 16) | (times(p[1]) << 8) | times(p[2]);
    }
  }
  return premultiplied_.data();
}

Texture::Level Texture::MipLevel(int level) const {
  if (mips_.empty()) {
    const std::uint32_t* full = premultiplied();
    LevelData first{{}, width(), height(), true};
    first.opaque = std::all_of(full, full + premultiplied_.size(),
                               [](std::uint32_t t) { return (t >> 24) == 255; });
    mips_.push_back(std::move(first));
  }
  while (static_cast<int>(mips_.size()) <= level && mips_.back().width > 1 &&
         mips_.back().height > 1) {
    AddMipLevel();
  }
  int index = std::clamp(level, 0, static_cast<int>(mips_.size()) - 1);
  const LevelData& d = mips_[index];
  const std::uint32_t* texels = d.texels.empty() ? premultiplied_.data() : d.texels.data();
  return {index, texels, d.width, d.height, d.opaque};
}

// Halves the last level, rounding odd sizes up by repeating the edge texels.
void Texture::AddMipLevel() const {
  const LevelData& from = mips_.back();
  const std::uint32_t* src = from.texels.empty() ? premultiplied_.data() : from.texels.data();
  LevelData to{{}, (from.width + 1) / 2, (from.height + 1) / 2, from.opaque};
  to.texels.resize(static_cast<std::size_t>(to.width) * to.height);
  for (int y = 0; y < to.height; ++y) {
    const std::uint32_t* upper = src + static_cast<long>(2 * y) * from.width;
    const std::uint32_t* lower =
        src + static_cast<long>(std::min(2 * y + 1, from.height - 1)) * from.width;
    for (int x = 0; x < to.width; ++x) {
      int a = 2 * x;
      int b = std::min(a + 1, from.width - 1);
      std::uint32_t word = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        auto c = [shift](std::uint32_t t) { return (t >> shift) & 255; };
        std::uint32_t sum = c(upper[a]) + c(upper[b]) + c(lower[a]) + c(lower[b]) + 2;
        word |= (sum / 4) << shift;
      }
      to.texels[static_cast<std::size_t>(y) * to.width + x] = word;
    }
  }
  mips_.push_back(std::move(to));
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer,
                             const std::shared_ptr<const bool>& rendererAlive) const {
  if (uploaded_ && owner_ == renderer && !owner_alive_.expired()) return uploaded_;
  Release();
  if (width() <= 0 || height() <= 0) return nullptr;
  // ARGB8888 is what the offscreen surface holds, so the software blitters take their fast path.
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width(), height());
  if (!texture) return nullptr;
  std::vector<std::uint8_t> converted(static_cast<std::size_t>(pixels_.pitch()) * height());
  SDL_ConvertPixels(width(), height(), SDL_PIXELFORMAT_RGBA32, pixels_.data(), pixels_.pitch(),
                    SDL_PIXELFORMAT_ARGB8888, converted.data(), pixels_.pitch());
  SDL_UpdateTexture(texture, nullptr, converted.data(), pixels_.pitch());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  uploaded_ = texture;
  owner_ = renderer;
  owner_alive_ = rendererAlive;
  return uploaded_;
}

}  // namespace engine
