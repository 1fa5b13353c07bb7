#pragma once
#include "store/DataStore.h"
#include "tools/shortcutkeys/ShortcutWindowPlace.h"

namespace qlr {

// The shortcut-key window's size and place, kept in the settings file of the data folder.
class ShortcutWindowPlaceFile final : public ShortcutWindowPlace {
public:
  explicit ShortcutWindowPlaceFile(DataStore& store) : store_(store) {}

  WindowPlace Read(Size clientSize) override { return store_.ShortCutWindowPlace(clientSize); }
  void Write(const WindowPlace& place) override { store_.SaveShortCutWindowPlace(place); }

private:
  DataStore& store_;
};

}  // namespace qlr
