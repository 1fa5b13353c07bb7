#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Clipboard.h"

namespace qlr {

class FakeMessagePump;

// The simulated desktop's clipboard. busyOpens makes that many of the next opening calls fail, as
// when another program holds the clipboard. Every change posts WM_CLIPBOARDUPDATE to each format
// listener and WM_DRAWCLIPBOARD to the head of the viewer chain, through `deliver`.
class FakeClipboard : public Clipboard {
public:
  explicit FakeClipboard(FakeMessagePump* pump = nullptr) : pump_(pump) {}

  bool IsClipboardTextAvailable() override { return text.has_value(); }
  std::optional<std::string> GetClipboardText() override;
  bool SetClipboardText(std::string_view newText) override;
  bool SetClipboardTextMarked(std::string_view newText, std::string_view formatName) override;
  bool EmptyClipboard() override;
  PictureResult SetClipboardPicture(std::string_view file) override;
  bool IsRegisteredFormatAvailable(std::string_view formatName) override;
  bool AddClipboardFormatListener(WindowHandle window) override;
  void RemoveClipboardFormatListener(WindowHandle window) override;
  WindowHandle SetClipboardViewer(WindowHandle window) override;
  void ChangeClipboardChain(WindowHandle window, WindowHandle next) override;
  void SendToNextViewer(WindowHandle viewer, std::uint32_t message, std::uintptr_t wParam,
                        std::intptr_t lParam) override;

  // Another program puts text on the clipboard, marked with these registered formats as well.
  void CopiedByAnotherProgram(std::string_view newText, std::set<std::string> marks = {});

  std::optional<std::string> text;
  // The picture file whose bitmap the clipboard holds, if it holds one.
  std::optional<std::string> picture;
  // Files that decode as pictures; any other file is not a picture.
  std::set<std::string> pictureFiles;
  // Registered formats the clipboard holds besides its text; a change clears them.
  std::set<std::string> registeredFormats;
  int busyOpens = 0;
  int opens = 0;  // opening calls made, failed ones included

  // Whether the system offers format listeners.
  bool hasFormatListener = true;
  std::set<WindowHandle> listeners;
  WindowHandle viewerHead = 0;
  struct ChainMessage {
    WindowHandle to;
    std::uint32_t message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    bool operator==(const ChainMessage&) const = default;
  };
  // What viewers passed on to the next viewer, in order.
  std::vector<ChainMessage> passedOn;
  // Hands a window its clipboard message.
  std::function<void(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)> deliver;

private:
  bool Open();
  void Changed();
  void Post(WindowHandle window, std::uint32_t message);
  void Send(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

  FakeMessagePump* pump_;
};

}  // namespace qlr
