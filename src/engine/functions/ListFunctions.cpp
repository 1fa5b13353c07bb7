#include "engine/functions/ListFunctions.h"

#include <string>

#include "engine/Engine.h"
#include "engine/SelectionLists.h"

namespace qlr::ListFunctions {

// The chosen value is command text: it is typed, and items in it run. A chosen nested list opens
// in its turn that way.
void List(Engine& engine, ItemContext& item) {
  const std::string choice = SelectFromList(engine, std::string(item.argument) + ",");
  engine.SendString(choice, false);
}

void FileList(Engine& engine, ItemContext& item) {
  const std::string choice = SelectFromFileList(engine, item.argument);
  engine.SendString(choice, false);
}

}  // namespace qlr::ListFunctions
