#pragma once
// Storage for instances: fixed blocks, so an instance never moves while the
// pool grows, and neighbours in the pool are neighbours in memory (the frame
// walks them all, phase after phase).
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/instance.hpp"

namespace veldra {

class InstancePool {
 public:
  Instance& operator[](std::size_t slot) { return blocks_[slot / kBlock][slot % kBlock]; }
  // A fresh instance at the end of the pool.
  Instance& grow() {
    if (size_ % kBlock == 0) blocks_.push_back(std::make_unique<Instance[]>(kBlock));
    return (*this)[size_++];
  }
  std::size_t size() const { return size_; }

 private:
  static constexpr std::size_t kBlock = 64;
  std::vector<std::unique_ptr<Instance[]>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace veldra
