#pragma once
#include "platform/ForegroundEvents.h"
#include "platform/HookLibrary.h"
#include "platform/Instance.h"
#include "platform/Platform.h"
#include "store/GroupTable.h"
#include "store/Options.h"
#include "triggers/ShortcutKeyTable.h"
#include "platform/SharedDialogs.h"

namespace qlr {

inline constexpr char kProductName[] = "Quillora";

namespace ui {
class Application;
}
class FeatureServices;
class StoreAccess;

// Everything the program's windows share: the ports, the widget layer, the model and the services
// of the other features. Made once when the program starts and passed by reference.
struct ProgramContext {
  Platform& platform;
  Instance& instance;
  HookLibrary& hooks;
  ForegroundEvents& foregroundEvents;
  ui::Application& app;
  SharedDialogs& dialogs;
  GroupTable& table;
  Options& options;
  StoreAccess& store;
  FeatureServices& features;
  ShortcutKeyTable& keyTable;
};

}  // namespace qlr
