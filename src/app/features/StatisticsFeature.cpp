#include "app/features/StatisticsFeature.h"

#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "store/StatisticsExport.h"
#include "store/StatisticsFileFormat.h"

namespace qlr {

namespace {
// The computer's fully qualified name, as the system's name formats number it.
constexpr int kFullyQualifiedName = 3;
}  // namespace

std::string StatisticsFeature::FilePath() const { return store_.Folders().DataDir + kStatisticsFile; }

void StatisticsFeature::LoadStatistics() {
  const std::optional<std::string> text = ReadFileText(platform_.files, FilePath());
  const bool read = ReadStatisticsFile(text ? std::optional<std::string_view>(*text) : std::nullopt, table_);
  // No message: the counters only start again from 0.
  unreadableInPlace_ = !read && FileExists(platform_.files, FilePath());
  UnreadableFileAside();
}

bool StatisticsFeature::UnreadableFileAside() {
  if (unreadableInPlace_ && !SetInvalidFileAside(platform_.files, FilePath()).empty()) unreadableInPlace_ = false;
  return !unreadableInPlace_;
}

UseFacts StatisticsFeature::FactsAbout(std::uint64_t target) {
  UseFacts facts;
  facts.userName = platform_.systemInfo.GetWinUserName();
  facts.now = platform_.clock.Now();
  if (target != 0) {
    facts.windowTitle = platform_.desktop.GetWindowTextA(target);
    facts.programName = platform_.desktop.GetWindowProgramName(target);
  }
  return facts;
}

void StatisticsFeature::RecordEvent(int group, int button, std::uint64_t target) {
  const AdminConfig& admin = store_.Admin();
  if (!admin.SaveStats || !admin.SaveSeparately) return;
  if (group < 1 || group > table_.GroupCount()) return;
  const GroupRec& rec = table_.Groups[static_cast<std::size_t>(group)];
  if (button < 1 || button > rec.NumButtons()) return;
  std::string line = MakeStat(admin.StatList, rec, rec.Buttons[static_cast<std::size_t>(button)], FactsAbout(target),
                              store_.Locale());
  if (!line.empty()) events_.push_back(std::move(line));
}

bool StatisticsFeature::StageStatistics(FileTransaction& transaction, std::string&) {
  // A statistics file that cannot be written costs the counters of this run, never the save of
  // the groups: its failures stay silent.
  const auto write = [this](const FileTransaction::PieceWriter& piece) { return WriteStatisticsFile(table_, piece); };
  if (UnreadableFileAside()) transaction.Stage(FilePath(), write);
  if (store_.Admin().SaveStats) StageExport(transaction);
  return true;
}

void StatisticsFeature::SaveStatistics(bool withExport) {
  if (!UnreadableFileAside()) return;
  FileTransaction transaction(platform_.files);
  const auto write = [this](const FileTransaction::PieceWriter& piece) { return WriteStatisticsFile(table_, piece); };
  if (!transaction.Stage(FilePath(), write)) return;
  if (withExport && store_.Admin().SaveStats) StageExport(transaction);
  transaction.Commit();
}

void StatisticsFeature::StageExport(FileTransaction& transaction) {
  const AdminConfig& admin = store_.Admin();
  const UseFacts facts = FactsAbout(0);
  const std::string path = store_.Folders().StatDir + StatisticsFileName(admin.StatIncName, facts.userName, facts.now);
  if (!admin.SaveSeparately) {
    if (!computerName_) computerName_ = platform_.systemInfo.GetCompNameEx(kFullyQualifiedName);
    transaction.Stage(path, StatisticsSnapshot(table_, admin.StatList, facts, platform_.systemInfo.GetTimeZoneName(),
                                               *computerName_, store_.Locale()));
    return;
  }
  if (events_.empty()) return;
  // The log grows: what it holds goes first, and a log that exists but cannot be read is left
  // alone rather than replaced by the new lines alone.
  std::string log;
  if (FileExists(platform_.files, path)) {
    const std::optional<std::string> old = ReadFileText(platform_.files, path);
    if (!old) return;
    log = *old;
    if (!log.empty() && log.back() != '\n') log += "\r\n";
  }
  for (const std::string& line : events_) log += line + "\r\n";
  if (transaction.Stage(path, log)) events_.clear();
}

}  // namespace qlr
