#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace qlr {

// The three dialogs every part of the program uses: the message box, the text queries and the
// selection list. The widget layer implements them (real windows or headless); callers only see
// this interface, so tests can answer them from a script.

enum class MsgDlgType { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3 };

// A set of buttons, as bits.
using MsgDlgButtons = unsigned;
inline constexpr MsgDlgButtons mbYes = 1u << 0;
inline constexpr MsgDlgButtons mbNo = 1u << 1;
inline constexpr MsgDlgButtons mbOK = 1u << 2;
inline constexpr MsgDlgButtons mbCancel = 1u << 3;
inline constexpr MsgDlgButtons mbAbort = 1u << 4;
inline constexpr MsgDlgButtons mbRetry = 1u << 5;
inline constexpr MsgDlgButtons mbIgnore = 1u << 6;
inline constexpr MsgDlgButtons mbAll = 1u << 7;
inline constexpr MsgDlgButtons mbNoToAll = 1u << 8;
inline constexpr MsgDlgButtons mbYesToAll = 1u << 9;
inline constexpr MsgDlgButtons mbHelp = 1u << 10;

// Modal results, with the values the program stores and compares.
using ModalResult = int;
inline constexpr ModalResult mrNone = 0;
inline constexpr ModalResult mrOk = 1;
inline constexpr ModalResult mrCancel = 2;
inline constexpr ModalResult mrAbort = 3;
inline constexpr ModalResult mrRetry = 4;
inline constexpr ModalResult mrIgnore = 5;
inline constexpr ModalResult mrYes = 6;
inline constexpr ModalResult mrNo = 7;
inline constexpr ModalResult mrAll = 8;
inline constexpr ModalResult mrNoToAll = 9;
inline constexpr ModalResult mrYesToAll = 10;

// What the selection list shows. The window opens at the mouse cursor, sized to its lines.
struct ListWindowRequest {
  std::string caption = "Select";
  std::vector<std::string> lines;
  int columns = 1;
  bool multiSelect = false;
  // The button window's rectangle while it is visible: a cursor inside it counts 100 pixels further right.
  std::optional<Rect> buttonWindow;
};

class SharedDialogs {
public:
  virtual ~SharedDialogs() = default;

  // The message box at the mouse cursor; closing it counts as Cancel.
  virtual ModalResult MyMessageDlg(std::string_view text, MsgDlgType type, MsgDlgButtons buttons,
                                   int helpContext = 0) = 0;
  // Masked query, centred on the screen (passwords). False on Cancel; text then unchanged.
  virtual bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text) = 0;
  // Plain query, centred on the screen (sizes and counts: the answer stays readable).
  virtual bool PlainQuery(std::string_view caption, std::string_view prompt, std::string& text) = 0;
  // Plain query at the mouse cursor.
  virtual bool InputQueryPos(std::string_view caption, std::string_view prompt, std::string& text) = 0;
  // Plain query with a check box, at the mouse cursor.
  virtual bool InputCheckPos(std::string_view caption, std::string_view prompt, std::string_view checkCaption,
                             std::string& text, bool& checked) = 0;
  // The selection list. mrOk when a line was chosen with the Select action (double click, the
  // Select button, Enter): listSelection is then the text of the current line and selected the
  // indexes of all selected lines in list order. Otherwise (Escape, close box: mrAbort) both stay
  // as they were.
  virtual ModalResult ShowListWindow(const ListWindowRequest& request, std::string& listSelection,
                                     std::vector<int>& selected) = 0;
};

}  // namespace qlr
