#pragma once
// What the skin and song lists share: the scroll view they sit in, the per-frame drawing of the
// items, the snap of a slow glide onto the nearest item, the tick and the position by index.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/template.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class VerticalSlider : public engine::Component {
 public:
  float pad = 150;
  const engine::Template* pf_image = nullptr;
  std::shared_ptr<const engine::AudioClip> snd_tick;

  int GetSelected() const;
  void SetSelected(int i);
  void OnBeginDrag();
  void OnEndDrag();
  virtual void OnFixingEnd();
  // Stops a snap under way where the list stands, without its end step: a closed list must not
  // act (preview a song) once its snap would have ended.
  void StopFixing();

  bool fixing() const { return isFixing; }

  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;

 protected:
  // Builds one item per catalogue record under the content and answers how many.
  virtual int BuildItems() = 0;
  virtual void RenderItems(float panelY) = 0;
  virtual int CatalogueSelection() const = 0;
  virtual void OnLaterActivation();
  virtual void OnDragBegun() {}
  engine::GameObject& AddItem(int i);
  engine::RectTransform& content() const;

  float h_view = 0;
  engine::ScrollRect* scroll = nullptr;
  bool isDrag = false;
  bool isFixing = false;
  float last_panel_y = 0;
  float last_panel_y_tick = 0;
  bool flagFirstEnable = false;

 private:
  void Snap(float panelY);
  void TickStep(float panelY);
};

}  // namespace game
