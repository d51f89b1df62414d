// Ribbon pieces drawn in one walk look like the two triangles they replace: within a level of a
// byte where the plane of the first triangle is kept, the same pixels where it is not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/offscreen_backend.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vertex;

struct PieceCase {
  const char* name;
  Vec2 corners[4];
  Color near;
  Color far;
  int worst;
};

// Whole: the six indices at once, which may be drawn as a piece; else triangle by triangle.
engine::PixelBuffer Draw(const PieceCase& piece, bool whole) {
  std::string error;
  auto backend = engine::OffscreenBackend::Create(64, 48, error);
  EXPECT_TRUE(backend) << error;
  backend->SetBands(3);
  Color colours[4] = {piece.near, piece.far, piece.far, piece.near};
  std::vector<Vertex> v;
  for (int k = 0; k < 4; ++k) v.push_back({piece.corners[k], colours[k], {}});
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  backend->BeginFrame();
  backend->Clear(Color(0.2f, 0.3f, 0.1f));
  if (whole) {
    backend->DrawTriangles(nullptr, v, indices);
  } else {
    backend->DrawTriangles(nullptr, v, std::span(indices, 3));
    backend->DrawTriangles(nullptr, v, std::span(indices + 3, 3));
  }
  backend->EndFrame();
  return backend->ReadPixels();
}

class RibbonPiece : public testing::TestWithParam<PieceCase> {};

TEST_P(RibbonPiece, LooksLikeItsTwoTriangles) {
  const PieceCase& piece = GetParam();
  engine::PixelBuffer one = Draw(piece, true);
  engine::PixelBuffer two = Draw(piece, false);
  int worst = 0;
  for (int i = 0; i < one.pitch() * one.height(); ++i) {
    worst = std::max(worst, std::abs(one.data()[i] - two.data()[i]));
  }
  EXPECT_LE(worst, piece.worst);
}

const Color kWhite = Color::White().WithAlpha(0.8f);
const Color kFaded = Color::White().WithAlpha(0.1f);

INSTANTIATE_TEST_SUITE_P(
    Shapes, RibbonPiece,
    testing::Values(
        // Ends parallel: the plane fits all four corners.
        PieceCase{"Straight", {{5, 10}, {50, 14}, {49, 30}, {4, 26}}, kWhite, kFaded, 1},
        PieceCase{"Upright", {{20, 2}, {26, 3}, {25, 45}, {19, 44}}, kWhite, kFaded, 1},
        // Ends apart by a byte's level of colour at most: drawn as a piece, off by that much.
        PieceCase{"GentleBend",
                  {{5, 10}, {50, 12}, {49, 30}, {4, 26}},
                  kWhite,
                  Color::White().WithAlpha(0.79f),
                  2},
        // Ends far from parallel across a big change of colour, crossed, or folded: triangles.
        PieceCase{"SharpBend", {{5, 10}, {50, 2}, {49, 40}, {4, 26}}, kWhite, kFaded, 0},
        PieceCase{"Crossed", {{5, 10}, {50, 30}, {49, 14}, {4, 26}}, kWhite, kFaded, 0},
        PieceCase{"Folded", {{5, 10}, {50, 10}, {30, 10}, {4, 26}}, kWhite, kFaded, 0}),
    [](const testing::TestParamInfo<PieceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace render_test
