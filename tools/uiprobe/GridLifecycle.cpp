#include <windows.h>

#include <fstream>
#include <memory>

#include "GridLifecycle.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/StringGrid.h"

namespace {

using namespace qlr::ui;

struct Counts {
  DWORD gdi = 0;
  DWORD user = 0;
};

Counts ProcessCounts() {
  return {GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)};
}

// One window with both kinds of grid, shown, then closed and freed as the program frees its
// windows.
void OpenAndClose(Application& app) {
  auto form = std::make_unique<Form>(app, "TGridLifecycle");
  form->SetBounds(100, 100, 400, 300);
  StringGrid grid(*form, "Grid");
  grid.SetBounds(8, 8, 180, 200);
  ListView list(*form, "List");
  list.SetBounds(200, 8, 180, 200);
  form->Show();
  app.ProcessMessages();
  form->Close();
  app.ProcessMessages();
}

}  // namespace

int RunGridLifecycle(Application& app, const std::string& resultPath, int rounds) {
  OpenAndClose(app);  // the first round loads what stays for the process's life
  const Counts before = ProcessCounts();
  for (int i = 0; i < rounds; ++i) OpenAndClose(app);
  const Counts after = ProcessCounts();
  std::ofstream out(resultPath, std::ios::binary);
  out << "rounds=" << rounds << "\ngdi=" << before.gdi << "," << after.gdi
      << "\nuser=" << before.user << "," << after.user << "\n";
  return out ? 0 : 1;
}
