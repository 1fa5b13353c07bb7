// Random and mutated inputs for everything the store reads from disk: cipher lines, INI files
// and data files. Nothing may crash, hang or read out of bounds (the sanitizers watch).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/IniFile.h"
#include "fuzz/FuzzInputs.h"
#include "store/AdminFile.h"
#include "store/DataFileFormat.h"
#include "store/LineCipher.h"
#include "store/UserSettingsFile.h"
#include "platform/fake/FakeEnvironment.h"
#include "support/StoreFixture.h"

namespace qlr {
namespace {

// Feeds random text and mutated valid samples to the store's readers and checks only what must
// hold for such input: size limits, index ranges and round trips. Every test seeds its own
// generator with a fixed number, so a failing round comes back with the same input on the next
// run. The cipher and INI tests call the parsers directly. The data file test lets a store save a
// real file first, then reads mutations of it both through the group readers and through a whole
// LoadSettings.
TEST(StoreFuzz, CipherLines) {
  std::mt19937 random(1);
  LineCipher cipher;
  const std::string alphabet = "+-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (int i = 0; i < 3000; ++i) {
    cipher.DataFilePassword = RandomText(random, 300);
    const std::string line = i % 2 ? RandomText(random, 200, alphabet) : RandomText(random, 200);
    const std::string plain = cipher.Decrypt(line);
    EXPECT_LE(plain.size(), line.size());
    // Decrypt has to undo Encrypt for passwords of 1 to 255 bytes; with an empty or longer one the
    // round only checks that Decrypt returns no more than it was given.
    if (!cipher.DataFilePassword.empty() && cipher.DataFilePassword.size() <= 255) {
      EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(line)), line);
    }
  }
}

TEST(StoreFuzz, IniFiles) {
  std::mt19937 random(2);
  const std::string seed = "[Typing]\r\nTypeDelay=5\r\n[Groups]\r\nNumGroups=3\r\nActiveGroup=2\r\n[GroupOrder]\r\nA=0\r\n"
                           "[Favorites]\r\nNumFavs=2\r\nTextColor0=clRed\r\n[Backup]\r\nBackupTime=12:00:00 PM\r\n"
                           "[Statistics]\r\nSaveStats=1\r\n[StatInc]\r\nDate=1\r\n[Setup]\r\nStatDir=0\r\n";
  FakeEnvironment environment;
  // Made once, outside the loop: a temporary in the call makes GCC 12 at -O3 warn of an uninitialised read.
  const SettingsReadContext context;
  for (int i = 0; i < 2000; ++i) {
    const std::string text = i % 3 == 0 ? RandomText(random, 500, "[]=\r\n;abcAB019$x-., :") : Mutate(random, seed);
    const IniFile ini = IniFile::Parse(text);
    // The comparison is with ini.Text() and not with the raw input, so the parser may tidy a
    // malformed file once, but a second pass must change nothing.
    EXPECT_EQ(IniFile::Parse(ini.Text()).Text(), ini.Text());
    const LoadedSettings settings = ReadUserSettings(ini, context);
    EXPECT_GE(settings.groups.CurGroup, 1);
    EXPECT_LE(settings.options.Favorites.size(), static_cast<std::size_t>(kMaxFavorites));
    bool converted = false;
    const AdminConfig admin = ReadAdminFile(ini, environment, i % 2 == 0, converted, i % 3 == 0 ? ',' : '.');
    EXPECT_GE(admin.MaxGroups, 0);
    EXPECT_LE(admin.MaxGroups, 1000);
  }
}

TEST(StoreFuzz, DataFiles) {
  std::mt19937 random(3);
  testsupport::StoreMachine machine;
  std::string valid;
  {
    // The writer lives only in this block, so it is gone before the loop starts other programs on
    // the same machine.
    testsupport::StoreProgram writer(machine);
    ASSERT_TRUE(writer.store.LoadSettings());
    GroupRec extra = MakeNewGroup("Clipboard", 0);
    extra.Buttons[1].Text = "a\r\nb\tc";
    writer.table.AppendGroup(extra);
    writer.store.SaveSettings(false);
    valid = *machine.files.FileContents(machine.dataDir + "datafile.enc");
  }
  LineCipher cipher;
  for (int i = 0; i < 400; ++i) {
    const std::string text = i % 4 == 0 ? RandomText(random, 2000) : Mutate(random, valid);
    GroupTable table;
    const int groupCount = static_cast<int>(random() % 5);
    // Groups count from 1 and slot 0 is a filler, so 3 groups need 4 entries.
    table.Groups.resize(static_cast<std::size_t>(groupCount) + 1);
    LineReader lines(text);
    // The group reader starts at the second line, so the first is taken off here.
    lines.Next();
    const DataFileReadResult result = ReadDataFileGroups(lines, table, cipher, Rect{0, 0, 800, 600}, Size{800, 600});
    EXPECT_EQ(result.groupsRead, table.GroupCount());
    for (int g = 1; g <= table.GroupCount(); ++g) {
      EXPECT_EQ(static_cast<std::size_t>(table.Groups[g].NumButtons()) + 1, table.Groups[g].Buttons.size());
      EXPECT_GE(table.Groups[g].NumColumns, 1);
    }
    ReadLegacyDataFile(text, table, groupCount, true);

    // The whole load on the mutated file: it ends, with a usable table.
    machine.files.PutFile(machine.dataDir + "datafile.enc", text);
    // The group count in the INI file is random and has no tie to the data file, so the load must
    // cope when the two disagree.
    machine.files.PutFile(machine.dataDir + "quillora.ini", "[Groups]\nNumGroups=" + std::to_string(random() % 100000) + "\n");
    testsupport::StoreProgram program(machine);
    for (int answer = 0; answer < 6; ++answer) program.dialogs.Push({mrNo, {}, false});
    program.dialogs.PushCancel();
    program.dialogs.PushResult(mrNo);
    const bool loaded = program.store.LoadSettings();
    // A refused load is a valid outcome; the table is checked only when LoadSettings returns true.
    if (loaded) {
      EXPECT_GE(program.table.GroupCount(), 1);
      EXPECT_GE(program.table.CurGroup, 1);
      EXPECT_LE(program.table.CurGroup, program.table.GroupCount());
    }
  }
}

}  // namespace
}  // namespace qlr
