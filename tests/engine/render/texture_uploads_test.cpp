// The copies a renderer keeps of the textures it draws: one a texture, freed once it is gone.
#include "engine/render/sdl/texture_uploads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace render_test {
namespace {

using engine::Color;
using engine::PixelBuffer;
using engine::Texture;
using engine::TextureUploads;

// Gives each test a software renderer on a small surface and an empty set of uploads tied to that
// renderer.
class TextureUploadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    uploads = std::make_unique<TextureUploads>(renderer);
  }
  void TearDown() override {
    // The copies go first, while the renderer they were made with still exists. This also runs
    // after a failed setup, so any of the three may be null.
    uploads.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  static std::shared_ptr<Texture> Solid(int size) {
    return Texture::Create(PixelBuffer(size, size, Color::White()));
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TextureUploads> uploads;
};

TEST_F(TextureUploadsTest, ATextureIsUploadedOnceAndKeptWhileItLives) {
  auto texture = Solid(4);
  SDL_Texture* first = uploads->CopyOf(*texture);
  ASSERT_NE(first, nullptr);
  // The texture is still held here, so this must leave its copy in place and the next CopyOf must
  // return the same pointer.
  uploads->FreeUnowned();
  EXPECT_EQ(uploads->CopyOf(*texture), first);
  EXPECT_EQ(uploads->size(), 1u);
}

TEST_F(TextureUploadsTest, AGoneTexturesCopyIsFreedAndANewOneGetsItsOwn) {
  auto kept = Solid(4);
  auto gone = Solid(4);
  uploads->CopyOf(*kept);
  uploads->CopyOf(*gone);
  // Drops the last owner; the copy is then released by FreeUnowned.
  gone.reset();
  uploads->FreeUnowned();
  EXPECT_EQ(uploads->size(), 1u);
  // May land at the address of the texture that is gone, and must still get a copy of its own.
  auto next = Solid(4);
  uploads->CopyOf(*next);
  EXPECT_EQ(uploads->size(), 2u);
}

TEST_F(TextureUploadsTest, AnEmptyTextureHasNoCopy) {
  auto empty = Solid(0);
  // Nothing to upload at size 0: the result is null and no entry is kept for it.
  EXPECT_EQ(uploads->CopyOf(*empty), nullptr);
  EXPECT_EQ(uploads->size(), 0u);
}

}  // namespace
}  // namespace render_test
