/*
 * Keeps saved values and user variables in plain containers that a test can fill or inspect
 * directly. The fixture's constructor plugs both stores and the dialogs into the inherited engine
 * and sets the clock, so text typed by a test already finds them. Saved keys must match exactly,
 * while user variable names ignore ASCII case.
 */
#pragma once
// The engine on the simulated desktop with what the language's functions reach beyond it: scripted
// dialogs, a store of saved values and a table of user variables, and a fixed moment of time.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/AsciiCase.h"
#include "base/DateTime.h"
#include "base/IniFile.h"
#include "engine/SavedVariables.h"
#include "engine/UserVariables.h"
#include "support/ScriptedDialogs.h"
#include "support/TypingFixture.h"

namespace qlr {

class MemorySavedVariables : public SavedVariables {
public:
  std::optional<std::string> Load(std::string_view key) override {
    auto it = values.find(std::string(key));
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  bool Save(std::string_view key, std::string_view value) override {
    // A key that an ini file cannot hold is refused and the map stays as it was.
    if (!IniFile::CanHoldKey(key)) return false;
    values[std::string(key)] = value;
    return true;
  }
  void Delete(std::string_view key) override { values.erase(std::string(key)); }

  std::map<std::string, std::string> values;
};

class MemoryUserVariables : public UserVariables {
public:
  struct Entry {
    std::string name, text;
  };
  int FindUserVar(std::string_view name) override {
    // Indexes count from 1, so 0 can mean not found. Searching from the end lets the newest of
    // equal names win: with a, b, A stored, looking up a gives 3.
    for (int i = static_cast<int>(entries.size()); i >= 1; --i) {
      if (SameTextAscii(entries[i - 1].name, name)) return i;
    }
    return 0;
  }
  // The index must come from FindUserVar or AddUserVar; the 0 for not found has no entry.
  std::string Text(int index) override { return entries[index - 1].text; }
  void SetText(int index, std::string text) override { entries[index - 1].text = std::move(text); }
  int AddUserVar(std::string_view name) override {
    entries.push_back({std::string(name), ""});
    return static_cast<int>(entries.size());
  }

  std::vector<Entry> entries;
};

class LanguageFixture : public TypingFixture {
protected:
  LanguageFixture() {
    engine.SetDialogs(dialogs);
    engine.SetSavedVariables(saved);
    engine.SetUserVariables(userVariables);
    sim.clock.SetNow(Afternoon());
  }

  // Tuesday 5 March 2024, 14:07:09: ISO week 10.
  static TDateTime Afternoon() { return EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0); }

  const std::string& Var(int n) const { return engine.Vars.Value(n); }

  testsupport::ScriptedDialogs dialogs;
  MemorySavedVariables saved;
  MemoryUserVariables userVariables;
};

}  // namespace qlr
