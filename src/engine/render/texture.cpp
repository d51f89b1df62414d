#include "engine/render/texture.h"

#include <atomic>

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

}  // namespace engine
