/*
 * Answers questions about the machine, the user, the session and drives by calling Win32 directly
 * and handing the raw results to the rules in sysinfo, which decide what they mean. The assertions
 * at the top tie the record layouts and constants those rules use to the system headers, so a
 * mismatch stops the build. The methods share no state and can be called in any order, except that
 * session notification is registered before it is unregistered. A failed call ends in a plain
 * fallback value such as 0, false or an empty string, not in an exception.
 */
#include "platform/win32/Win32SystemInfo.h"
#include "platform/win32/WindowHandleConversion.h"
#include "platform/win32/MessageFilter.h"

#include <windows.h>
#include <shlobj.h>
#include <winioctl.h>
#include <wtsapi32.h>

#include <cstddef>
#include <cstdint>

#include "platform/SessionRecord.h"
#include "platform/SystemInfoRules.h"

namespace qlr {

namespace {

// The extended session record is declared by us (the cross compiler's headers lack it): tie its
// parts to what the headers do declare.
static_assert(sysinfo::kSessionInfoExClass == WTSSessionInfo + 1);
// The state field is read as a number, so both its size and the value 0 for an active session have
// to agree with the headers.
static_assert(sizeof(WTS_CONNECTSTATE_CLASS) == sizeof(sysinfo::SessionRecordLevel1::SessionState) && WTSActive == 0);
// The header lengths leave out the terminating zero, hence the + 1 on each array.
static_assert(sizeof(sysinfo::SessionRecordLevel1::WinStationName) == WINSTATIONNAME_LENGTH + 1 &&
              sizeof(sysinfo::SessionRecordLevel1::UserName) == USERNAME_LENGTH + 1 &&
              sizeof(sysinfo::SessionRecordLevel1::DomainName) == DOMAIN_LENGTH + 1);
// The times are 64-bit values, so their alignment also decides where padding falls in the record.
static_assert(sizeof(LARGE_INTEGER) == sizeof(sysinfo::SessionRecordLevel1::LogonTime) &&
              alignof(LARGE_INTEGER) == alignof(sysinfo::SessionRecord));

// The device query and its answer, as the system declares them; the answer's vendor and product
// strings follow the fixed part, so the buffer has room for them.
constexpr std::size_t kDeviceStringRoom = 512;
// DeviceIoControl writes the fixed part and the strings as one block, so the two members must stay
// adjacent and in this order.
struct DeviceDescriptorBuffer {
  STORAGE_DEVICE_DESCRIPTOR descriptor;
  BYTE strings[kDeviceStringRoom];
};
static_assert(BusTypeUsb == sysinfo::kBusTypeUsb && BusType1394 == sysinfo::kBusType1394);
// IsExternalDrive judges by the returned byte count whether these two fields were filled in, which
// relies on BusType lying behind RemovableMedia.
static_assert(offsetof(STORAGE_DEVICE_DESCRIPTOR, RemovableMedia) == 10 && offsetof(STORAGE_DEVICE_DESCRIPTOR, BusType) == 28);
static_assert(sizeof(STORAGE_PROPERTY_QUERY) == 12);

// Converts to the ANSI code page. The length -1 makes the call copy the terminating zero too, so
// the buffer can be read as a C string; a failed conversion, including a text too long for 128
// bytes, gives "".
std::string ToAnsi(const wchar_t* text) {
  char buffer[128] = {};
  const int written = WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, sizeof buffer, nullptr, nullptr);
  return written > 0 ? std::string(buffer) : std::string();
}

// Leaves both numbers at 0 when ntdll, the function or the call itself fails, so a caller can get
// 0.0 but not an uninitialised value.
void VersionOfSystem(unsigned& major, unsigned& minor) {
  // RtlGetVersion tells the truth whatever the manifest says.
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW info{};
  // The call reads this size to learn which form of the structure it was given, so it must be set
  // beforehand.
  info.dwOSVersionInfoSize = sizeof info;
  major = 0;
  minor = 0;
  if (HMODULE ntdll = GetModuleHandleA("ntdll.dll")) {
    if (auto get = reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))) {
      if (get(&info) == 0) {
        major = info.dwMajorVersion;
        minor = info.dwMinorVersion;
      }
    }
  }
}

}  // namespace

// The root path needs its closing backslash, as in "C:\". A result of 0 stands for failure, for
// instance a drive without a medium.
std::uint32_t Win32SystemInfo::GetVolumeSerial(char drive) {
  const char root[] = {drive, ':', '\\', '\0'};
  DWORD serial = 0;
  if (!GetVolumeInformationA(root, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0)) return 0;
  return serial;
}

// Asks about the session at the physical console, which need not be the one this program runs in.
// A failed query counts as not locked.
bool Win32SystemInfo::IsSessionLocked() {
  const DWORD session = WTSGetActiveConsoleSessionId();
  LPSTR buffer = nullptr;
  DWORD bytes = 0;
  if (!WTSQuerySessionInformationA(WTS_CURRENT_SERVER_HANDLE, session,
                                   static_cast<WTS_INFO_CLASS>(sysinfo::kSessionInfoExClass), &buffer, &bytes)) {
    return false;
  }
  unsigned major = 0, minor = 0;
  // The version goes along because the meaning of the lock flag in this record differs between
  // Windows versions.
  VersionOfSystem(major, minor);
  const bool locked = sysinfo::SessionRecordMeansLocked(buffer, buffer != nullptr ? bytes : 0, major, minor);
  // The system allocated the record, so it is released here, after the rule has read it.
  if (buffer != nullptr) WTSFreeMemory(buffer);
  return locked;
}

bool Win32SystemInfo::WTSRegisterSessionNotification(WindowHandle window) {
  // The leading :: reaches the API function; without it the name would find this method. The
  // window then receives session change messages until it is unregistered.
  return ::WTSRegisterSessionNotification(ToHwnd(window), NOTIFY_FOR_THIS_SESSION) != FALSE;
}

void Win32SystemInfo::WTSUnRegisterSessionNotification(WindowHandle window) {
  ::WTSUnRegisterSessionNotification(ToHwnd(window));
}

void Win32SystemInfo::AllowWindowMessage(WindowHandle window, std::uint32_t message) {
  AllowMessageThroughFilter(ToHwnd(window), message);
}

// Gives the folder with exactly one backslash added where it lacks one: "C:\Data" becomes
// "C:\Data\", while a root such as "D:\" stays as it is. Failure gives "".
std::string Win32SystemInfo::GetSpecialFolder(int csidl) {
  LPITEMIDLIST list = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &list)) || list == nullptr) return {};
  char path[MAX_PATH] = {};
  const BOOL found = SHGetPathFromIDListA(list, path);
  // The item list belongs to the caller and is freed before the result is checked, so the early
  // return does not leak it.
  CoTaskMemFree(list);
  if (!found || path[0] == '\0') return {};
  std::string folder(path);
  if (folder.back() != '\\') folder += '\\';
  return folder;
}

std::string Win32SystemInfo::GetWinUserName() {
  char buffer[256] = {};
  // On success length comes back counting the terminating zero, unlike in GetCompName, so the
  // buffer and length go to a rule instead of straight into a string.
  DWORD length = 255;
  if (!GetUserNameA(buffer, &length)) return sysinfo::kUnknownUser;
  return sysinfo::UserNameFromBuffer(buffer, length);
}

std::string Win32SystemInfo::GetTimeZoneName() {
  TIME_ZONE_INFORMATION zone{};
  const DWORD result = GetTimeZoneInformation(&zone);
  // The result code tells whether standard or daylight time is in force; both names are passed and
  // the rule picks.
  return sysinfo::TimeZoneNameFor(result, ToAnsi(zone.StandardName), ToAnsi(zone.DaylightName));
}

std::string Win32SystemInfo::GetCompName() {
  char buffer[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD length = sizeof buffer;
  if (!GetComputerNameA(buffer, &length)) return {};
  // Here length comes back without the terminating zero, so it is the length of the name.
  return std::string(buffer, length);
}

std::string Win32SystemInfo::GetCompNameEx(int format) {
  char buffer[256] = {};
  DWORD length = 255;
  if (!GetComputerNameExA(static_cast<COMPUTER_NAME_FORMAT>(format), buffer, &length)) return {};
  return std::string(buffer, length);
}

// The function is looked up at run time, and false is returned when it is absent. GetModuleHandleA
// adds no reference, so nothing is freed.
bool Win32SystemInfo::SetWindowAlpha(WindowHandle window, int alpha) {
  using SetLayeredFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
  HMODULE user32 = GetModuleHandleA("USER32.DLL");
  if (user32 == nullptr) return false;
  auto setLayered = reinterpret_cast<SetLayeredFn>(
      reinterpret_cast<void*>(GetProcAddress(user32, "SetLayeredWindowAttributes")));
  if (setLayered == nullptr) return false;
  HWND hwnd = ToHwnd(window);
  // The layered style has to be set before the attributes, or the call below fails. The other
  // extended styles are kept by adding the bit to the current value.
  SetWindowLongA(hwnd, GWL_EXSTYLE, GetWindowLongA(hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
  return setLayered(hwnd, 0, sysinfo::AlphaByte(alpha), LWA_ALPHA) != 0;
}

bool Win32SystemInfo::IsExternalDrive(std::string_view path) {
  const char letter = sysinfo::DriveLetterOf(path);
  if (letter == 0) return false;
  // Builds a device path such as "\\.\E:". A closing backslash would name the root folder instead
  // of the volume.
  const wchar_t volume[] = {L'\\', L'\\', L'.', L'\\', static_cast<wchar_t>(letter), L':', L'\0'};
  // Access 0 is enough to query the device and needs no read rights on it; the sharing flags let
  // it open while others use the volume.
  HANDLE device = CreateFileW(volume, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (device == INVALID_HANDLE_VALUE) return false;
  STORAGE_PROPERTY_QUERY query{};
  query.PropertyId = StorageDeviceProperty;
  query.QueryType = PropertyStandardQuery;
  DeviceDescriptorBuffer answer{};
  DWORD returned = 0;
  const BOOL asked = DeviceIoControl(device, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, &answer,
                                     sizeof answer, &returned, nullptr);
  CloseHandle(device);
  const STORAGE_DEVICE_DESCRIPTOR& descriptor = answer.descriptor;
  // A driver may return a short answer. BusType starts at byte 28 and takes 4, so at least 32
  // bytes must have arrived before the fields count.
  const bool complete = returned >= offsetof(STORAGE_DEVICE_DESCRIPTOR, BusType) + sizeof descriptor.BusType;
  return asked && complete && sysinfo::DriveIsExternal(descriptor.BusType, descriptor.RemovableMedia != FALSE);
}

}  // namespace qlr
