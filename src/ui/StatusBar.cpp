/*
 * Holds the panels and the simple text and announces each edit with a Change kind: Items for
 * content, Style for the switch between panels and simple text. Hints from the form come in
 * through one listener and end in the same setters that the program uses.
 */
#include "ui/StatusBar.h"

#include <algorithm>

#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

namespace {
constexpr int kDefaultHeight = 19;
}

StatusBar::StatusBar(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  // The clamps keep a low form from giving a negative top: a client height of 10 puts the bar at
  // 0, one of 300 puts it at 281.
  SetBounds(0, std::max(0, owner.ClientHeight() - kDefaultHeight), std::max(0, owner.ClientWidth()), kDefaultHeight);
  CreatePeer();
}

std::unique_ptr<ControlPeer> StatusBar::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

int StatusBar::AddPanel(int width) {
  panels_.push_back({{}, std::max(0, width)});
  Changed(Change::Items);
  return PanelCount() - 1;
}

void StatusBar::SetPanelText(int index, std::string text) {
  if (index < 0 || index >= PanelCount()) return;
  Panel& panel = panels_[static_cast<std::size_t>(index)];
  // An equal text returns before Changed, so a repeated hint causes no update.
  if (panel.text == text) return;
  panel.text = std::move(text);
  Changed(Change::Items);
}

std::string StatusBar::PanelText(int index) const {
  if (index < 0 || index >= PanelCount()) return {};
  return panels_[static_cast<std::size_t>(index)].text;
}

int StatusBar::PanelWidth(int index) const {
  if (index < 0 || index >= PanelCount()) return 0;
  return panels_[static_cast<std::size_t>(index)].width;
}

void StatusBar::SetSimplePanel(bool simplePanel) { Assign(simplePanel_, simplePanel, Change::Style); }

void StatusBar::SetSimpleText(std::string text) { Assign(simpleText_, std::move(text), Change::Items); }

void StatusBar::SetAutoHint(bool autoHint) {
  autoHint_ = autoHint;
  // Switching off only clears the flag, which the listener tests at each hint. The listener stays
  // registered, so switching on again must not add a second one.
  if (!autoHint_ || listening_) return;
  // The bar lives as long as its form, which keeps the listener.
  listening_ = true;
  Owner().AddHintListener([this](const std::string& hint) {
    if (autoHint_) ShowHint(hint);
  });
}

void StatusBar::ShowHint(const std::string& hint) {
  if (simplePanel_ || panels_.empty()) {
    SetSimpleText(hint);
  } else {
    SetPanelText(0, hint);
  }
}

std::string StatusBar::Shown(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    // CR LF counts as one break: the CR is dropped and the LF becomes the blank, so "a\r\nb" shows
    // as "a b". A lone CR gives a blank itself.
    if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    shown += ch == '\t' || ch == '\r' || ch == '\n' ? ' ' : ch;
  }
  return shown;
}

}  // namespace qlr::ui
