#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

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
  // Empties the clipboard; false when it could not be opened.
  virtual bool EmptyClipboard() = 0;

  enum class PictureResult { Done, Busy, NotAPicture };
  // Decodes the picture file and puts it on the clipboard as a bitmap. Busy: the clipboard could
  // not be opened; NotAPicture: the file could not be read or decoded.
  virtual PictureResult SetClipboardPicture(std::string_view file) = 0;
};

}  // namespace qlr
