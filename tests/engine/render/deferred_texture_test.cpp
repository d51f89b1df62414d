// Deferred textures: known by size at once, painted once when first read, on whichever thread
// reads them first.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/render/background_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {

using engine::Color;
using engine::PixelBuffer;
using engine::Texture;

// The lambda holds the counter by reference and the colour by value, so the counter must outlive
// the last read that could still paint. The buffer it makes has to be 8 by 4, like the size
// declared up front.
std::shared_ptr<Texture> Counted(std::atomic<int>& paints, Color color = Color::White()) {
  return Texture::Deferred(8, 4, [&paints, color] {
    ++paints;
    return PixelBuffer(8, 4, color);
  });
}

TEST(DeferredTextureTest, HasItsSizeAtOnceAndPaintsOnceWhenRead) {
  std::atomic<int> paints = 0;
  auto texture = Counted(paints, Color(1, 0, 0));
  // At 2 texels to a unit, 8 by 4 texels give a size of 4 by 2, and asking for it must not paint.
  engine::Sprite sprite(texture, 2);
  EXPECT_EQ(sprite.size(), engine::Vec2(4, 2));
  EXPECT_FALSE(texture->painted());
  EXPECT_EQ(paints, 0);
  // Texel (7, 3) is the far corner, and this first read is what triggers the painting; the second
  // read below must find it done.
  EXPECT_EQ(texture->pixels().Get(7, 3), Color(1, 0, 0));
  EXPECT_EQ(texture->pixels().width(), 8);
  EXPECT_TRUE(texture->painted());
  EXPECT_EQ(paints, 1);
}

TEST(DeferredTextureTest, APictureOfAnotherSizeIsAFault) {
  // The swapped sides hold the same 32 texels, so comparing areas would miss this. The fault
  // surfaces at the read, not at the call to Deferred.
  auto texture = Texture::Deferred(8, 4, [] { return PixelBuffer(4, 8); });
  EXPECT_THROW(texture->pixels(), std::logic_error);
}

TEST(DeferredTextureTest, ReadersOnManyThreadsShareOnePainting) {
  std::atomic<int> paints = 0;
  auto texture = Counted(paints);
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] { EXPECT_EQ(texture->pixels().Get(0, 0), Color::White()); });
  }
  // The lambdas refer to locals of this test, and a thread still joinable when destroyed ends the
  // process, so all are joined before the count is read.
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(paints, 1);
}

TEST(DeferredTextureTest, TheBackgroundPainterPaintsEveryTextureOnce) {
  std::atomic<int> paints = 0;
  std::vector<std::shared_ptr<const Texture>> textures;
  for (int i = 0; i < 20; ++i) textures.push_back(Counted(paints));
  // This one has its pixels from the start: the painter must cope with it, and the count stays at
  // 20, not 21.
  textures.push_back(Texture::Create(PixelBuffer(2, 2)));
  engine::BackgroundPainter painter(textures);
  // A frame that draws one of them meanwhile gets the same pixels.
  EXPECT_EQ(textures[10]->pixels().Get(3, 2), Color::White());
  // Until this returns the background work may still be going on, so the checks below have to come
  // after it.
  painter.Finish();
  for (const auto& texture : textures) EXPECT_TRUE(texture->painted());
  EXPECT_EQ(paints, 20);
}

}  // namespace
