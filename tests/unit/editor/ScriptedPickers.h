#pragma once
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "editor/CataloguePickers.h"

namespace qlr::testsupport {

// Pickers that answer from fields set by the test (nullopt: the user cancelled) and record what
// they were asked, one line a call.
struct ScriptedPickers : CataloguePickers {
  std::optional<std::string> file = "C:\\Tools\\a.exe";
  // Input boxes take the queued answers first, then input.
  std::deque<std::optional<std::string>> inputs;
  std::optional<std::string> input = "Name";
  std::optional<std::string> title = "Notepad";
  std::optional<PickedWindow> window = PickedWindow{"Notepad", Rect{10, 20, 110, 220}};
  std::optional<std::string> application = "C:\\Windows\\notepad.exe";
  std::optional<std::string> point = "100,200";
  std::optional<std::string> area = "1,2,3,4";
  std::optional<std::string> pixel = "10,20,FF00FF";
  std::optional<std::string> password = "Secret1";
  std::vector<std::string> asked;

  void CancelAll() {
    // One reset each: a chain of optional assignments makes GCC 12 at -O3 warn of an uninitialised read.
    for (std::optional<std::string>* answer : {&file, &input, &title, &application, &point, &area, &pixel, &password}) {
      answer->reset();
    }
    window.reset();
  }

  std::optional<std::string> SelectFileName(bool allowLarge, std::string_view filter) override {
    asked.push_back("file " + std::string(allowLarge ? "large " : "ask ") + std::string(filter));
    return file;
  }
  std::optional<std::string> InputBox(std::string_view caption, std::string_view prompt) override {
    asked.push_back("input " + std::string(caption) + "|" + std::string(prompt));
    if (inputs.empty()) return input;
    auto answer = inputs.front();
    inputs.pop_front();
    return answer;
  }
  std::optional<std::string> AskWindowTitle(std::string_view feature) override {
    asked.push_back("title " + std::string(feature));
    return title;
  }
  std::optional<PickedWindow> AskWindowTitleFor(std::string_view sentence) override {
    asked.push_back("window " + std::string(sentence));
    return window;
  }
  std::optional<std::string> AskActivateTitle() override {
    asked.push_back("activate");
    return title;
  }
  std::optional<std::string> AskApplicationName() override {
    asked.push_back("application");
    return application;
  }
  std::optional<std::string> GetMousePos() override {
    asked.push_back("point");
    return point;
  }
  std::optional<std::string> GetMouseSelect() override {
    asked.push_back("area");
    return area;
  }
  std::optional<std::string> SelectPixel() override {
    asked.push_back("pixel");
    return pixel;
  }
  std::optional<std::string> GeneratePassword() override {
    asked.push_back("password");
    return password;
  }
};

}  // namespace qlr::testsupport
