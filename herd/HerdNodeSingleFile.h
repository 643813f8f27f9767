#pragma once
// Links of a herd slot in a single file. Every formation is laid out from the pyramid links,
// so these stay empty.
class HerdNode;

class HerdNodeSingleFile {
 public:
  HerdNode* Next = nullptr;
  HerdNode* Previous = nullptr;
};
