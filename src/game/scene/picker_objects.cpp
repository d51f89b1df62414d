/*
 * Builds the hero and song pickers, two panels that share one design: a dimmed backdrop, a sliding
 * card and a vertical list that scrolls inside a masked viewport. The item templates are
 * registered first, then each picker makes its panel, its viewport and content, and its slider,
 * and BuildList connects these. An animator on each panel holds the "showing" and "hiding" states,
 * which both move the card and switch card and backdrop on or off.
 */
#include "game/scene/picker_objects.h"

#include <string>

#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/assets/sounds/sound_effects.h"
#include "game/assets/ui_art.h"
#include "game/scene/panel_palette.h"
#include "game/scene/start_hidden.h"
#include "game/scene/ui_builder.h"
#include "game/ui/image_slider.h"
#include "game/ui/song_slider.h"
#include "game/ui/vertical_image_slider.h"
#include "game/ui/vertical_song_slider.h"

namespace game {

using B = UiBuilder;
using P = PanelPalette;

namespace {

// The middle of the top edge, used both as an anchor and as the pivot of the lists.
constexpr engine::Vec2 kListTop{0.5f, 1};
// A card 600 tall moved down by 720 has its top edge 420 below the panel's centre.
constexpr engine::Vec2 kHiddenCard{0, -720};
constexpr float kSlideSeconds = 0.35f;

// Makes a clip with a single position track of two keys. The path names the child to move, seen
// from the object that holds the animator.
engine::AnimationClip Slide(const std::string& path, engine::Vec2 from, engine::Vec2 to,
                            engine::Ease ease) {
  engine::AnimationClip clip;
  engine::AnimationTrack track;
  track.path = path;
  track.keys = {{0, from, ease}, {kSlideSeconds, to, ease}};
  clip.tracks.push_back(track);
  return clip;
}

void SongItem(engine::GameObject& root) {
  B::Rect(root, kListTop, {0, 0}, {300, 88});
  auto& back = root.AddComponent<engine::Image>();
  back.sprite = UiArt::Card();
  back.type = engine::Image::Type::Sliced;
  B::Label(root, "song-title", "", {0, 0.5f}, {150, 10}, {270, 44}, 26,
           engine::TextAnchor::MiddleLeft);
  B::Picture(root, "song-lock", {1, 0.5f}, {-36, 0}, {34, 40}, UiArt::Padlock(),
             engine::Color::White());
  for (int k = 1; k <= 3; ++k) {
    // With the 48 added below, the stars stand at x 40, 68 and 96, so pictures 24 wide leave gaps
    // of 4.
    engine::Vec2 at{-8.0f + 28.0f * static_cast<float>(k - 1), -22};
    B::Picture(root, "song-empty-star-" + std::to_string(k), {0, 0.5f}, {24 + at.x + 24, at.y},
               {24, 24}, UiArt::EmptyStar(), engine::Color::White());
  }
  // The filled stars take the same places as the empty ones. Being later siblings they draw on
  // top, so hiding a filled star uncovers the empty one.
  for (int k = 1; k <= 3; ++k) {
    engine::Vec2 at{-8.0f + 28.0f * static_cast<float>(k - 1), -22};
    B::Picture(root, "song-star-" + std::to_string(k), {0, 0.5f}, {24 + at.x + 24, at.y}, {24, 24},
               UiArt::Star(), engine::Color::White());
  }
  root.AddComponent<SongSlider>();
}

void SkinItem(engine::GameObject& root) {
  B::Rect(root, kListTop, {0, 0}, {130, 130});
  // The shadow comes before the image so that it draws behind it, shifted right and down. Its
  // clear colour keeps it invisible until it is given another.
  B::Picture(root, "image-shadow", B::kCenter, {10, -10}, {120, 120}, UiArt::Shadow(),
             engine::Color::Clear());
  B::Picture(root, "image", B::kCenter, {0, 0}, {120, 120}, {}, engine::Color::White());
  root.AddComponent<ImageSlider>();
}

}  // namespace

void PickerObjects::Build(engine::Scene& scene) {
  // Has to come first, because both pickers look up their item template by name while they are
  // built.
  AddTemplates(scene);
  BuildSkins(scene);
  BuildSongs(scene);
}

void PickerObjects::AddTemplates(engine::Scene& scene) {
  scene.templates().Add("SongItem", SongItem);
  scene.templates().Add("SkinItem", SkinItem);
}

// Returns the card rather than the panel, so that what callers add moves and hides with it. The
// card's name also serves as its animation path and as the stem of the backdrop's name; renaming
// only one of these would break the clips.
engine::GameObject& PickerObjects::BuildPanel(engine::Scene& scene, const char* root,
                                              const char* card, const char* title,
                                              engine::TextAnchor titleAlign) {
  engine::GameObject& panel = B::Panel(scene, root, 45);
  // Shown with the card: it dims the screen behind and takes the presses meant for it.
  std::string dim = std::string(card) + "-dim";
  B::Backdrop(panel, dim, P::kDim).gameObject().AddComponent<StartHidden>();
  engine::Image& plate = B::Card(panel, card, B::kCenter, {0, 0}, {520, 600}, P::kCard);
  plate.gameObject().AddComponent<StartHidden>();
  B::Label(plate.gameObject(), std::string(card) + "-title", title, B::kTop, {0, -46}, {460, 60},
           44, titleAlign);
  // The animator sits on the panel, not on the card, because the card is switched off while
  // hidden.
  auto& animator = panel.AddComponent<engine::Animator>();
  engine::AnimationClip showing = Slide(card, kHiddenCard, {0, 0}, engine::Ease::OutCubic);
  // Both objects are switched on at time 0, so the whole slide is visible.
  showing.activations.push_back({0, dim, true});
  showing.activations.push_back({0, card, true});
  engine::AnimationClip hiding = Slide(card, {0, 0}, kHiddenCard, engine::Ease::InCubic);
  // Switching off waits until 0.35 seconds, when the slide has ended; done at time 0 it would make
  // the card vanish without moving.
  hiding.activations.push_back({kSlideSeconds, card, false});
  hiding.activations.push_back({kSlideSeconds, dim, false});
  animator.AddState("showing", showing);
  animator.AddState("hiding", hiding);
  return plate.gameObject();
}

// Expects the content to be a child of its viewport already, since the viewport is reached through
// the parent. The slider passed in is also the one returned.
VerticalSlider& PickerObjects::BuildList(engine::GameObject& card, const char* prefix,
                                         VerticalSlider& slider, engine::GameObject& content) {
  engine::GameObject& viewport = content.transform().parent()->gameObject();
  viewport.AddComponent<engine::Image>().color = {1, 1, 1, 0.04f};
  viewport.AddComponent<engine::RectMask2D>();
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.content = content.GetComponent<engine::RectTransform>();
  // The handlers hold the slider by reference, so it must live as long as these subscriptions can
  // fire.
  scroll.onBeginDrag.Subscribe(&slider, [&slider] { slider.OnBeginDrag(); });
  scroll.onEndDrag.Subscribe(&slider, [&slider] { slider.OnEndDrag(); });
  slider.snd_tick = SoundEffects::Tick();
  // The prefix completes the button's id: "skins" gives "btn-panel-skins-close".
  B::Button(card, std::string("btn-panel-") + prefix + "-close", "CLOSE", B::kBottom, {0, 50},
            {200, 60}, P::kRed);
  return slider;
}

void PickerObjects::BuildSkins(engine::Scene& scene) {
  engine::GameObject& card =
      BuildPanel(scene, "GUISkins", "panel-skins", "HEROES", engine::TextAnchor::MiddleCenter);
  // Within the 600 tall card the viewport covers y -195 to 205, between the close button's top at
  // -220 and the title's lower side at 224.
  engine::GameObject& viewport = B::Box(card, "skins-viewport", B::kCenter, {0, 5}, {420, 400});
  engine::GameObject& content = B::Box(viewport, "skins-content", kListTop, {0, 0}, {420, 400});
  // With the pivot on the top edge, a change of height extends the list downwards and leaves its
  // first row in place.
  content.GetComponent<engine::RectTransform>()->pivot = kListTop;
  auto& slider = content.AddComponent<VerticalImageSlider>();
  slider.pad = kSkinPad;
  slider.pf_image = scene.templates().Find("SkinItem");
  BuildList(card, "skins", slider, content);
}

void PickerObjects::BuildSongs(engine::Scene& scene) {
  // The title keeps to the left of the header, so the music switch has the right end to itself.
  engine::GameObject& card =
      BuildPanel(scene, "GUISongs", "panel-songs", "SONGS", engine::TextAnchor::MiddleLeft);
  // Five units higher than in the hero picker, this viewport covers y -190 to 210 and still clears
  // the title and the close button.
  engine::GameObject& viewport = B::Box(card, "songs-viewport", B::kCenter, {0, 10}, {480, 400});
  engine::GameObject& content = B::Box(viewport, "songs-content", kListTop, {0, 0}, {480, 400});
  content.GetComponent<engine::RectTransform>()->pivot = kListTop;
  auto& slider = content.AddComponent<VerticalSongSlider>();
  slider.pad = kSongPad;
  slider.pf_image = scene.templates().Find("SongItem");
  BuildList(card, "songs", slider, content);
  // The switch sits 28 units in from the card's edge, its label 16 units left of it.
  engine::Button& mute =
      B::Button(card, "btn-panel-songs-mute", "", B::kTopRight, {-52, -46}, {48, 48}, P::kGrey);
  // The check mark lies over the switch but ignores presses, so they reach the button beneath.
  B::Picture(mute.gameObject(), "panel-songs-mute-check", B::kCenter, {0, 0}, {34, 34},
             UiArt::CheckMark(), engine::Color::White())
      .raycastTarget = false;
  B::Label(card, "panel-songs-mute-label", "MUTE", B::kTopRight, {-137, -46}, {90, 40}, 24,
           engine::TextAnchor::MiddleRight);
}

}  // namespace game
