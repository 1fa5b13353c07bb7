#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

// Web browsers driven by the program, in numbered slots (0..9). Where the system offers a browser
// automation object each slot holds one; elsewhere an address is opened by the shell and a page
// counts as loaded after a fixed time.
class Browser {
public:
  virtual ~Browser() = default;

  // Asks the slot's browser to open the address; false when the slot has none or it no longer
  // answers (closed by the user).
  virtual bool Navigate(int slot, std::string_view address) = 0;
  // Puts a new, visible browser into the slot; false when none can be made.
  virtual bool CreateBrowser(int slot) = 0;
  // Whether the slot's page has loaded (ready state complete, not busy); none when the browser
  // does not answer.
  virtual std::optional<bool> IsLoaded(int slot) = 0;
  // The address of the slot's page; "" when it cannot be read.
  virtual std::string LocationURL(int slot) = 0;
};

}  // namespace qlr
