/*
 * Turns a stored button into editable fields, checks the edited fields and writes them back into
 * the button's record. Reading, the line-break test and ordinary saving share one text form,
 * picked by whether the group is a clipboard group and by the MultiLine option. Direct lookups of
 * groups and buttons go through at(), so a bad number, negative ones included, throws
 * std::out_of_range instead of touching a wrong record.
 */
#include "app/buttonwindow/MainForm.h"
#include "base/StoredLineCodes.h"
#include "editor/ButtonFieldCheck.h"
#include "editor/ButtonFieldCodec.h"
#include "triggers/WatchList.h"

namespace qlr {

std::string TMainForm::MakeMultiLine(std::string_view stored) const {
  return qlr::MakeMultiLine(stored, ctx_.options.MultiLine);
}

std::string TMainForm::MakeSingleLine(std::string_view text) const {
  return qlr::MakeSingleLine(text, ctx_.options.MultiLine);
}

TextForm TMainForm::TextFormOf(int group) const {
  const GroupRec& owner = ctx_.table.Groups.at(static_cast<std::size_t>(group));
  return TextForm{owner.IsClipboardGroup(), ctx_.options.MultiLine};
}

ButtonFields TMainForm::FillEditWindow(int group, int button) const {
  const GroupRec& owner = ctx_.table.Groups.at(static_cast<std::size_t>(group));
  return FieldsOfButton(owner.Buttons.at(static_cast<std::size_t>(button)), TextFormOf(group));
}

bool TMainForm::CheckButtonInfo(int group, int button, ButtonFields& fields) {
  const std::optional<std::string> refusal =
      CheckButtonFields(ctx_.table, phrases_.CurrentIndex(), group, button, fields);
  if (!refusal) return true;
  ctx_.dialogs.MyMessageDlg(*refusal, MsgDlgType::mtError, mbOK);
  return false;
}

bool TMainForm::SaveDropsLineBreaks(int group, int button, const ButtonFields& fields) const {
  const GroupRec& owner = ctx_.table.Groups.at(static_cast<std::size_t>(group));
  return qlr::SaveDropsLineBreaks(owner.Buttons.at(static_cast<std::size_t>(button)).Text, fields.text,
                                  TextFormOf(group));
}

void TMainForm::SaveButtonInfo(int group, int button, const ButtonFields& fields, LineBreaksOnSave lineBreaks) {
  ButtonRec& record = ctx_.table.Groups.at(static_cast<std::size_t>(group)).Buttons.at(static_cast<std::size_t>(button));
  // Keep takes effect only if this save would drop line breaks; otherwise the text goes the
  // ordinary way.
  const bool keep = lineBreaks == LineBreaksOnSave::Keep && SaveDropsLineBreaks(group, button, fields);
  // Built before the record is written, because the line-break test and the keeping form both read
  // the old record.Text.
  std::string stored = keep ? StoredTextKeepingLineBreaks(record.Text, fields.text)
                            : StoredTextOf(fields.text, TextFormOf(group));
  StoreFieldsInButton(fields, std::move(stored), ctx_.platform.clock.Now(), record);
  // The phrase and the watch count at once, for typing and for the check of the next button.
  phrases_.PhrasesChanged();
  UpdateButtonWatch(ctx_.table, group, button);
  // A button of a group not on screen, or one without a control yet, has nothing to repaint.
  if (group == ctx_.table.CurGroup && grid_.Has(button)) {
    grid_.ShowCaption(button, record.Name);
    grid_.Paint(ShownGroup(), button, false);
  }
}

}  // namespace qlr
