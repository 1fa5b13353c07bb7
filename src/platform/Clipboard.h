#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WindowHandle.h"

namespace qlr {

// The messages that tell a window of clipboard changes.

// The registered format that marks clipboard contents which clipboard histories and other
// monitoring programs should leave alone, such as a password.
inline constexpr char kExcludedFromMonitorsFormat[] = "ExcludeClipboardContentFromMonitorProcessing";

// The clipboard's plain text (CF_TEXT). Another program may hold the clipboard open for a moment:
// the calls that need it open then fail and answer so.
class Clipboard {
public:
  virtual ~Clipboard() = default;

  // The clipboard holds text (IsClipboardFormatAvailable(CF_TEXT)).
  virtual bool IsClipboardTextAvailable() = 0;
  // The text; none when the clipboard could not be opened or holds no text.
  virtual std::optional<std::string> GetClipboardText() = 0;
  // Replaces the clipboard's contents by the text; false when it could not be opened.
  virtual bool SetClipboardText(std::string_view text) = 0;
  // The same, with the text marked by (empty) data in the format registered under that name.
  virtual bool SetClipboardTextMarked(std::string_view text, std::string_view formatName) = 0;
  // Empties the clipboard; false when it could not be opened.
  virtual bool EmptyClipboard() = 0;

  // The clipboard holds data in the format registered under that name (other programs mark
  // clipboard contents this way).
  virtual bool IsRegisteredFormatAvailable(std::string_view formatName) = 0;

  // Change notifications, by either of two roads. A format listener gets WM_CLIPBOARDUPDATE after
  // every change; false when the system offers no listener.
  virtual bool AddClipboardFormatListener(WindowHandle window) = 0;
  virtual void RemoveClipboardFormatListener(WindowHandle window) = 0;
  // The viewer chain: the window becomes its head and gets WM_DRAWCLIPBOARD after every change;
  // each viewer passes the chain's messages on to the next. Answers the next viewer (0: none).
  virtual WindowHandle SetClipboardViewer(WindowHandle window) = 0;
  // Takes the window out of the chain; next is the viewer that followed it.
  virtual void ChangeClipboardChain(WindowHandle window, WindowHandle next) = 0;
  // Passes a chain message on to the next viewer. Another program's viewer that does not answer is
  // waited for a moment only.
  virtual void SendToNextViewer(WindowHandle viewer, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam) = 0;

  enum class PictureResult { Done, Busy, NotAPicture };
  // Decodes the picture file and puts it on the clipboard as a bitmap. Busy: the clipboard could
  // not be opened; NotAPicture: the file could not be read or decoded.
  virtual PictureResult SetClipboardPicture(std::string_view file) = 0;
};

}  // namespace qlr
