/*
 * Declares the one object through which the editor reaches the rest of the program, by way of
 * three interfaces: button fields, program commands and tools. It keeps only references, so the
 * editor's calls act directly on the live windows and services.
 */
#pragma once
#include "editor/EditorPorts.h"

namespace qlr {

// Forward declarations are enough here, as the class holds references only; the source file
// includes the full types.
class TMainForm;
class ShortcutKeyForm;
struct FeatureServices;

// The edit window's view of the program: the button window's field road, its commands and the
// typing run, and the windows the editor opens.
class EditWindowHost final : public ButtonFieldRoad, public EditorProgram, public EditorTools {
public:
  EditWindowHost(TMainForm& mainForm, ShortcutKeyForm& keyForm, FeatureServices& features)
      : mainForm_(mainForm), keyForm_(keyForm), features_(features) {}

  ButtonFields FillEditWindow(int group, int button) override;
  // The fields are not const, so the check can hand back changed values.
  bool CheckButtonInfo(int group, int button, ButtonFields& fields) override;
  bool SaveDropsLineBreaks(int group, int button, const ButtonFields& fields) override;
  void SaveButtonInfo(int group, int button, const ButtonFields& fields, bool keepLineBreaks) override;

  void CreateNewButton(int group, const std::string& caption, const std::string& hint, const std::string& text) override;
  void Display() override;
  void SaveSettings() override;
  void StepThroughTestButton(int editIndex) override;
  void StopTyping() override;
  bool ButtonWindowVisible() override;
  bool& ShowAfterUnlock() override;
  void CloseButtonWindow() override;
  void ShowButtonWindowFromTray() override;

  void ShowShortcutKeys(const std::string& row) override;
  bool ChooseColours(std::int32_t& textColor, std::int32_t& faceColour) override;
  void OpenHelp() override;

private:
  // Not owned: all three must outlive this object.
  TMainForm& mainForm_;
  ShortcutKeyForm& keyForm_;
  FeatureServices& features_;
};

}  // namespace qlr
