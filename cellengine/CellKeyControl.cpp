/*
 * Turns arrow-key presses and releases into requests on one cell. Nothing is posted while a key is
 * merely held; the cell's own vertical state keeps the push going.
 */
#include "cellengine/CellKeyControl.h"

#include "engine/Input.h"

namespace Orvane::CellEngine {

void CellKeyControl::Describe(engine::FieldBuilder<CellKeyControl>& f) { f.Field("_cell", &CellKeyControl::_cell); }

void CellKeyControl::OnFrame() {
  CellBase* cell = _cell.Get();
  if (!cell) return;
  using engine::Input;
  using engine::Key;
  if (Input::KeyPressed(Key::Up)) cell->PushUp();
  if (Input::KeyReleased(Key::Up)) cell->StopPushingUp();
  if (Input::KeyPressed(Key::Down)) cell->PushDown();
  if (Input::KeyReleased(Key::Down)) cell->StopPushingDown();
}

}  // namespace Orvane::CellEngine
