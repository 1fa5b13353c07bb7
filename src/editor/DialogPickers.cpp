/*
 * Asks the user for a file or a line of text and gives nullopt when the user backs out, so a
 * returned value means the dialog was confirmed.
 */
#include "editor/DialogPickers.h"

#include "platform/FileHelpers.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"

namespace qlr {

std::optional<std::string> DialogPickers::SelectFileName(bool allowLarge, std::string_view filter) {
  ui::FileDialog dialog(owner_.App(), ui::FileDialogKind::Open);
  dialog.Title = "Select File";
  dialog.Filter = std::string(filter);
  dialog.Owner = &owner_;
  if (!dialog.Execute() || dialog.FileName.empty()) return std::nullopt;
  if (allowLarge) return dialog.FileName;
  // The size is looked up only when large files need a question: 2500 bytes pass silently, 2501
  // bring the warning, and anything but Yes then counts as cancelled.
  const std::uint64_t size = FileSizeOf(files_, dialog.FileName);
  if (size <= kLargeFileBytes) return dialog.FileName;
  const ModalResult answer = dialogs_.MyMessageDlg("The selected file:\n\n" + dialog.FileName + "\n\n" +
                                                       "contains approximately " + std::to_string(size) +
                                                       " characters.\n\nAre you sure you want to use this file?",
                                                   MsgDlgType::mtWarning, mbYes | mbNo);
  if (answer != mrYes) return std::nullopt;
  return dialog.FileName;
}

std::optional<std::string> DialogPickers::InputBox(std::string_view caption, std::string_view prompt) {
  std::string text;
  if (!dialogs_.InputQueryPos(caption, prompt, text)) return std::nullopt;
  // A confirmed empty entry comes back as an empty string, which callers can tell from nullopt.
  return text;
}

}  // namespace qlr
