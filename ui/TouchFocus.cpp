/*
 * Reads the navigation, cycle and confirm keys once per frame and turns them into a focused
 * button, a press or release flag on its Touch, and the ring's placement. The shown buttons are
 * gathered afresh when a key acts, and the list is not kept past that frame. Order matters: the
 * focus is repaired against the list before it moves, a press is sent before a release, and the
 * ring is placed last from the outcome. _ringShown decides whether _focused takes keys, and
 * _pressed remembers the button still owed a release or a leave.
 */
#include "ui/TouchFocus.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/render/Drawable.h"
#include "engine/volumes/TriggerVolume.h"
#include "ui/FocusOrder.h"

namespace Orvane::UI {
namespace {
engine::Vec3 Lowest(engine::Vec3 a, engine::Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
engine::Vec3 Highest(engine::Vec3 a, engine::Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
// The middle of the button's bounds, or its object's position when it has neither a drawing nor an
// enabled trigger volume.
engine::Vec3 Centre(const Touch& touch) {
  engine::Vec3 min, max;
  if (!TouchFocus::ButtonBounds(touch, min, max)) return touch.Object().Position();
  return (min + max) * 0.5f;
}
}  // namespace

void TouchFocus::Describe(engine::FieldBuilder<TouchFocus>& f) {
  f.Field("_camera", &TouchFocus::_camera)
      .Field("_ring", &TouchFocus::_ring)
      .Field("_ringMargin", &TouchFocus::_ringMargin)  // world units
      .State("_focused", &TouchFocus::_focused)
      .State("_pressed", &TouchFocus::_pressed)
      .State("_ringShown", &TouchFocus::_ringShown);
}

// Merges the boxes of the enabled drawables below the button; failing that, takes the first
// enabled trigger volume. On false, min and max are left unwritten, so callers must check the
// result before using them.
bool TouchFocus::ButtonBounds(const Touch& touch, engine::Vec3& min, engine::Vec3& max) {
  bool any = false;
  for (const engine::Drawable* d : touch.Object().GetComponentsInChildren<engine::Drawable>()) {
    if (!d->IsActiveAndEnabled()) continue;
    const auto b = d->WorldBounds();
    // A box without width or height would pull the bounds towards an empty drawing. Depth is not
    // tested, as flat sprites may have none.
    if (b.max.x <= b.min.x || b.max.y <= b.min.y) continue;
    // The first box replaces min and max instead of merging, since they hold no meaningful value
    // yet.
    min = any ? Lowest(min, b.min) : b.min;
    max = any ? Highest(max, b.max) : b.max;
    any = true;
  }
  if (any) return true;
  for (const engine::TriggerVolume* v : touch.Object().GetComponents<engine::TriggerVolume>()) {
    if (!v->IsActiveAndEnabled()) continue;
    const auto shape = v->WorldShape();
    min = shape.Min();
    max = shape.Max();
    return true;
  }
  return false;
}

std::vector<Touch*> TouchFocus::ShownButtons(const engine::Camera& camera) {
  std::vector<Touch*> shown;
  // Runs parallel to shown, so the indices that ReadingOrder returns pick from both.
  std::vector<engine::Vec2> points;
  const engine::World* world = camera.Object().OwnerWorld();
  if (!world) return shown;
  for (engine::SceneObject* root : world->Roots())
    for (Touch* t : root->GetComponentsInChildren<Touch>()) {
      engine::Vec3 v;
      if (!Shown(*t, camera, &v)) continue;
      shown.push_back(t);
      points.push_back({v.x, v.y});
    }
  std::vector<Touch*> ordered;
  for (int i : FocusOrder::ReadingOrder(points)) ordered.push_back(shown[static_cast<std::size_t>(i)]);
  return ordered;
}

bool TouchFocus::Shown(const Touch& touch, const engine::Camera& camera, engine::Vec3* at) {
  if (!touch.IsActiveAndEnabled() || !touch.Focusable() || !camera.SeesLayer(touch.Object().Layer())) return false;
  // A button whose look is hidden (a panel waiting for its content) is not there for the player.
  if (const engine::SceneObject* look = touch.GraphicContainer.Get(); look && !look->ActiveInHierarchy()) return false;
  const auto volumes = touch.Object().GetComponents<engine::TriggerVolume>();
  if (std::none_of(volumes.begin(), volumes.end(), [](auto* v) { return v->IsActiveAndEnabled(); })) return false;
  const engine::Vec3 v = camera.WorldToViewport(Centre(touch));
  // The viewport's borders count as inside, and a centre nearer than the near clip plane counts as
  // not shown. The out parameter is written only on success.
  if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1 || v.z < camera.NearClip()) return false;
  if (at) *at = v;
  return true;
}

// Looser than Shown: a steering area counts even if it is not focusable, has no enabled trigger
// volume or has its centre off screen.
bool TouchFocus::UpDownHeld(const engine::Camera& camera) {
  const engine::World* world = camera.Object().OwnerWorld();
  if (!world) return false;
  for (engine::SceneObject* root : world->Roots())
    for (const Touch* t : root->GetComponentsInChildren<Touch>())
      if (t->HoldsUpDownKeys() && t->IsActiveAndEnabled() && camera.SeesLayer(t->Object().Layer())) return true;
  return false;
}

TouchFocus* TouchFocus::Find(const engine::World& world) {
  for (engine::SceneObject* root : world.Roots())
    if (TouchFocus* focus = root->GetComponentInChildren<TouchFocus>()) return focus;
  return nullptr;
}

void TouchFocus::OnFrame() {
  const engine::Camera* camera = _camera.Get();
  if (!camera) return;
  // _focused is kept, but with the ring hidden the next navigation key starts from the first shown
  // button.
  if (engine::Input::PointerDown()) _ringShown = false;  // the pointer took over
  auto direction = ControlInput::NavigatePressed();
  const Touch* focused = _focused.Get();
  // Applies only while the ring is visible; with it hidden, Left and Right still bring it up.
  if (_ringShown && focused && focused->HoldsSideKeys() &&
      (direction == ControlInput::DIRECTION::LEFT || direction == ControlInput::DIRECTION::RIGHT))
    direction = ControlInput::DIRECTION::NONE;
  if ((direction == ControlInput::DIRECTION::UP || direction == ControlInput::DIRECTION::DOWN) && UpDownHeld(*camera))
    direction = ControlInput::DIRECTION::NONE;
  const int cycle = ControlInput::CyclePressed();
  const bool confirm = ControlInput::ConfirmPressed();
  // With no key to act on, a ring on a button still shown stays: the scene is not searched.
  const bool keysAct = direction != ControlInput::DIRECTION::NONE || cycle != 0 || confirm;
  if (keysAct || (_ringShown && !(focused && Shown(*focused, *camera)))) {
    const std::vector<Touch*> shown = ShownButtons(*camera);
    KeepFocusShown(shown, *camera);
    if (direction != ControlInput::DIRECTION::NONE || cycle != 0) MoveFocus(shown, *camera, direction, cycle);
    if (confirm) {
      // With the ring hidden, a confirm only reveals it on the first shown button; it takes
      // another confirm to press.
      if (_focused && _ringShown)
        PressFocused();
      else if (!shown.empty())
        FocusOn(shown.front());
    }
  }
  // Several keys confirm, so letting go of one while another is held keeps the button down. Coming
  // after the press, a tap within one frame reports down then up, which Touch takes as a click.
  if (_pressed && ControlInput::ConfirmReleased() && !ControlInput::ConfirmHeld()) ReleasePressed();
  PlaceRing();
}

void TouchFocus::OnDisabled() {
  // A leave instead of a release, so the button returns to its resting look without raising OnUp.
  if (Touch* pressed = _pressed.Get()) pressed->OnTouchLeave();
  _pressed = nullptr;
  _ringShown = false;
  if (engine::SceneObject* ring = _ring.Get()) ring->SetActive(false);
}

// A focused button that is no longer shown hands the focus to the first shown one, so a
// keyboard player always has a button in a new screen; but not into play (a steering area is
// shown), where a ring carried over from the screen before would sit on the pause button and
// take the next Space.
void TouchFocus::KeepFocusShown(const std::vector<Touch*>& shown, const engine::Camera& camera) {
  Touch* focused = _focused.Get();
  if (focused && std::find(shown.begin(), shown.end(), focused) != shown.end()) return;
  if (_pressed == focused) _pressed = nullptr;
  // Must precede the next line: hiding the ring here makes the focus empty instead of passing to
  // the first button.
  if (_ringShown && UpDownHeld(camera)) _ringShown = false;
  _focused = _ringShown && !shown.empty() ? shown.front() : nullptr;
}

void TouchFocus::MoveFocus(const std::vector<Touch*>& shown, const engine::Camera& camera,
                           ControlInput::DIRECTION direction, int cycle) {
  if (shown.empty()) return;
  const auto at = std::find(shown.begin(), shown.end(), _focused.Get());
  if (!_ringShown || at == shown.end()) {
    FocusOn(shown.front());
    return;
  }
  const int from = static_cast<int>(at - shown.begin());
  const int count = static_cast<int>(shown.size());
  int to = from;
  if (cycle != 0) {
    // Wraps at both ends. The added count is needed because % keeps the sign: with 4 buttons, from
    // 0 and cycle -1, -1 % 4 + 4 gives 3; from 3 and cycle 1, 4 % 4 gives 0.
    to = ((from + cycle) % count + count) % count;
  } else {
    std::vector<engine::Vec2> points;
    for (Touch* t : shown) {
      const engine::Vec3 v = camera.WorldToViewport(Centre(*t));
      points.push_back({v.x, v.y});
    }
    // The points follow the order of shown, so the index returned fits it. The aspect goes along
    // because viewport x and y both run from 0 to 1 whatever the view's shape.
    to = FocusOrder::Move(points, from, direction, camera.Aspect());
  }
  FocusOn(shown[static_cast<std::size_t>(to)]);
}

// Moving away from a button held by the confirm key lets it go without a release.
void TouchFocus::FocusOn(Touch* touch) {
  Touch* pressed = _pressed.Get();
  if (pressed && pressed != touch) {
    pressed->OnTouchLeave();
    _pressed = nullptr;
  }
  _focused = touch;
  _ringShown = true;
}

void TouchFocus::PressFocused() {
  Touch* focused = _focused.Get();
  // A second confirm key while one is held must not report another press.
  if (!focused || _pressed) return;
  focused->OnTouchDown();
  _pressed = focused;
}

void TouchFocus::ReleasePressed() {
  if (Touch* pressed = _pressed.Get()) pressed->OnTouchUp();
  _pressed = nullptr;
}

void TouchFocus::PlaceRing() {
  engine::SceneObject* ring = _ring.Get();
  if (!ring) return;
  engine::Vec3 min, max;
  const Touch* focused = _focused.Get();
  // ButtonBounds comes last, so min and max are filled whenever show is true.
  const bool show = _ringShown && focused && ButtonBounds(*focused, min, max);
  if (ring->ActiveSelf() != show) ring->SetActive(show);
  if (!show) return;
  const float m = _ringMargin;
  const float z = focused->Object().Position().z;
  // A button pinned to an edge keeps its ring on screen: the corners stay inside the view.
  if (const engine::Camera* camera = _camera.Get()) {
    const float depth = z - camera->Object().Position().z;
    const engine::Vec3 lo = camera->ViewportToWorld({0, 0, depth}), hi = camera->ViewportToWorld({1, 1, depth});
    // The corners sit one margin outside the box, so limiting it to two margins inside the view
    // leaves them one margin inside. With margin 0.06 and the view's left edge at -8, a button
    // starting at -8.2 gets min.x -7.88 and its corners at -7.94.
    min = Highest(min, {std::min(lo.x, hi.x) + 2 * m, std::min(lo.y, hi.y) + 2 * m, min.z});
    max = Lowest(max, {std::max(lo.x, hi.x) - 2 * m, std::max(lo.y, hi.y) - 2 * m, max.z});
  }
  // The parent moves before its children, as moving it afterwards would carry the placed corners
  // along.
  ring->SetPosition({(min.x + max.x) / 2, (min.y + max.y) / 2, z});
  ring->SetRotation(0);
  const engine::Vec3 corners[4] = {{min.x - m, min.y - m, z}, {max.x + m, min.y - m, z}, {max.x + m, max.y + m, z},
                                   {min.x - m, max.y + m, z}};
  // Degrees, counter-clockwise from the top-left drawing: 90 takes the direction (-1, 1) to (-1,
  // -1), the bottom-left.
  const float turns[4] = {90, 180, -90, 0};
  const auto& children = ring->Children();
  for (std::size_t i = 0; i < children.size() && i < 4; ++i) {
    children[i]->SetPosition(corners[i]);
    children[i]->SetRotation(turns[i]);
  }
}

}  // namespace Orvane::UI
