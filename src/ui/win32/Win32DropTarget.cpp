#include "ui/win32/Win32DropTarget.h"

#include <ole2.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstddef>
#include <optional>
#include <utility>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/LinkDropData.h"
#include "ui/win32/Win32ComObject.h"

namespace qlr::ui {

// The portable reader of the shortcut's title counts on this layout of the file-group descriptor.
static_assert(offsetof(FILEGROUPDESCRIPTORW, cItems) == 0 && sizeof(FILEGROUPDESCRIPTORW::cItems) == kDescriptorCountBytes);
static_assert(offsetof(FILEGROUPDESCRIPTORW, fgd) + offsetof(FILEDESCRIPTORW, cFileName) == kDescriptorNameStart);
static_assert(offsetof(FILEGROUPDESCRIPTORA, fgd) + offsetof(FILEDESCRIPTORA, cFileName) == kDescriptorNameStart);
static_assert(sizeof(FILEDESCRIPTORW::cFileName) == 2 * kDescriptorNameChars &&
              sizeof(FILEDESCRIPTORA::cFileName) == kDescriptorNameChars);

std::vector<std::string> DroppedPaths(HDROP drop) {
  std::vector<std::string> paths;
  const UINT count = DragQueryFileA(drop, 0xFFFFFFFFu, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::string path(DragQueryFileA(drop, i, nullptr, 0) + 1, '\0');
    path.resize(DragQueryFileA(drop, i, path.data(), static_cast<UINT>(path.size())));
    paths.push_back(std::move(path));
  }
  return paths;
}

namespace {

// What a drag carries that the form takes: a web address with its title, or files.
struct Dragged {
  std::string url;
  std::string title;
  std::vector<std::string> paths;
  POINT at{};
  bool Empty() const { return url.empty() && paths.empty(); }
};

struct LinkFormats {
  CLIPFORMAT wideUrl = Registered("UniformResourceLocatorW");
  CLIPFORMAT ansiUrl = Registered("UniformResourceLocator");
  CLIPFORMAT wideDescriptor = Registered("FileGroupDescriptorW");
  CLIPFORMAT ansiDescriptor = Registered("FileGroupDescriptor");

  static CLIPFORMAT Registered(const char* name) { return static_cast<CLIPFORMAT>(RegisterClipboardFormatA(name)); }
};

// The bytes of one format of the dragged data, when it has that format in global memory.
std::optional<std::string> BytesOf(IDataObject& data, CLIPFORMAT format) {
  FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  if (FAILED(data.GetData(&wanted, &medium))) return std::nullopt;
  std::optional<std::string> bytes;
  if (medium.tymed == TYMED_HGLOBAL) {
    if (const void* locked = GlobalLock(medium.hGlobal)) {
      bytes.emplace(static_cast<const char*>(locked), GlobalSize(medium.hGlobal));
      GlobalUnlock(medium.hGlobal);
    }
  }
  ReleaseStgMedium(&medium);
  return bytes;
}

std::string TextOf(IDataObject& data, CLIPFORMAT wide, CLIPFORMAT ansi,
                   std::string (*decode)(std::string_view, TextWidth)) {
  std::string text;
  if (const auto bytes = BytesOf(data, wide)) text = decode(*bytes, TextWidth::Wide);
  if (text.empty()) {
    if (const auto bytes = BytesOf(data, ansi)) text = decode(*bytes, TextWidth::Ansi);
  }
  return text;
}

std::vector<std::string> FilesOf(IDataObject& data) {
  FORMATETC wanted{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  if (FAILED(data.GetData(&wanted, &medium))) return {};
  std::vector<std::string> paths;
  if (medium.tymed == TYMED_HGLOBAL) paths = DroppedPaths(static_cast<HDROP>(medium.hGlobal));
  ReleaseStgMedium(&medium);
  return paths;
}

}  // namespace

// The object the system's drag and drop talks to. It reads what is dragged as the drag enters,
// so that the pointer shows at once whether the window takes it.
class DropTargetObject final : public ComObject<IDropTarget> {
public:
  DropTargetObject(Form& form, HWND window, UINT deliverMessage)
      : form_(&form), window_(window), deliverMessage_(deliverMessage) {}

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    if (effect == nullptr) return E_INVALIDARG;
    dragged_ = {};
    try {
      if (data != nullptr && form_ != nullptr) dragged_ = Read(*data);
    } catch (...) {
      dragged_ = {};
    }
    *effect = Chosen(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    if (effect == nullptr) return E_INVALIDARG;
    *effect = Chosen(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    dragged_ = {};
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL point, DWORD* effect) override {
    if (effect == nullptr) return E_INVALIDARG;
    *effect = Chosen(*effect);
    if (*effect != DROPEFFECT_NONE) {
      dragged_.at = POINT{point.x, point.y};
      ScreenToClient(window_, &dragged_.at);
      try {
        dropped_.push_back(std::move(dragged_));
        PostMessageA(window_, deliverMessage_, 0, 0);
      } catch (...) {
        *effect = DROPEFFECT_NONE;
      }
    }
    dragged_ = {};
    return S_OK;
  }

  // Hands the finished drops to the form.
  void Deliver() {
    std::vector<Dragged> drops = std::exchange(dropped_, {});
    for (Dragged& drop : drops) {
      if (form_ == nullptr) return;
      Form& form = *form_;
      const Point at{drop.at.x, drop.at.y};
      form.App().Dispatch(
          [&] {
            if (!drop.url.empty()) {
              form.UserDroppedLink(std::move(drop.url), std::move(drop.title), at);
            } else {
              form.UserDroppedFiles(std::move(drop.paths), at);
            }
          },
          form.ClassName());
    }
  }
  // The form is going: a reference the system still holds reaches nothing.
  void Detach() { form_ = nullptr; }

private:
  Dragged Read(IDataObject& data) const {
    Dragged dragged;
    if (form_->AcceptsLinks()) {
      dragged.url = TextOf(data, formats_.wideUrl, formats_.ansiUrl, &DroppedLinkAddress);
      if (!dragged.url.empty()) {
        dragged.title = TextOf(data, formats_.wideDescriptor, formats_.ansiDescriptor, &DroppedLinkTitle);
        return dragged;
      }
    }
    if (form_->AcceptsFiles()) dragged.paths = FilesOf(data);
    return dragged;
  }
  // A copy where the source allows it, else a link; nothing when the drag holds nothing we take,
  // or while the window is disabled under a modal window of the program, which a drop would
  // change behind the user's back (as it takes no clicks then either).
  DWORD Chosen(DWORD allowed) const {
    if (dragged_.Empty() || !IsWindowEnabled(window_)) return DROPEFFECT_NONE;
    if ((allowed & DROPEFFECT_COPY) != 0) return DROPEFFECT_COPY;
    if ((allowed & DROPEFFECT_LINK) != 0) return DROPEFFECT_LINK;
    return DROPEFFECT_NONE;
  }

  Form* form_;
  HWND window_;
  UINT deliverMessage_;
  LinkFormats formats_;
  Dragged dragged_;
  std::vector<Dragged> dropped_;
};

Win32DropTarget::Win32DropTarget(Form& form, HWND window)
    : form_(form),
      window_(window),
      deliverMessage_(RegisterWindowMessageA("QuilloraDeliverDrop")),
      object_(new DropTargetObject(form, window, deliverMessage_)) {
  Sync();
}

Win32DropTarget::~Win32DropTarget() {
  Revoke();
  object_->Detach();
  object_->Release();
}

void Win32DropTarget::Sync() {
  const bool wanted = IsWindow(window_) && (form_.AcceptsFiles() || form_.AcceptsLinks());
  if (wanted && !registered_) {
    // Fails when the thread has no drag and drop (OLE not started): files still come as messages.
    registered_ = SUCCEEDED(RegisterDragDrop(window_, object_));
  } else if (!wanted) {
    Revoke();
  }
}

void Win32DropTarget::Revoke() {
  if (!registered_) return;
  RevokeDragDrop(window_);
  registered_ = false;
}

bool Win32DropTarget::DeliverIfMine(UINT msg) {
  if (msg != deliverMessage_) return false;
  object_->Deliver();
  return true;
}

}  // namespace qlr::ui
