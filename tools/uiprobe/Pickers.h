#pragma once
#include <string>
#include <vector>

namespace qlr::ui {
class Application;
}

// The file and folder pickers on real windows; once one closes, <result-file> gets what was chosen.
//   pick open|save <initial folder> <file name>     the group-file filter; a type change in the
//                                                   save dialog gives the name that type's extension
//   pick folder <start folder>                      a folder holding "marker.txt" gets a note
int RunPicker(qlr::ui::Application& app, const std::string& resultPath, const std::vector<std::string>& args);
