#pragma once
#include <string>

namespace qlr::ui {
class Application;
}

// The gallery: one window per family of controls, each in a typical state, so that screenshots
// show the real look and end-to-end tests can drive the controls. While the window is up the
// probe rewrites <result-file> with the controls' state every 100 ms; "<result-file>.shown" gets
// the window's bounds and the screen points the tests click.
int RunGallery(qlr::ui::Application& app, const std::string& resultPath, const std::string& family);
