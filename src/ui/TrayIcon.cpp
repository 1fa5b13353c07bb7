/*
 * Tracks two things apart: wanted_, what the program asked for, and shown_, whether the
 * notification area took the icon. Add and Remove set the wish, and ShellRestarted reads it to put
 * the icon back.
 */
#include "ui/TrayIcon.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/PopupMenu.h"

namespace qlr::ui {

TrayIcon::TrayIcon(Application& app, std::string hint) : app_(app), hint_(std::move(hint)) {
  peer_ = app.GetBackend().CreateTrayIconPeer(*this);
}

TrayIcon::~TrayIcon() { Remove(); }

void TrayIcon::SetHint(std::string hint) {
  if (hint == hint_) return;
  hint_ = std::move(hint);
  // While the icon is not shown the text is only stored; the peer's Add brings it along.
  if (shown_) peer_->ChangeHint();
}

bool TrayIcon::Add() {
  wanted_ = true;
  // Repeated calls add nothing while the icon is shown, but try again after a refusal.
  if (!shown_) shown_ = peer_->Add();
  return shown_;
}

void TrayIcon::Remove() {
  wanted_ = false;
  if (shown_) peer_->Remove();
  shown_ = false;
}

bool TrayIcon::ShowBalloon(std::string title, std::string text, BalloonIcon icon, int seconds) {
  if (!shown_) return false;
  return peer_->ShowBalloon(Balloon{std::move(title), std::move(text), icon, std::max(seconds, 0)});
}

void TrayIcon::UserClick() {
  app_.Dispatch([this] {
    if (OnClick) OnClick(*this);
  });
}

void TrayIcon::UserMenuClick(Point at) {
  if (Menu != nullptr) Menu->Popup(at.x, at.y);
}

void TrayIcon::ShellRestarted() {
  shown_ = false;
  if (wanted_) shown_ = peer_->Add();
}

}  // namespace qlr::ui
