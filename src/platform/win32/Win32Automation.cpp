/*
 * Drives COM automation objects by member name. Create turns a program id into an object and holds
 * its one reference; the calls and property accessors then go through Invoke, which finds the
 * member's id anew each time. Values travel in self-clearing variants, and text is converted
 * between the ANSI code page and UTF-16. Failures come back as false, nullopt or an empty object.
 * The automation library must be complete before an object is made, which lets later steps use its
 * functions unchecked.
 */
#include "platform/win32/Win32Automation.h"

#include <windows.h>
#include <oleauto.h>

#include <utility>

#include "platform/win32/Win32LateBound.h"

namespace qlr {

namespace {

// The automation library's functions, loaded with the first object made: most starts make none.
struct AutomationLibrary {
  // Taking the types from the system header keeps the pointers in step with the real signatures.
  decltype(::VariantInit)* variantInit = LateBound<decltype(::VariantInit)>(kName, "VariantInit");
  decltype(::VariantClear)* variantClear = LateBound<decltype(::VariantClear)>(kName, "VariantClear");
  decltype(::VariantChangeType)* variantChangeType = LateBound<decltype(::VariantChangeType)>(kName, "VariantChangeType");
  decltype(::SysAllocStringLen)* sysAllocStringLen = LateBound<decltype(::SysAllocStringLen)>(kName, "SysAllocStringLen");
  decltype(::SysStringLen)* sysStringLen = LateBound<decltype(::SysStringLen)>(kName, "SysStringLen");

  static constexpr char kName[] = "oleaut32.dll";
  bool Loaded() const {
    // Create refuses to make an object unless all five are present, so a non-null object_ implies
    // that each pointer can be called.
    return variantInit != nullptr && variantClear != nullptr && variantChangeType != nullptr &&
           sysAllocStringLen != nullptr && sysStringLen != nullptr;
  }
};

const AutomationLibrary& Library() {
  static const AutomationLibrary library;
  return library;
}

// A VARIANT that clears itself.
struct Variant {
  VARIANT value{};
  Variant() {
    // The check is needed because PutBool and the getters make a Variant before Invoke tests for
    // an empty object, when the library may be absent.
    if (Library().variantInit != nullptr) Library().variantInit(&value);
  }
  ~Variant() {
    // Frees what the variant holds according to its type, such as a string or an object reference.
    if (Library().variantClear != nullptr) Library().variantClear(&value);
  }
  // A copy would free the same string twice.
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
};

std::wstring Widen(std::string_view text) {
  // The conversion call reports a length of zero as an error, so empty text is answered here.
  if (text.empty()) return {};
  // The first call only measures. The size is passed explicitly, so the text needs no terminator
  // and none is counted.
  const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string Narrow(const wchar_t* text, UINT length) {
  // Also covers a null BSTR, whose length counts as 0.
  if (length == 0) return {};
  const int size = ::WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(length), narrow.data(), size, nullptr, nullptr);
  return narrow;
}

std::optional<DISPID> IdOf(IDispatch* object, const wchar_t* name) {
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return std::nullopt;
  return id;
}

// Invokes a member by name; arguments in reverse order, as the call expects them.
bool Invoke(IDispatch* object, const wchar_t* name, WORD kind, VARIANT* arguments, UINT count, VARIANT* result) {
  if (object == nullptr) return false;
  const std::optional<DISPID> id = IdOf(object, name);
  if (!id) return false;
  // A property put has to label its value with this id as a named argument; methods and reads pass
  // none.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS parameters{arguments, nullptr, count, 0};
  if (kind == DISPATCH_PROPERTYPUT) {
    parameters.rgdispidNamedArgs = &named;
    parameters.cNamedArgs = 1;
  }
  return SUCCEEDED(object->Invoke(*id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, nullptr, nullptr));
}

// Reads a property as the given type.
bool Get(IDispatch* object, const wchar_t* name, Variant& result, VARTYPE type) {
  // The conversion runs in place and only after a successful read. A property that answers a
  // 16-bit integer is thus widened to VT_I4 before GetLong reads lVal.
  return Invoke(object, name, DISPATCH_PROPERTYGET, nullptr, 0, &result.value) &&
         SUCCEEDED(Library().variantChangeType(&result.value, &result.value, 0, type));
}

}  // namespace

AutomationObject::~AutomationObject() {
  if (object_ != nullptr) object_->Release();
}

// The source is left empty, so just one of the two releases the reference.
AutomationObject::AutomationObject(AutomationObject&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

AutomationObject& AutomationObject::operator=(AutomationObject&& other) noexcept {
  // Without this check, moving an object onto itself would release the reference and then keep the
  // pointer.
  if (this != &other) {
    if (object_ != nullptr) object_->Release();
    object_ = std::exchange(other.object_, nullptr);
  }
  return *this;
}

AutomationObject AutomationObject::Create(std::wstring_view programId) {
  // The calls run on the user-interface thread, which joins the single-threaded apartment once;
  // a second call only counts up, which the program's end undoes.
  static const bool comReady = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  if (!comReady || !Library().Loaded()) return {};
  // CLSIDFromProgID needs a terminated string, which a view does not promise.
  const std::wstring id(programId);
  CLSID classId;
  if (FAILED(::CLSIDFromProgID(id.c_str(), &classId))) return {};
  IDispatch* object = nullptr;
  if (FAILED(::CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER, IID_IDispatch,
                                reinterpret_cast<void**>(&object)))) {
    return {};
  }
  // The reference from CoCreateInstance passes to the returned object, whose destructor releases
  // it.
  return AutomationObject(object);
}

bool AutomationObject::Call(const wchar_t* method) { return Invoke(object_, method, DISPATCH_METHOD, nullptr, 0, nullptr); }

bool AutomationObject::CallWithText(const wchar_t* method, std::string_view argument) {
  if (object_ == nullptr) return false;  // also: no library to make the text's string with
  Variant text;
  text.value.vt = VT_BSTR;
  const std::wstring wide = Widen(argument);
  // The string belongs to the Variant, which frees it on return whether or not the call succeeded.
  text.value.bstrVal = Library().sysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  if (text.value.bstrVal == nullptr) return false;
  return Invoke(object_, method, DISPATCH_METHOD, &text.value, 1, nullptr);
}

bool AutomationObject::PutBool(const wchar_t* property, bool value) {
  Variant flag;
  flag.value.vt = VT_BOOL;
  // VARIANT_TRUE is -1, not 1, so a plain bool must not be stored here.
  flag.value.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return Invoke(object_, property, DISPATCH_PROPERTYPUT, &flag.value, 1, nullptr);
}

std::optional<bool> AutomationObject::GetBool(const wchar_t* property) {
  Variant result;
  if (!Get(object_, property, result, VT_BOOL)) return std::nullopt;
  return result.value.boolVal != VARIANT_FALSE;
}

std::optional<long> AutomationObject::GetLong(const wchar_t* property) {
  Variant result;
  if (!Get(object_, property, result, VT_I4)) return std::nullopt;
  return result.value.lVal;
}

std::optional<std::string> AutomationObject::GetText(const wchar_t* property) {
  Variant result;
  if (!Get(object_, property, result, VT_BSTR)) return std::nullopt;
  // Narrow makes its copy before result is cleared at the end of the method.
  return Narrow(result.value.bstrVal, Library().sysStringLen(result.value.bstrVal));
}

}  // namespace qlr
