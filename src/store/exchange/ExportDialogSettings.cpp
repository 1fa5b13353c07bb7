/*
 * Keeps the export options dialog's position and checkbox states in one section of the settings
 * file; the position is read back here, while the states are only written.
 */
#include "store/exchange/ExportDialogSettings.h"

namespace qlr {

namespace {
constexpr char kSection[] = "Export";
}

std::optional<Point> ReadExportDialogPlace(const IniFile& settings) {
  // Both coordinates must be stored: a lone Left gives nothing, while a stored 0 still counts as a
  // position.
  if (!settings.ValueExists(kSection, "Left") || !settings.ValueExists(kSection, "Top")) return std::nullopt;
  return Point{settings.ReadInteger(kSection, "Left", 0), settings.ReadInteger(kSection, "Top", 0)};
}

void WriteExportDialogState(IniFile& settings, Point place, const ExportChoices& choices) {
  settings.WriteInteger(kSection, "Left", place.x);
  settings.WriteInteger(kSection, "Top", place.y);
  const struct {
    const char* key;
    bool checked;
  } states[] = {{"Password", choices.Password}, {"Monitoring", choices.Monitoring}, {"Columns", choices.Columns},
                {"Location", choices.Location}, {"Color", choices.Color},           {"Key", choices.Key},
                {"Phrase", choices.Phrase},     {"Watch", choices.Watch},           {"Protect", choices.Protect}};
  for (const auto& state : states) settings.WriteBool(kSection, state.key, state.checked);
}

}  // namespace qlr
