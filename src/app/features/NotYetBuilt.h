#pragma once
#include <string>

#include "app/features/FeatureServices.h"

namespace qlr {

// The one list of features the program does not have yet. Each call does nothing, and each such
// feature is named in the README's "What it does not do yet". A feature that gets built takes its
// interface off this class and gives the program its own implementation; a wiring test checks that
// every built feature reaches its effect.
class NotYetBuilt : public PastedPictures {
public:
  // Pasting pictures.
  void StartPictureLoader() override {}
};

}  // namespace qlr
