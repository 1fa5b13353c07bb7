#pragma once
#include <utility>

#include "base/AsciiCase.h"

namespace qlr {

// Items first..last+1 in order of their names upper-cased (ASCII letters only) and compared byte
// by byte, so accented capitals come after 'Z': passes swap neighbouring items until one pass
// swaps nothing, and equal names keep their order.
template <class Items, class NameOf>
void BubbleSortByUpperName(Items& items, int first, int last, NameOf nameOf) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = first; i <= last; ++i) {
      if (AsciiUpperCase(nameOf(items[i])) > AsciiUpperCase(nameOf(items[i + 1]))) {
        std::swap(items[i], items[i + 1]);
        swapped = true;
      }
    }
  }
}

}  // namespace qlr
