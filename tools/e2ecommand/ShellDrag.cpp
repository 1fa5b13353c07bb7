/*
 * Plays the source side of a system drag and drop without a real mouse button. The two public
 * functions pack a link or a list of paths into byte blocks, one per clipboard format, and pass
 * them to DragAndDrop. That places the cursor and runs DoDragDrop, during which the target fetches
 * bytes from DraggedData while ReleasingSource counts the rounds until the drop. The result is
 * printed as the effect's name and returned as the exit code.
 */
#include "ShellDrag.h"

#include <ole2.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/win32/Win32ComObject.h"

namespace {

// With -1 as input length the count includes the closing null, which the last resize takes off:
// "abc" gives 4, then 3 characters. A failed conversion gives an empty string.
std::wstring Widened(const char* text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
  wide.resize(wide.size() - 1);
  return wide;
}

// The caller owns the returned block; null means that the memory could not be had.
HGLOBAL GlobalCopy(const void* bytes, std::size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory == nullptr) return nullptr;
  std::memcpy(GlobalLock(memory), bytes, size);
  GlobalUnlock(memory);
  return memory;
}

// One format the dragged data offers, with its bytes.
struct Offered {
  CLIPFORMAT format;
  std::vector<char> bytes;
};

// Copies the object's memory as it is, so it suits plain structures without pointers or owned
// memory.
template <class T>
std::vector<char> BytesOf(const T& value) {
  const char* first = reinterpret_cast<const char*>(&value);
  return std::vector<char>(first, first + sizeof value);
}

// The closing null is part of the bytes, since the receiver finds the end of the text by it: "abc"
// takes 4 bytes, or 8 in Windows wide characters.
template <class Char>
std::vector<char> TextBytes(const std::basic_string<Char>& text) {
  const char* first = reinterpret_cast<const char*>(text.c_str());
  return std::vector<char>(first, first + (text.size() + 1) * sizeof(Char));
}

// What is dragged: every format in global memory, given out as a fresh copy on each request.
class DraggedData final : public qlr::ui::ComObject<IDataObject> {
public:
  explicit DraggedData(std::vector<Offered> offered) : offered_(std::move(offered)) {}


  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* wanted, STGMEDIUM* medium) override {
    const Offered* offered = Find(wanted);
    if (offered == nullptr) return DV_E_FORMATETC;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = GlobalCopy(offered->bytes.data(), offered->bytes.size());
    // Null here hands the block to the receiver, who frees it. That is why GetData must give a
    // copy and never the stored bytes.
    medium->pUnkForRelease = nullptr;
    return medium->hGlobal != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* wanted) override {
    return Find(wanted) != nullptr ? S_OK : DV_E_FORMATETC;
  }
  // No format depends on a target device, so the answer is that the canonical form is the same,
  // with ptd cleared as COM asks.
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    if (out != nullptr) out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
    if (direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> formats;
    for (const Offered& offered : offered_) {
      formats.push_back(FORMATETC{offered.format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
    }
    return SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), out);
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
  // tymed is a set of bits, so a target that accepts global memory among other media still
  // matches. The pointer leads into offered_, which stays unchanged after construction.
  const Offered* Find(const FORMATETC* wanted) const {
    if (wanted == nullptr || (wanted->tymed & TYMED_HGLOBAL) == 0) return nullptr;
    for (const Offered& offered : offered_) {
      if (offered.format == wanted->cfFormat) return &offered;
    }
    return nullptr;
  }

  std::vector<Offered> offered_;
};

// Holds the "button" down for a few rounds, so the target sees the drag enter and pass over it,
// then lets go.
class ReleasingSource final : public qlr::ui::ComObject<IDropSource> {
public:
  // The key state is ignored because no button is really down. Calls 1 to 5 continue the drag and
  // the sixth drops; Escape cancels at once.
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD) override {
    if (escape) return DRAGDROP_S_CANCEL;
    return ++rounds_ < kRounds ? S_OK : DRAGDROP_S_DROP;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

private:
  static constexpr int kRounds = 6;
  int rounds_ = 0;
};

// Windows gives the same number for the same name to every process of the session, so source and
// target agree on the format.
CLIPFORMAT Format(const char* name) { return static_cast<CLIPFORMAT>(RegisterClipboardFormatA(name)); }

// The effect is a set of bits, and the first match in this order names it.
const char* EffectName(DWORD effect) {
  if (effect & DROPEFFECT_COPY) return "copy";
  if (effect & DROPEFFECT_LINK) return "link";
  if (effect & DROPEFFECT_MOVE) return "move";
  return "none";
}

int DragAndDrop(LONG x, LONG y, std::vector<Offered> offered) {
  if (FAILED(OleInitialize(nullptr))) return 6;
  // OLE looks for the target under the cursor, so the cursor must be in place before the drag
  // starts.
  SetCursorPos(x, y);
  auto* data = new DraggedData(std::move(offered));
  auto* source = new ReleasingSource;
  DWORD effect = DROPEFFECT_NONE;
  const HRESULT result = DoDragDrop(data, source, DROPEFFECT_COPY | DROPEFFECT_LINK, &effect);
  // Released, not deleted, because the target may still hold a reference. Both go before
  // OleUninitialize closes the library they served.
  data->Release();
  source->Release();
  OleUninitialize();
  std::printf("%s\n", result == DRAGDROP_S_DROP ? EffectName(effect) : "none");
  std::fflush(stdout);
  if (result != DRAGDROP_S_DROP && result != DRAGDROP_S_CANCEL) return 6;
  // A drop on a target that chose no effect counts as not taken and gives 7, as a cancelled drag
  // does.
  return result == DRAGDROP_S_DROP && effect != DROPEFFECT_NONE ? 0 : 7;
}

}  // namespace

// The group structures have room for one file descriptor in themselves, so with cItems at 1 their
// plain bytes are the complete format. They start zeroed and at most MAX_PATH - 1 characters are
// copied, so a long title is cut but still ends in a null.
int DragLink(LONG x, LONG y, const char* url, const char* title) {
  const std::string shortcut = std::string(title) + ".url";
  FILEGROUPDESCRIPTORW wideGroup{};
  wideGroup.cItems = 1;
  wideGroup.fgd[0].dwFlags = FD_LINKUI;
  const std::wstring wideName = Widened(shortcut.c_str());
  wcsncpy(wideGroup.fgd[0].cFileName, wideName.c_str(), MAX_PATH - 1);
  FILEGROUPDESCRIPTORA ansiGroup{};
  ansiGroup.cItems = 1;
  ansiGroup.fgd[0].dwFlags = FD_LINKUI;
  std::strncpy(ansiGroup.fgd[0].cFileName, shortcut.c_str(), MAX_PATH - 1);
  return DragAndDrop(x, y,
                     {{Format("UniformResourceLocatorW"), TextBytes(Widened(url))},
                      {Format("UniformResourceLocator"), TextBytes(std::string(url))},
                      {Format("FileGroupDescriptorW"), BytesOf(wideGroup)},
                      {Format("FileGroupDescriptor"), BytesOf(ansiGroup)}});
}

// The block is the header, then each path with its null, then one more null that ends the list: a
// and bc become a, null, b, c, null, null. pFiles is the offset of the first path, and fWide is
// FALSE because the paths are single-byte text.
int DragFiles(LONG x, LONG y, int count, char** paths) {
  DROPFILES header{};
  header.pFiles = sizeof header;
  header.fWide = FALSE;
  std::vector<char> list = BytesOf(header);
  for (int i = 0; i < count; ++i) list.insert(list.end(), paths[i], paths[i] + std::strlen(paths[i]) + 1);
  list.push_back('\0');
  return DragAndDrop(x, y, {{CF_HDROP, std::move(list)}});
}
