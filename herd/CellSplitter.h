#pragma once
// Splitting a cell in two: two half-mass cells are made from the split template, carried as
// children while they settle, pushed apart vertically, and released, woken and announced
// through OnSplit once they are far enough apart; the split cell then dies.
class Cell;

class CellSplitter {
 public:
  // Makes the halves; false (nothing made, logged) when the template gives no cell.
  static bool Start(Cell& cell);
  // One SPLITTING update; ends the split when the halves are far enough apart.
  static void Update(Cell& cell);

 private:
  static Cell* MakeHalf(Cell& cell);
  static void Finish(Cell& cell, Cell* first, Cell* second);
};
