#pragma once
// The links of a herd slot in the pyramid: neighbours in its row, the two slots of the row
// above that it shares with its neighbours, and its two children in the row below.
class HerdNode;

class HerdNodePyramid {
 public:
  HerdNode* LeftParent = nullptr;
  HerdNode* RightParent = nullptr;
  HerdNode* Left = nullptr;
  HerdNode* Right = nullptr;
  HerdNode* LeftChild = nullptr;
  HerdNode* RightChild = nullptr;
};
