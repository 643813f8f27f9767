#pragma once
// Links of a herd slot in a block. Every formation is laid out from the pyramid links, so
// these stay empty.
class HerdNode;

class HerdNodeBlock {
 public:
  HerdNode* Up = nullptr;
  HerdNode* Down = nullptr;
  HerdNode* Left = nullptr;
  HerdNode* Right = nullptr;
};
