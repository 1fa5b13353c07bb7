/*
 * Simulates ten browser slots: CreateBrowser opens one, Navigate restarts its loading countdown,
 * and IsLoaded counts it down.
 */
#include "platform/fake/FakeBrowser.h"

namespace qlr {

namespace {
bool InRange(int slot) { return slot >= 0 && slot < 10; }
}  // namespace

bool FakeBrowser::Navigate(int slot, std::string_view address) {
  if (!InRange(slot) || !slots[slot].open) return false;
  slots[slot].address = std::string(address);
  slots[slot].answersLeft = loadAnswers;
  return true;
}

bool FakeBrowser::CreateBrowser(int slot) {
  if (!InRange(slot) || !canCreate) return false;
  // A fresh Slot drops the previous browser's address, countdown and failure setting.
  slots[slot] = Slot{};
  slots[slot].open = true;
  ++created;
  return true;
}

std::optional<bool> FakeBrowser::IsLoaded(int slot) {
  ++questions;
  // No value means no answer could be had, unlike false for still loading.
  if (!InRange(slot) || !slots[slot].open || slots[slot].failsToAnswer) return std::nullopt;
  // With loadAnswers at 3, three questions get false and the fourth gets true.
  if (slots[slot].answersLeft > 0) {
    --slots[slot].answersLeft;
    return false;
  }
  return true;
}

std::string FakeBrowser::LocationURL(int slot) {
  if (!InRange(slot) || !slots[slot].open) return {};
  return slots[slot].address;
}

}  // namespace qlr
