#pragma once
#include <map>
#include <set>
#include <vector>

namespace qlr::ui {

class Form;
class Win32ChildPeer;

// The child windows of a form that has never been shown wait until it first shows, or until one
// of them is needed before that. The program builds many windows at its start that the user opens
// much later or never, and every real window made then delays the first one the user sees.
class Win32DeferredChildren {
public:
  // True while a new child of the form is to wait.
  bool Defers(const Form& form) const { return !made_.contains(&form); }
  void Add(const Form& form, Win32ChildPeer& peer) { waiting_[&form].push_back(&peer); }
  // A waiting child that goes away.
  void Forget(const Form& form, const Win32ChildPeer& peer);
  // Makes the form's waiting children in the order they were made; later children are made at once.
  void MakeAll(const Form& form);
  // The form goes away.
  void FormGone(const Form& form);

private:
  std::set<const Form*> made_;
  std::map<const Form*, std::vector<Win32ChildPeer*>> waiting_;
};

}  // namespace qlr::ui
