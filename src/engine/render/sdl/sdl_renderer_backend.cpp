/*
 * Draws quads, triangles and rectangles on an SDL_Renderer, picking the cheapest route for each.
 * DrawQuad tries row filling first, then a rectangle copy, and falls back to two triangles; row
 * filling itself ends in DrawTriangles. Texture copies come from `uploads_`, which belong to the
 * renderer and so go before it. Blend modes and tints are state kept by SDL, so each drawing path
 * sets the mode it needs before its call.
 */
#include "engine/render/sdl/sdl_renderer_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/row_gradient.h"
#include "engine/render/sdl/upright_rect.h"

namespace engine {

namespace {
SDL_Color ToSdl(Color c) {
  auto byte = [](float v) {
    // Clamped before the cast, since a float outside 0 to 1 would not fit a byte. 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Two triangles sharing the diagonal from corner 0 to corner 2.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Opaque drawing without blending: the rasteriser then skips reading what lies under it, and
// may drop whatever an opaque figure covers whole.
SDL_BlendMode BlendFor(bool opaque) {
  return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// The rectangle's edges moved to the nearest pixel edges, so it covers the pixels whose centres
// it holds: the software renderer cuts each figure down to whole pixels on its own, which opens
// gaps and overlaps between neighbours.
SDL_FRect OnPixelEdges(float x, float y, float w, float h) {
  // Both edges are rounded and the size is taken from them, instead of rounding the size. With x =
  // 10.4 and w = 5.2 the edges 10.4 and 15.6 become 10 and 16, so the width is 6, and a neighbour
  // starting at 15.6 also starts at 16. A rectangle between two pixel centres gets size 0.
  float left = std::round(x);
  float top = std::round(y);
  return {left, top, std::round(x + w) - left, std::round(y + h) - top};
}
}  // namespace

// `uploads_` is initialised from `renderer_`, which therefore has to stay declared before it.
SdlRendererBackend::SdlRendererBackend(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRendererBackend::~SdlRendererBackend() {
  DestroyRenderer();
}

// The copies go first because SDL destroys a renderer's textures along with it, which would leave
// `uploads_` with dangling pointers. Nulling `renderer_` lets a derived destructor call this
// early: the base destructor's second call then finds nothing to free.
void SdlRendererBackend::DestroyRenderer() {
  uploads_.FreeAll();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

void SdlRendererBackend::OutputSize(int& width, int& height) const {
  SDL_GetRendererOutputSize(renderer_, &width, &height);
}

PixelBuffer SdlRendererBackend::ReadPixels() const {
  int width = 0;
  int height = 0;
  OutputSize(width, height);
  PixelBuffer pixels(width, height);
  // RGBA32 means red, green, blue, alpha in memory order on either endianness, four bytes a pixel.
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), pixels.pitch());
  return pixels;
}

void SdlRendererBackend::Clear(Color color) {
  SDL_Color c = ToSdl(color);
  // The colour's own alpha is ignored: the frame starts opaque.
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlRendererBackend::FillRect(const ScreenRect& rect, Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r = OnPixelEdges(rect.x, rect.y, rect.w, rect.h);
  // The rectangle holds no pixel centre, so there is nothing to fill.
  if (r.w <= 0 || r.h <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, BlendFor(c.a == 255));
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlRendererBackend::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                       std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* sdlTexture = nullptr;
  if (texture) {
    sdlTexture = uploads_.CopyOf(*texture);
    // Without its copy the figure is left out; going on with a null texture would paint it in bare
    // vertex colours.
    if (!sdlTexture) return;
  }
  scratch_.resize(vertices.size());
  // One blend mode covers the whole call, so a single vertex with alpha below 255, or a texture
  // that is not opaque, turns blending on for all the triangles.
  bool opaque = !texture || texture->opaque();
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    scratch_[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    opaque = opaque && scratch_[i].color.a == 255;
  }
  // SDL takes the blend mode from the texture when there is one and from the renderer's draw state
  // otherwise.
  if (sdlTexture) {
    SDL_SetTextureBlendMode(sdlTexture, BlendFor(opaque));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, BlendFor(opaque));
  }
  SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), static_cast<int>(scratch_.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

// Renderers copy upright rectangles far faster than they fill triangles; their turned copies
// are no faster than geometry, so turned quads stay triangles.
bool SdlRendererBackend::BlitRect(const Texture& texture, const Quad& q, ScreenRect uv,
                                  Color tint) {
  std::optional<UprightRect> rect = UprightRect::Of(q);
  // False sends DrawQuad on to triangles; true means the quad is dealt with, even if nothing was
  // drawn. A failed upload returns true because the triangles would need the same copy.
  if (!rect) return false;
  SDL_Texture* sdlTexture = uploads_.CopyOf(texture);
  if (!sdlTexture) return true;
  int flip = (rect->flipX ? SDL_FLIP_HORIZONTAL : 0) | (rect->flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_FRect dst = OnPixelEdges(rect->x, rect->y, rect->w, rect->h);
  if (dst.w <= 0 || dst.h <= 0) return true;
  float tw = static_cast<float>(texture.width());
  float th = static_cast<float>(texture.height());
  // Texture fractions to whole texels: uv.x = 0.25 on a texture 64 wide gives column 16.
  SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
               static_cast<int>(std::lround(uv.w * tw)), static_cast<int>(std::lround(uv.h * th))};
  SDL_Color c = ToSdl(tint);
  // Tint and blend mode are stored on the cached copy and apply to every copy made below,
  // including the ones CopyPieces makes.
  SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(sdlTexture, c.a);
  SDL_SetTextureBlendMode(sdlTexture, BlendFor(texture.opaque() && c.a == 255));
  if (texture.cells().empty()) {
    CopyRect(sdlTexture, src, dst, flip);
  } else {
    CopyPieces(texture, sdlTexture, src, dst, flip, tint);
  }
  // The copy is shared by later draws, so the tint is taken off again.
  SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
  SDL_SetTextureAlphaMod(sdlTexture, 255);
  return true;
}

void SdlRendererBackend::CopyRect(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                                  int flip) {
  if (flip == 0) {
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

// Each piece of `src` lands where its texels fall in `dst`: clear ones nowhere, flat ones as
// filled rectangles, the rest as copies.
void SdlRendererBackend::CopyPieces(const Texture& texture, SDL_Texture* sdlTexture,
                                    const SDL_Rect& src, const SDL_FRect& dst, int flip,
                                    Color tint) {
  // Screen pixels per texel, measured on the already snapped target so that the pieces fill the
  // same area as one whole copy would.
  float sx = dst.w / static_cast<float>(src.w);
  float sy = dst.h / static_cast<float>(src.h);
  for (const TextureCells::Piece& piece : texture.cells().pieces()) {
    int x0 = std::max(piece.x, src.x);
    int x1 = std::min(piece.x + piece.w, src.x + src.w);
    int y0 = std::max(piece.y, src.y);
    int y1 = std::min(piece.y + piece.h, src.y + src.h);
    // This piece lies outside the part of the texture being drawn.
    if (x0 >= x1 || y0 >= y1) continue;
    // A mirrored piece is measured from the far edge of `src`. With src.x = 0 and src.w = 10,
    // texels 2 to 5 land at offset 10 - 5 = 5 and cover 5 to 8.
    float left = (flip & SDL_FLIP_HORIZONTAL) ? static_cast<float>(src.x + src.w - x1)
                                              : static_cast<float>(x0 - src.x);
    float top = (flip & SDL_FLIP_VERTICAL) ? static_cast<float>(src.y + src.h - y1)
                                           : static_cast<float>(y0 - src.y);
    float across = dst.x + left * sx;
    float down = dst.y + top * sy;
    SDL_FRect to = OnPixelEdges(across, down, static_cast<float>(x1 - x0) * sx,
                                static_cast<float>(y1 - y0) * sy);
    if (to.w <= 0 || to.h <= 0) continue;
    if (piece.kind == TextureCells::Kind::Flat) {
      // The packed colour is read byte by byte in memory order, red first. A fill ignores the
      // texture's colour and alpha mods, so the tint is multiplied in here.
      const auto* bytes = reinterpret_cast<const Uint8*>(&piece.rgba);
      SDL_Color c = ToSdl(Color::Multiply(
          {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f}, tint));
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_SetRenderDrawBlendMode(renderer_, BlendFor(c.a == 255));
      SDL_RenderFillRectF(renderer_, &to);
    } else {
      // Source coordinates stay unmirrored: the piece's place was mirrored above, and `flip`
      // mirrors the texels inside it.
      SDL_Rect part{x0, y0, x1 - x0, y1 - y0};
      CopyRect(sdlTexture, part, to, flip);
    }
  }
}

// An upright quad keeps to whole pixels as its copy would.
void SdlRendererBackend::FillRows(const Texture& texture, const Quad& corners, ScreenRect uv,
                                  Color tint) {
  Quad q = corners;
  if (std::optional<UprightRect> rect = UprightRect::Of(corners)) {
    SDL_FRect d = OnPixelEdges(rect->x, rect->y, rect->w, rect->h);
    if (d.w <= 0 || d.h <= 0) return;
    float left = d.x;
    float right = d.x + d.w;
    float top = d.y;
    float bottom = d.y + d.h;
    // The snapped rectangle has lost its direction. Swapping the edges puts corner 0 back on the
    // side where the texture starts, so a mirrored quad stays mirrored.
    if (rect->flipX) std::swap(left, right);
    if (rect->flipY) std::swap(top, bottom);
    q = {Vec2{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  }
  int width = 0;
  int height = 0;
  OutputSize(width, height);
  RowGradient::Build(texture, q, uv, tint, 0, static_cast<float>(width), gradient_vertices_,
                     gradient_indices_);
  // No texture is passed, so the colours come from the vertices alone.
  DrawTriangles(nullptr, gradient_vertices_, gradient_indices_);
}

void SdlRendererBackend::DrawQuad(const Texture* texture, const Quad& corners, ScreenRect uv,
                                  Color tint) {
  // Both shortcuts need a uv rectangle of positive size; an empty or reversed one goes to the
  // triangles below, which take any uv.
  if (texture && uv.w > 0 && uv.h > 0 && texture->rowsFlat()) {
    FillRows(*texture, corners, uv, tint);
    return;
  }
  if (texture && uv.w > 0 && uv.h > 0 && BlitRect(*texture, corners, uv, tint)) return;
  // Corners run around the quad from the uv origin: 0 and 1 along the texture's top edge, 2 and 3
  // back along its bottom.
  const Vertex vertices[4] = {{corners[0], tint, {uv.x, uv.y}},
                              {corners[1], tint, {uv.x + uv.w, uv.y}},
                              {corners[2], tint, {uv.x + uv.w, uv.y + uv.h}},
                              {corners[3], tint, {uv.x, uv.y + uv.h}}};
  DrawTriangles(texture, vertices, kQuadIndices);
}

void SdlRendererBackend::EndFrame() {
  uploads_.FreeUnowned();
}

void SdlRendererBackend::SetClip(std::optional<ScreenRect> rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{static_cast<int>(std::floor(rect->x)), static_cast<int>(std::floor(rect->y)),
             static_cast<int>(std::ceil(rect->w)), static_cast<int>(std::ceil(rect->h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
