#pragma once
#include "app/buttonwindow/PressPorts.h"
#include "platform/SharedDialogs.h"

namespace qlr {

// A press's boxes are the program's shared message boxes.
class DialogPressMessages final : public PressMessages {
public:
  explicit DialogPressMessages(SharedDialogs& dialogs) : dialogs_(dialogs) {}

  void ShowError(std::string_view text) override { dialogs_.MyMessageDlg(text, MsgDlgType::mtError, mbOK); }
  void ShowInformation(std::string_view text) override {
    dialogs_.MyMessageDlg(text, MsgDlgType::mtInformation, mbOK);
  }

private:
  SharedDialogs& dialogs_;
};

}  // namespace qlr
