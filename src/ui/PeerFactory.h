/*
 * Declares the abstract factory through which a control gets its backend peer. The controls'
 * MakePeer overrides pass *this, and overload resolution on that static type picks the function,
 * so no type tag or cast is needed. The forward declarations are enough because the controls are
 * taken by reference, which keeps their headers out of this one. The caller owns the peer it is
 * handed.
 */
#pragma once
#include <memory>

#include "ui/ControlPeer.h"

namespace qlr::ui {

class Button;
class CheckBox;
class CheckListBox;
class ComboBox;
class Edit;
class Form;
class IconView;
class Label;
class ListBox;
class ListView;
class Memo;
class PageControl;
class StringGrid;
class TabSheet;
class TreeView;
class DateTimePicker;
class GroupBox;
class LinkLabel;
class RadioButton;
class SpeedButton;
class SpinEdit;
class Splitter;
class ZoomView;
class StatusBar;

// Makes the backend's half of each kind of control. A control asks for its own kind (Control::
// MakePeer), so every peer gets the control it serves with its real type.
class PeerFactory {
public:
  // Virtual, so that a backend's factory can be destroyed through this base.
  virtual ~PeerFactory() = default;
  // The functions are pure: a new overload here must be implemented by a backend's factory before
  // that factory can be instantiated.
  virtual std::unique_ptr<ControlPeer> MakePeer(Form& form) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(Button& button) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(CheckBox& checkBox) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(Edit& edit) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(IconView& icon) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(Label& label) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(ListBox& list) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(Memo& memo) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(PageControl& pages) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(TabSheet& page) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(ComboBox& combo) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(TreeView& tree) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(StringGrid& grid) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(ListView& list) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(CheckListBox& list) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(DateTimePicker& picker) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(GroupBox& box) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(LinkLabel& link) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(RadioButton& radio) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(SpeedButton& button) = 0;
  // SpinEdit derives from Edit, so without this overload a spin box would still compile but would
  // bind to the Edit one and get a plain edit's peer.
  virtual std::unique_ptr<ControlPeer> MakePeer(SpinEdit& spin) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(Splitter& splitter) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(ZoomView& view) = 0;
  virtual std::unique_ptr<ControlPeer> MakePeer(StatusBar& bar) = 0;
};

}  // namespace qlr::ui
