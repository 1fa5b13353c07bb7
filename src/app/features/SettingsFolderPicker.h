#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

class FileSystem;
namespace ui {
class Application;
}

// The folder picker of the settings window's folder choices: the chosen folder without a trailing
// backslash, nothing on Cancel. A selected folder that holds a file matching pattern (appended to
// the folder, wildcards allowed) shows the note.
std::optional<std::string> PickSettingsFolder(ui::Application& app, FileSystem& files, std::string_view caption,
                                              std::string_view start, std::string_view note, std::string_view pattern);

}  // namespace qlr
