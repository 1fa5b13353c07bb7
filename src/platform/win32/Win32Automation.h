#pragma once
#include <optional>
#include <string>
#include <string_view>

struct IDispatch;

namespace qlr {

// One automation object reached through late-bound calls by name (the only road some objects
// offer). Empty when it could not be made; every call answers failure once the object is gone,
// for example when its program was closed by the user.
class AutomationObject {
public:
  AutomationObject() = default;
  ~AutomationObject();
  AutomationObject(const AutomationObject&) = delete;
  AutomationObject& operator=(const AutomationObject&) = delete;
  AutomationObject(AutomationObject&& other) noexcept;
  AutomationObject& operator=(AutomationObject&& other) noexcept;

  // Makes the object registered under the program id; empty when the system has none.
  static AutomationObject Create(std::wstring_view programId);

  explicit operator bool() const { return object_ != nullptr; }
  bool Call(const wchar_t* method);
  bool CallWithText(const wchar_t* method, std::string_view argument);
  bool PutBool(const wchar_t* property, bool value);
  std::optional<bool> GetBool(const wchar_t* property);
  std::optional<long> GetLong(const wchar_t* property);
  std::optional<std::string> GetText(const wchar_t* property);

private:
  explicit AutomationObject(IDispatch* object) : object_(object) {}
  IDispatch* object_ = nullptr;
};

}  // namespace qlr
