// The error log: its header, one line per error, and that writing it never fails the program.
#include "app/lifecycle/ErrorLogFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/ConvertError.h"
#include "base/DateTime.h"
#include "platform/FileHelpers.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileSystem.h"
#include "platform/fake/FakeSystemInfo.h"

namespace qlr {
namespace {

const std::string kLocal = "C:\\Users\\tester\\AppData\\Local";
const std::string kLog = kLocal + "\\Quillora\\Quillora-error.txt";
const std::string kHeader =
    "Quillora error file. Please email this file to support@quillora.example\r\n"
    "with a description of the error you encountered.\r\n";

// A user's machine with the local application-data folder and a clock at 17 December 2026, 09:05.
struct Machine {
  // The body runs after the members are built, so log already exists when the folder and the time
  // are filled in. The expected texts come out only if log looks both up at the moment an error is
  // logged.
  Machine() {
    files.MakeFolder(kLocal);
    system.specialFolders[csidl::LocalAppData] = kLocal;
    clock.SetNow(EncodeDate(2026, 12, 17) + (9 * 60 + 5) / (24.0 * 60));
  }
  std::string Log() { return ReadFileText(files, kLog).value_or("<no file>"); }

  // The first three members must stay declared before log: members are built in declaration order,
  // and log is given all three.
  FakeFileSystem files;
  FakeSystemInfo system;
  FakeClock clock;
  ErrorLogFile log{files, system, clock};
};

class ErrorLogFileTest : public ::testing::Test, protected Machine {};

// The machine has kLocal but no Quillora folder inside it, so the first error has to create that
// too. Both errors fall in the same minute and share the stamp 261217-0905: year, month, day, then
// hour and minute.
TEST_F(ErrorLogFileTest, ANewFileStartsWithTheHeaderAndLaterErrorsAreAppended) {
  log.LogError(std::runtime_error("disk full"), "TSetupForm");
  log.LogError(std::invalid_argument("'x' is not a valid integer value"), "TMainForm");
  EXPECT_EQ(Log(), kHeader +
                       "261217-0905: std::runtime_error disk full TSetupForm\r\n"
                       "261217-0905: std::invalid_argument 'x' is not a valid integer value TMainForm\r\n");
}

TEST_F(ErrorLogFileTest, AnExistingFileKeepsWhatItHoldsAndGetsNoSecondHeader) {
  files.MakeFolder(kLocal + "\\Quillora");
  WriteFileText(files, kLog, "earlier\r\n");
  log.LogError(std::runtime_error("boom"), "TTimer");
  EXPECT_EQ(Log(), "earlier\r\n261217-0905: std::runtime_error boom TTimer\r\n");
}

TEST_F(ErrorLogFileTest, AMessageWithLineBreaksStaysOneLine) {
  // Each CR and each LF becomes one space, so "first\r\nsecond" gets two spaces and
  // "second\nthird" gets one.
  EXPECT_EQ(ErrorLogLine("261217-0905", std::runtime_error("first\r\nsecond\nthird"), "TMainForm"),
            "261217-0905: std::runtime_error first  second third TMainForm\r\n");
}

TEST_F(ErrorLogFileTest, TheProgramsOwnErrorClassesAreNamedWithAnE) {
  log.LogError(ConvertError("'x' is not a valid integer value"), "TSetupForm");
  EXPECT_EQ(Log(), kHeader + "261217-0905: EConvertError 'x' is not a valid integer value TSetupForm\r\n");
  // For names inside qlr the last part counts, and an E is put before it unless it already starts
  // with E and a capital: EKeyError stays, while Every becomes EEvery. Names from std keep their
  // full form.
  const struct {
    const char* demangled;
    const char* logged;
  } cases[] = {
      {"qlr::ConvertError", "EConvertError"},
      {"qlr::EKeyError", "EKeyError"},
      {"qlr::(anonymous namespace)::Failure", "EFailure"},
      {"qlr::Engine::Limit", "ELimit"},
      {"qlr::Every", "EEvery"},
      {"std::runtime_error", "std::runtime_error"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoggedClassName(c.demangled), c.logged) << c.demangled;
}

TEST_F(ErrorLogFileTest, ALogThatCannotBeWrittenIsLeftAloneWithoutAnError) {
  struct Case {
    const char* name;
    void (*arrange)(Machine&);
  };
  const Case cases[] = {
      {"no local application-data folder", [](Machine& m) { m.system.specialFolders.clear(); }},
      {"the folder cannot be made", [](Machine& m) { m.files.DenyChangesIn(kLocal); }},
      {"the write fails", [](Machine& m) { m.files.FailWriteNumber(1); }},
  };
  for (const Case& c : cases) {
    // A new machine for each case keeps one arranged failure from leaking into the next.
    Machine fresh;
    c.arrange(fresh);
    EXPECT_NO_THROW(fresh.log.LogError(std::runtime_error("x"), "TMainForm")) << c.name;
  }
}

}  // namespace
}  // namespace qlr
