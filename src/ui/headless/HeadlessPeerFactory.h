/*
 * Declares the factory that gives controls their peers on the headless screen. Overload resolution
 * on the control's type picks the peer, so a new kind of control needs an overload here. The
 * overloads for radio buttons, spin edits and tree views take a fresh handle from the shared
 * backend, and the new peer keeps a reference to its control.
 */
#pragma once
#include "ui/PeerFactory.h"

namespace qlr::ui {

// A forward declaration is enough while the header holds just a reference; a file that calls the
// backend includes its full header.
class HeadlessBackend;

// The headless peers; each kind's MakePeer sits in the file of its peer.
class HeadlessPeerFactory final : public PeerFactory {
public:
  // Explicit, so that a backend does not turn into a factory by implicit conversion.
  explicit HeadlessPeerFactory(HeadlessBackend& backend) : backend_(backend) {}

  std::unique_ptr<ControlPeer> MakePeer(Form& form) override;
  std::unique_ptr<ControlPeer> MakePeer(Button& button) override;
  std::unique_ptr<ControlPeer> MakePeer(CheckBox& checkBox) override;
  std::unique_ptr<ControlPeer> MakePeer(Edit& edit) override;
  std::unique_ptr<ControlPeer> MakePeer(IconView& icon) override;
  std::unique_ptr<ControlPeer> MakePeer(Label& label) override;
  std::unique_ptr<ControlPeer> MakePeer(ListBox& list) override;
  std::unique_ptr<ControlPeer> MakePeer(Memo& memo) override;
  std::unique_ptr<ControlPeer> MakePeer(PageControl& pages) override;
  std::unique_ptr<ControlPeer> MakePeer(TabSheet& page) override;
  std::unique_ptr<ControlPeer> MakePeer(ComboBox& combo) override;
  std::unique_ptr<ControlPeer> MakePeer(TreeView& tree) override;
  std::unique_ptr<ControlPeer> MakePeer(StringGrid& grid) override;
  std::unique_ptr<ControlPeer> MakePeer(ListView& list) override;
  std::unique_ptr<ControlPeer> MakePeer(CheckListBox& list) override;
  std::unique_ptr<ControlPeer> MakePeer(DateTimePicker& picker) override;
  std::unique_ptr<ControlPeer> MakePeer(GroupBox& box) override;
  std::unique_ptr<ControlPeer> MakePeer(LinkLabel& link) override;
  std::unique_ptr<ControlPeer> MakePeer(RadioButton& radio) override;
  std::unique_ptr<ControlPeer> MakePeer(SpeedButton& button) override;
  std::unique_ptr<ControlPeer> MakePeer(SpinEdit& spin) override;
  std::unique_ptr<ControlPeer> MakePeer(Splitter& splitter) override;
  std::unique_ptr<ControlPeer> MakePeer(ZoomView& view) override;
  std::unique_ptr<ControlPeer> MakePeer(StatusBar& bar) override;

private:
  // Not owned: the backend must outlive the factory.
  HeadlessBackend& backend_;
};

}  // namespace qlr::ui
