/*
 * Feeds pointer, touch and key input through the scene and checks which button events come out.
 * Tests build a canvas with buttons and use Record to write their events into one shared log, so
 * the order across buttons can be compared. Click tests look at the log through Clicks, while
 * hover and touch tests compare it whole. A second group of tests puts a TapReader in the scene to
 * see whether a press taken by the interface still reaches the game as a tap.
 */
#include "engine/ui/detail/event_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::Button;
using engine::Vec2;
using Strings = std::vector<std::string>;

class EventRouterTest : public UiFixture {
 protected:
  // Every event of `button` lands in `log` as "<name>:<event>".
  void Record(Button& button, const std::string& name) {
    // The name is captured by value because the argument may be a temporary, gone long before an
    // event fires.
    button.onClick.Subscribe(this, [this, name] { log.push_back(name + ":click"); });
    button.onPointerEnter.Subscribe(this, [this, name] { log.push_back(name + ":enter"); });
    button.onPointerExit.Subscribe(this, [this, name] { log.push_back(name + ":exit"); });
  }
  // Drops enter and exit entries, which pointer movement adds, so click tests need not list them.
  std::vector<std::string> Clicks() const {
    std::vector<std::string> clicks;
    for (const auto& entry : log) {
      if (entry.ends_with(":click")) clicks.push_back(entry);
    }
    return clicks;
  }
  Strings log;
};

TEST_F(EventRouterTest, TheTopmostButtonTakesTheClick) {
  Build([&](engine::Scene& s) {
    engine::GameObject& canvas = MakeCanvas(s);
    Record(MakeButton(s, "back", canvas, {0, 0}), "back");
    Button& front = MakeButton(s, "front", canvas, {30, 0});
    Record(front, "front");
    // A label on the button passes its press to the button.
    MakeRect(s, "label", front.gameObject(), {0, 0}, {80, 40})
        .gameObject()
        .AddComponent<engine::Text>();
  });
  // Both buttons lie under this point and the front one takes the click. The next click reaches
  // the back button alone and the third hits neither, so three clicks leave two entries.
  Click({20, 0});
  Click({-40, 0});
  Click({300, 0});
  EXPECT_EQ(Clicks(), (Strings{"front:click", "back:click"}));
}

TEST_F(EventRouterTest, ClickFiresOnReleaseOverTheSameButton) {
  Build([&](engine::Scene& s) {
    engine::GameObject& canvas = MakeCanvas(s);
    Record(MakeButton(s, "a", canvas, {-100, 0}), "a");
    Record(MakeButton(s, "b", canvas, {100, 0}), "b");
  });
  ui.router().setTouch(true);
  Press({-100, 0});
  EXPECT_TRUE(Clicks().empty());
  Release({-100, 0});
  EXPECT_EQ(Clicks(), (Strings{"a:click"}));
  // Pressed on one button and released on the other: neither may click, so the log of clicks stays
  // as it was.
  Press({-100, 0});
  MoveTo({100, 0});
  Release({100, 0});
  EXPECT_EQ(Clicks(), (Strings{"a:click"}));
}

TEST_F(EventRouterTest, ANonInteractableButtonTakesNoClickAndBlocksWhatIsBehind) {
  Button* front = nullptr;
  Build([&](engine::Scene& s) {
    engine::GameObject& canvas = MakeCanvas(s);
    Record(MakeButton(s, "back", canvas, {0, 0}), "back");
    front = &MakeButton(s, "front", canvas, {0, 0});
    // The button still covers the one behind it, so the click ends here instead of falling
    // through.
    front->interactable = false;
    Record(*front, "front");
  });
  Click({0, 0});
  EXPECT_TRUE(Clicks().empty());
  // The tint is compared exactly after ten frames, so a colour that changes gradually has that
  // long to arrive.
  Frames(10);
  // Dimmed.
  EXPECT_EQ(front->targetGraphic->tint(), front->colors.disabled);
  front->interactable = true;
  Click({0, 0});
  EXPECT_EQ(Clicks(), (Strings{"front:click"}));
}

// One panel setup and the clicks expected from it. The image flag decides whether the panel itself
// offers something to hit, and the list is in press order: the middle first, then the inner
// button.
struct GroupCase {
  const char* name;
  float alpha;
  bool blocks;
  bool interactable;
  bool panelImage;
  Strings clicks;
};

class GroupRouteTest : public EventRouterTest, public ::testing::WithParamInterface<GroupCase> {};

// A panel over a button, holding a button of its own away from the press point.
TEST_P(GroupRouteTest, APanelDecidesWhatItsPressesReach) {
  const GroupCase& c = GetParam();
  Build([&](engine::Scene& s) {
    engine::GameObject& canvas = MakeCanvas(s);
    Record(MakeButton(s, "behind", canvas, {0, 0}), "behind");
    // 600 wide, so it spans -300 to 300 and lies over both press points.
    engine::RectTransform& panel = MakeRect(s, "panel", canvas, {0, 0}, {600, 400});
    auto& group = panel.gameObject().AddComponent<engine::CanvasGroup>();
    group.alpha = c.alpha;
    group.blocksRaycasts = c.blocks;
    group.interactable = c.interactable;
    if (c.panelImage) panel.gameObject().AddComponent<engine::Image>();
    Record(MakeButton(s, "inside", panel.gameObject(), {200, 0}), "inside");
  });
  Click({0, 0});
  Click({200, 0});
  EXPECT_EQ(Clicks(), c.clicks);
}

// Without blocking, the inner button is passed over as well as the panel. Zero alpha alone does
// not let presses through. Without an image the panel's empty area is open, yet its button still
// works. A non-interactable group stops both presses and produces no click.
INSTANTIATE_TEST_SUITE_P(
    Groups, GroupRouteTest,
    ::testing::Values(
        GroupCase{"TransparentNonBlocking", 0, false, true, true, {"behind:click"}},
        GroupCase{"BlockingPanel", 1, true, true, true, {"inside:click"}},
        GroupCase{"InvisibleButBlocking", 0, true, true, true, {"inside:click"}},
        GroupCase{"GroupWithoutImage", 1, true, true, false, {"behind:click", "inside:click"}},
        GroupCase{"NotInteractable", 1, true, false, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the game's frame steps read as a tap, after the router has had the press.
struct TapReader : engine::Component {
  // Written anew on each frame, so it tells about the latest frame and not about earlier taps.
  void OnFrame() override { tapped = scene().input().TapThisFrame(); }
  bool tapped = false;
};

// A press point and whether the game should still see that press as a tap.
struct ClaimCase {
  const char* name;
  Vec2 press;
  bool tap;
};

class ClaimTest : public EventRouterTest, public ::testing::WithParamInterface<ClaimCase> {};

// A button, a dimmed button, a scroll view and a plain picture side by side.
TEST_P(ClaimTest, APressTakenByTheInterfaceIsNoTap) {
  TapReader* reader = nullptr;
  Build([&](engine::Scene& s) {
    engine::GameObject& canvas = MakeCanvas(s);
    MakeButton(s, "button", canvas, {-300, 0});
    MakeButton(s, "dimmed", canvas, {-150, 0}).interactable = false;
    engine::RectTransform& view = MakeRect(s, "list", canvas, {0, 0}, {100, 100});
    view.gameObject().AddComponent<engine::Image>();
    // The content is 400 high in a view of 100, so there is something to scroll.
    view.gameObject().AddComponent<engine::ScrollRect>().content =
        &MakeRect(s, "content", view.gameObject(), {0, 0}, {100, 400});
    MakeRect(s, "picture", canvas, {150, 0}, {100, 100}).gameObject().AddComponent<engine::Image>();
    reader = &s.CreateObject("reader").AddComponent<TapReader>();
  });
  const ClaimCase& c = GetParam();
  Press(c.press);
  EXPECT_EQ(reader->tapped, c.tap);
  // The claim flag must be the exact opposite of the tap, so both sides of the rule are checked
  // together.
  EXPECT_EQ(scene.input().PointerPressClaimed(), !c.tap);
}

// A working button and a scroll view keep the press for themselves; a dimmed button, a plain
// picture and empty space leave it to the game.
INSTANTIATE_TEST_SUITE_P(Presses, ClaimTest,
                         ::testing::Values(ClaimCase{"Button", {-300, 0}, false},
                                           ClaimCase{"DimmedButton", {-150, 0}, true},
                                           ClaimCase{"ScrollView", {0, 0}, false},
                                           ClaimCase{"Picture", {150, 0}, true},
                                           ClaimCase{"Nothing", {350, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventRouterTest, InactiveButtonsAreSkipped) {
  Button* front = nullptr;
  Build([&](engine::Scene& s) {
    engine::GameObject& canvas = MakeCanvas(s);
    Record(MakeButton(s, "back", canvas, {0, 0}), "back");
    front = &MakeButton(s, "front", canvas, {0, 0});
    Record(*front, "front");
  });
  // Switched off after the scene is built, so the router has to go by the current state and let
  // the click reach the button behind.
  front->gameObject().SetActive(false);
  Click({0, 0});
  EXPECT_EQ(Clicks(), (Strings{"back:click"}));
}

TEST_F(EventRouterTest, KeysNeverPressButtonsAndStayTaps) {
  TapReader* reader = nullptr;
  Build([&](engine::Scene& s) {
    Record(MakeButton(s, "b", MakeCanvas(s), {0, 0}), "b");
    reader = &s.CreateObject("reader").AddComponent<TapReader>();
  });
  // Parks the pointer on the button, so that a key mistaken for a press would produce a click.
  MoveTo({0, 0});
  for (engine::Key key : {engine::Key::Space, engine::Key::Enter, engine::Key::Up}) {
    scene.input().BeginFrame();
    scene.input().KeyPress(key);
    scene.RunFrame(kFrame);
    EXPECT_TRUE(reader->tapped);
    // The release gets an input frame of its own, so the next key's press is not mixed with it.
    scene.input().BeginFrame();
    scene.input().KeyRelease(key);
    scene.RunFrame(kFrame);
  }
  EXPECT_TRUE(Clicks().empty());
}

TEST_F(EventRouterTest, MouseHoverEntersAndExitsInPairs) {
  Button* a = nullptr;
  Build([&](engine::Scene& s) {
    engine::GameObject& canvas = MakeCanvas(s);
    a = &MakeButton(s, "a", canvas, {-100, 0});
    Record(*a, "a");
    Record(MakeButton(s, "b", canvas, {100, 0}), "b");
  });
  MoveTo({-100, 0});
  // Still inside the first button, so no second enter is logged.
  MoveTo({-90, 0});
  // Crossing over logs the exit of the old button before the enter of the new one.
  MoveTo({100, 0});
  Click({100, 0});
  MoveTo({300, 0});
  MoveTo({-100, 0});
  // The pointer stays still while its button goes away; the exit must come from the next frame, or
  // the enter would have no partner.
  a->gameObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(log,
            (Strings{"a:enter", "a:exit", "b:enter", "b:click", "b:exit", "a:enter", "a:exit"}));
}

TEST_F(EventRouterTest, TouchEntersAtPressAndExitsAtRelease) {
  Build([&](engine::Scene& s) { Record(MakeButton(s, "b", MakeCanvas(s), {0, 0}), "b"); });
  ui.router().setTouch(true);
  // In touch mode there is no hover, so moving without a press logs nothing.
  MoveTo({0, 0});
  EXPECT_TRUE(log.empty());
  Press({0, 0});
  EXPECT_EQ(log, (Strings{"b:enter"}));
  Release({0, 0});
  EXPECT_EQ(log, (Strings{"b:enter", "b:click", "b:exit"}));
  // A tap pressed and released within one frame.
  scene.input().BeginFrame();
  // Press and release arrive before a single RunFrame, and that one frame must still log enter,
  // click and exit in order.
  scene.input().PointerPress(Pixels({0, 0}));
  scene.input().PointerRelease(Pixels({0, 0}));
  scene.RunFrame(kFrame);
  EXPECT_EQ(log, (Strings{"b:enter", "b:click", "b:exit", "b:enter", "b:click", "b:exit"}));
}

}  // namespace
}  // namespace ui_test
