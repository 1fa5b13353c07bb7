/*
 * Keeps files and folders in one map keyed by upper-cased full path and answers the file calls
 * from it. Calls that take a path first send it through Resolve, which gives a normalised drive
 * path or records an error; the set-up calls for tests normalise the path themselves and skip the
 * drive checks. An open handle holds a key and a position, not a pointer, so reads and writes look
 * the entry up again each time. Checks come before changes, so a refused call leaves the files as
 * they were.
 */
#include "platform/fake/FakeFileSystem.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/AsciiCase.h"
#include "base/WindowsPath.h"

namespace qlr {
namespace {

char DriveLetter(const std::string& normalisedPath) {
  return static_cast<char>(AsciiUpperCase(normalisedPath.substr(0, 1))[0]);
}

bool Wants(FileAccess access, FileAccess bit) {
  return (static_cast<unsigned>(access) & static_cast<unsigned>(bit)) != 0;
}

}  // namespace

FakeFileSystem::FakeFileSystem() { AddDrive('C'); }

std::string FakeFileSystem::KeyOf(std::string_view normalisedPath) { return AsciiUpperCase(normalisedPath); }

// Returns false so a caller can record the error and leave in one statement; where a handle is
// due, the comma expression yields 0 instead. CreateFileA is the one call that resets the code to
// 0, so elsewhere it has meaning after a failure.
bool FakeFileSystem::Fail(std::uint32_t error) {
  lastError_ = error;
  return false;
}

std::optional<std::string> FakeFileSystem::Resolve(std::string_view path) {
  if (path.empty()) {
    Fail(fileerror::PathNotFound);
    return std::nullopt;
  }
  std::string drive = ExtractFileDrive(path);
  std::string full;
  if (drive.empty()) {
    full = NormalizeWindowsPath("C:\\" + std::string(path));  // the current folder is the root of C:
  } else if (drive.size() == 2) {
    // Both "C:" and "C:name" must end up with a backslash at index 2, giving "C:\" and "C:\name".
    // Callers rely on this when they take a length of 3 or less to mean the drive root.
    full = NormalizeWindowsPath(path);
    if (full.size() == 2) full += '\\';
    if (full[2] != '\\') full.insert(2, "\\");
  } else {
    Fail(fileerror::PathNotFound);  // network shares are not simulated
    return std::nullopt;
  }
  Drive* d = DriveOf(full);
  if (!d) {
    Fail(fileerror::PathNotFound);
    return std::nullopt;
  }
  if (!d->ready) {
    Fail(fileerror::NotReady);
    return std::nullopt;
  }
  return full;
}

FakeFileSystem::Drive* FakeFileSystem::DriveOf(const std::string& normalisedPath) {
  auto it = drives_.find(DriveLetter(normalisedPath));
  return it == drives_.end() ? nullptr : &it->second;
}

FakeFileSystem::Entry* FakeFileSystem::Find(const std::string& key) {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

const FakeFileSystem::Entry* FakeFileSystem::Find(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

// Records PathNotFound itself on failure, so callers can simply return. A file in the parent's
// place counts as a missing folder.
bool FakeFileSystem::ParentReady(const std::string& normalisedPath) {
  const std::string parent = ExcludeTrailingBackslash(ExtractFilePath(normalisedPath));
  if (parent.size() <= 2) return true;  // the drive root
  const Entry* entry = Find(KeyOf(parent));
  if (!entry || !entry->folder) return Fail(fileerror::PathNotFound);
  return true;
}

// Compares the direct parent alone, so denying "C:\A" still allows changes in "C:\A\B". Writing to
// a file that already exists there is not stopped either, since CreateFileA asks this for new
// files.
bool FakeFileSystem::ChangesAllowedIn(const std::string& normalisedPath) const {
  const std::string parent = ExcludeTrailingBackslash(ExtractFilePath(normalisedPath));
  return std::none_of(deniedFolders_.begin(), deniedFolders_.end(),
                      [&](const std::string& denied) { return SamePath(denied, parent); });
}

// Access modes are not compared: one open handle of any kind makes the file busy for a second
// open, a delete, a copy or a move.
bool FakeFileSystem::IsOpen(const std::string& key) const {
  return std::any_of(handles_.begin(), handles_.end(), [&](const auto& h) { return h.second.key == key; });
}

// The letter must be upper case, as it is compared with the first character of a key. Kept spare
// space is not counted.
std::uint64_t FakeFileSystem::BytesOnDrive(char letter) const {
  std::uint64_t total = 0;
  for (const auto& [key, entry] : entries_) {
    if (!entry.folder && key[0] == letter) total += entry.data->size();
  }
  return total;
}

void FakeFileSystem::KeepSpace(std::shared_ptr<std::string> data) {
  constexpr std::size_t kMostKept = 4;
  // The count is 1 when the caller moved its pointer in. If something else still shares the
  // string, clearing it would wipe contents in use, so it is left alone.
  if (!data || data.use_count() != 1 || data->capacity() == 0) return;
  data->clear();
  spareSpace_.push_back(std::move(data));
  if (spareSpace_.size() <= kMostKept) return;
  // A fifth buffer pushes out the smallest, which may be the one just added; large buffers are the
  // ones worth reusing.
  const auto smallest = std::min_element(spareSpace_.begin(), spareSpace_.end(),
                                         [](const auto& a, const auto& b) { return a->capacity() < b->capacity(); });
  spareSpace_.erase(smallest);
}

void FakeFileSystem::MakeRoom(std::shared_ptr<std::string>& contents, std::size_t size) {
  const std::size_t needed = contents->size() + size;
  // Does nothing when the string can already grow in place. For 10 bytes held and 100 to add, a
  // spare buffer needs a capacity of at least 110, and if the largest falls short none will do.
  if (needed <= contents->capacity() || spareSpace_.empty()) return;
  const auto largest = std::max_element(spareSpace_.begin(), spareSpace_.end(),
                                        [](const auto& a, const auto& b) { return a->capacity() < b->capacity(); });
  if ((*largest)->capacity() < needed) return;
  std::shared_ptr<std::string> room = std::move(*largest);
  spareSpace_.erase(largest);
  // The old contents must be copied over before the swap, because the spare buffer arrives empty.
  room->assign(*contents);
  contents = std::move(room);
}

FileHandle FakeFileSystem::CreateFileA(std::string_view path, FileAccess access, FileCreation creation) {
  const auto full = Resolve(path);
  if (!full || full->size() <= 3) {
    if (full) Fail(fileerror::AccessDenied);
    return 0;
  }
  const std::string key = KeyOf(*full);
  Entry* entry = Find(key);
  // Opening a folder is refused here, so a handle refers to a file when it is given out.
  if (entry && entry->folder) return Fail(fileerror::AccessDenied), 0;
  if (entry && IsOpen(key)) return Fail(fileerror::SharingViolation), 0;
  const bool writes = Wants(access, FileAccess::Write);
  const bool truncates = creation == FileCreation::CreateAlways || creation == FileCreation::TruncateExisting;
  if (entry) {
    if (creation == FileCreation::CreateNew) return Fail(fileerror::FileExists), 0;
    if ((writes || truncates) && (entry->attributes & fileattr::ReadOnly)) return Fail(fileerror::AccessDenied), 0;
    if (truncates) {
      // A fresh empty string takes the old one's place at once, so the entry's data pointer is not
      // left null, and the old string reaches KeepSpace with a single owner.
      KeepSpace(std::exchange(entry->data, std::make_shared<std::string>()));
      entry->lastWrite = now_;
    }
  } else {
    if (creation == FileCreation::OpenExisting || creation == FileCreation::TruncateExisting) {
      // Tells a missing file from a missing folder: the parent is checked just to pick the error
      // code.
      return Fail(ParentReady(*full) ? fileerror::FileNotFound : fileerror::PathNotFound), 0;
    }
    if (!ParentReady(*full)) return 0;
    if (!ChangesAllowedIn(*full)) return Fail(fileerror::AccessDenied), 0;
    Entry created;
    created.path = *full;
    created.lastWrite = now_;
    entries_[key] = created;
  }
  // Handles count up from 1 and are not reused, which leaves 0 free to mean failure.
  const FileHandle handle = nextHandle_++;
  handles_[handle] = OpenFile{key, access, 0};
  lastError_ = 0;
  return handle;
}

bool FakeFileSystem::ReadFile(FileHandle file, void* buffer, std::uint32_t size, std::uint32_t& read) {
  read = 0;
  auto it = handles_.find(file);
  if (it == handles_.end()) return Fail(fileerror::InvalidHandle);
  if (!Wants(it->second.access, FileAccess::Read)) return Fail(fileerror::AccessDenied);
  // Counted after the handle and access checks, so calls refused by those do not use up a number.
  // The position stays put, so a retry reads the same bytes. The initial 0 in failReadAt_ matches
  // no count, as the first read is number 1.
  if (++readCount_ == failReadAt_) return Fail(fileerror::NotReady);
  const std::string& data = *entries_.at(it->second.key).data;
  if (it->second.position < data.size()) {
    // In a 10-byte file at position 8, a request for 4 bytes reads 2 and moves to 10. The next
    // read then succeeds with 0 bytes, which is how the end of the file shows.
    read = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, data.size() - it->second.position));
    std::memcpy(buffer, data.data() + it->second.position, read);
    it->second.position += read;
  }
  return true;
}

bool FakeFileSystem::WriteFile(FileHandle file, const void* data, std::uint32_t size) {
  auto it = handles_.find(file);
  if (it == handles_.end()) return Fail(fileerror::InvalidHandle);
  if (!Wants(it->second.access, FileAccess::Write)) return Fail(fileerror::AccessDenied);
  if (++writeCount_ == failWriteAt_) return Fail(fileerror::WriteFault);
  Entry& entry = entries_.at(it->second.key);
  const std::uint64_t end = it->second.position + size;
  const Drive& drive = drives_.at(it->second.key[0]);
  // Overwritten bytes cost no space: writing 5 bytes at position 8 of a 10-byte file ends at 13
  // and grows it by 3. The whole write is refused if that growth does not fit; no part of it is
  // stored.
  const std::uint64_t growth = end > entry.data->size() ? end - entry.data->size() : 0;
  if (drive.capacity && BytesOnDrive(it->second.key[0]) + growth > *drive.capacity) return Fail(fileerror::DiskFull);
  if (it->second.position == entry.data->size()) {
    MakeRoom(entry.data, size);
    entry.data->append(static_cast<const char*>(data), size);
  } else {
    std::string& contents = *entry.data;
    // The position may lie past the end after a seek; resize fills the gap with zero bytes.
    if (end > contents.size()) contents.resize(end);
    if (size) std::memcpy(contents.data() + it->second.position, data, size);
  }
  it->second.position = end;
  entry.lastWrite = now_;
  // Comes last, so the callback sees the new contents, position and time together.
  Changed();
  return true;
}

// A position past the end is accepted and the file does not grow until something is written there
// or SetEndOfFile is called. From the end of a 10-byte file, a distance of -4 gives 6; a result
// below 0 is refused and the position kept.
bool FakeFileSystem::SetFilePointer(FileHandle file, std::int64_t distance, FileOrigin origin) {
  auto it = handles_.find(file);
  if (it == handles_.end()) return Fail(fileerror::InvalidHandle);
  std::int64_t base = 0;
  if (origin == FileOrigin::Current) base = static_cast<std::int64_t>(it->second.position);
  if (origin == FileOrigin::End) base = static_cast<std::int64_t>(entries_.at(it->second.key).data->size());
  if (base + distance < 0) return Fail(fileerror::AccessDenied);
  it->second.position = static_cast<std::uint64_t>(base + distance);
  return true;
}

bool FakeFileSystem::SetEndOfFile(FileHandle file) {
  auto it = handles_.find(file);
  if (it == handles_.end()) return Fail(fileerror::InvalidHandle);
  if (!Wants(it->second.access, FileAccess::Write)) return Fail(fileerror::AccessDenied);
  // Cuts the file at the position, or extends it with zero bytes when the position is past the
  // end.
  entries_.at(it->second.key).data->resize(it->second.position);
  Changed();
  return true;
}

// Writes reach the entry immediately, so there is nothing to flush and the handle check is all
// that remains.
bool FakeFileSystem::FlushFileBuffers(FileHandle file) {
  return handles_.count(file) ? true : Fail(fileerror::InvalidHandle);
}

std::uint64_t FakeFileSystem::GetFileSize(FileHandle file) {
  auto it = handles_.find(file);
  if (it == handles_.end()) return 0;
  const auto reported = reportedSizes_.find(it->second.key);
  // A size set by ReportSize wins over the real length; reading still stops at the bytes actually
  // held.
  return reported != reportedSizes_.end() ? reported->second : entries_.at(it->second.key).data->size();
}

bool FakeFileSystem::CloseHandle(FileHandle file) { return handles_.erase(file) ? true : Fail(fileerror::InvalidHandle); }

std::uint32_t FakeFileSystem::GetFileAttributesA(std::string_view path) {
  const auto full = Resolve(path);
  if (!full) return fileattr::Invalid;
  // The drive root is answered without looking for an entry.
  if (full->size() <= 3) return fileattr::Directory;
  const Entry* entry = Find(KeyOf(*full));
  if (!entry) {
    Fail(fileerror::FileNotFound);
    return fileattr::Invalid;
  }
  return entry->folder ? (entry->attributes | fileattr::Directory) : entry->attributes;
}

bool FakeFileSystem::SetFileAttributesA(std::string_view path, std::uint32_t attributes) {
  const auto full = Resolve(path);
  if (!full) return false;
  Entry* entry = Find(KeyOf(*full));
  if (!entry) return Fail(fileerror::FileNotFound);
  entry->attributes = attributes & ~fileattr::Directory;
  // Keeps a file's attributes from being 0: clearing them all stores Normal. For a folder the same
  // request stores 0, and the Directory bit is added when attributes are read.
  if (entry->attributes == 0 || attributes == fileattr::Normal) entry->attributes = entry->folder ? 0 : fileattr::Normal;
  return true;
}

bool FakeFileSystem::GetFileTime(std::string_view path, FileTime& lastWriteTime) {
  const auto full = Resolve(path);
  if (!full) return false;
  const Entry* entry = Find(KeyOf(*full));
  if (!entry) return Fail(fileerror::FileNotFound);
  lastWriteTime = entry->lastWrite;
  return true;
}

bool FakeFileSystem::SetFileTime(std::string_view path, FileTime lastWriteTime) {
  const auto full = Resolve(path);
  if (!full) return false;
  Entry* entry = Find(KeyOf(*full));
  if (!entry) return Fail(fileerror::FileNotFound);
  if (entry->attributes & fileattr::ReadOnly) return Fail(fileerror::AccessDenied);
  entry->lastWrite = lastWriteTime;
  return true;
}

bool FakeFileSystem::CreateDirectoryA(std::string_view path) {
  const auto full = Resolve(path);
  if (!full) return false;
  // A file of the same name also counts as already existing. Unlike MakeFolder, this makes one
  // level and needs the parent to be there.
  if (full->size() <= 3 || Find(KeyOf(*full))) return Fail(fileerror::AlreadyExists);
  if (!ParentReady(*full)) return false;
  if (!ChangesAllowedIn(*full)) return Fail(fileerror::AccessDenied);
  Entry folder;
  folder.path = *full;
  folder.folder = true;
  folder.attributes = 0;
  folder.lastWrite = now_;
  entries_[KeyOf(*full)] = folder;
  return true;
}

bool FakeFileSystem::RemoveDirectoryA(std::string_view path) {
  const auto full = Resolve(path);
  if (!full) return false;
  const std::string key = KeyOf(*full);
  const Entry* entry = Find(key);
  if (!entry || !entry->folder) return Fail(entry ? fileerror::AccessDenied : fileerror::FileNotFound);
  if (!ChangesAllowedIn(*full)) return Fail(fileerror::AccessDenied);
  // The trailing backslash keeps "C:\AB" from being taken for something inside "C:\A".
  const std::string prefix = key + "\\";
  for (const auto& [other, unused] : entries_) {
    if (other.rfind(prefix, 0) == 0) return Fail(145);  // the folder is not empty
  }
  entries_.erase(key);
  return true;
}

void FakeFileSystem::Changed() {
  if (afterChange) afterChange();
}

bool FakeFileSystem::DeleteFileA(std::string_view path) {
  const auto full = Resolve(path);
  if (!full) return false;
  const std::string key = KeyOf(*full);
  const Entry* entry = Find(key);
  if (!entry) return Fail(ParentReady(*full) ? fileerror::FileNotFound : fileerror::PathNotFound);
  if (entry->folder || (entry->attributes & fileattr::ReadOnly) || !ChangesAllowedIn(*full)) {
    return Fail(fileerror::AccessDenied);
  }
  if (IsOpen(key)) return Fail(fileerror::SharingViolation);
  // Leaves the entry with a null data pointer, so it must be erased before anything reads it.
  KeepSpace(std::move(Find(key)->data));
  entries_.erase(key);
  Changed();
  return true;
}

bool FakeFileSystem::CopyFileA(std::string_view existing, std::string_view target, bool failIfExists) {
  const auto from = Resolve(existing);
  if (!from) return false;
  const Entry* source = Find(KeyOf(*from));
  if (!source || source->folder) return Fail(source ? fileerror::AccessDenied : fileerror::FileNotFound);
  if (IsOpen(KeyOf(*from))) return Fail(fileerror::SharingViolation);  // it cannot be opened to be read
  const auto to = Resolve(target);
  if (!to) return false;
  const std::string toKey = KeyOf(*to);
  if (toKey == KeyOf(*from)) return Fail(fileerror::SharingViolation);
  Entry* old = Find(toKey);
  if (old) {
    if (failIfExists) return Fail(fileerror::FileExists);
    if (old->folder || (old->attributes & fileattr::ReadOnly)) return Fail(fileerror::AccessDenied);
    if (IsOpen(toKey)) return Fail(fileerror::SharingViolation);
  } else {
    if (!ParentReady(*to)) return false;
    if (!ChangesAllowedIn(*to)) return Fail(fileerror::AccessDenied);
  }
  const Drive& drive = drives_.at(toKey[0]);
  // The replaced file's bytes are taken off first. With a capacity of 100, 90 in use, an old file
  // of 30 and a source of 40, the sum is exactly 100 and the copy fits.
  const std::uint64_t freed = old ? old->data->size() : 0;
  if (drive.capacity && BytesOnDrive(toKey[0]) - freed + source->data->size() > *drive.capacity) {
    return Fail(fileerror::DiskFull);
  }
  if (old) KeepSpace(std::move(old->data));
  Entry copy = *source;
  copy.path = old ? old->path : *to;
  // Copying an Entry shares its data pointer, so without a new string a write to one file would
  // change the other.
  copy.data = std::make_shared<std::string>(*source->data);
  entries_[toKey] = copy;
  return true;
}

bool FakeFileSystem::MoveFileExA(std::string_view existing, std::string_view target, unsigned flags) {
  const auto from = Resolve(existing);
  if (!from) return false;
  const auto to = Resolve(target);
  if (!to) return false;
  // Counts each move whose two paths resolve, including those that a later check refuses.
  if (++renameCount_ == failRenameAt_) return Fail(fileerror::AccessDenied);
  const std::string fromKey = KeyOf(*from), toKey = KeyOf(*to);
  Entry* source = Find(fromKey);
  if (!source) return Fail(fileerror::FileNotFound);
  if (IsOpen(fromKey) || IsOpen(toKey)) return Fail(fileerror::SharingViolation);
  if (!ChangesAllowedIn(*from) || !ChangesAllowedIn(*to)) return Fail(fileerror::AccessDenied);
  if (fromKey[0] != toKey[0]) return Fail(17);  // not the same device
  if (!ParentReady(*to)) return false;
  Entry* old = Find(toKey);
  // Both pointers are the same when a rename changes just the case of the name; that needs no
  // ReplaceExisting flag and takes the new spelling.
  if (old && old != source) {
    if (!(flags & movefile::ReplaceExisting)) return Fail(fileerror::AlreadyExists);
    if (old->folder || (old->attributes & fileattr::ReadOnly)) return Fail(fileerror::AccessDenied);
  }
  Entry moved = *source;
  moved.path = *to;
  if (source->folder) {
    // Carry the folder's contents along.
    const std::string prefix = fromKey + "\\";
    // Children are taken out of the map during the walk and put back afterwards, so no new keys
    // appear while it is being walked.
    std::vector<std::pair<std::string, Entry>> inside;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->first.rfind(prefix, 0) == 0) {
        Entry child = it->second;
        // Swaps the front of the path: moving "C:\Old" to "C:\New" cuts 6 characters from
        // "C:\Old\a.txt" and gives "C:\New\a.txt".
        child.path = *to + child.path.substr(from->size());
        inside.emplace_back(toKey + it->first.substr(fromKey.size()), child);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& [key, child] : inside) entries_[key] = child;
  }
  if (old && old != source) KeepSpace(std::move(old->data));
  // Must come before the insertion: when just the case changes both keys are equal, and erasing
  // second would remove the moved entry.
  entries_.erase(fromKey);
  entries_[toKey] = moved;
  Changed();
  return true;
}

std::vector<FindData> FakeFileSystem::FindFiles(std::string_view pattern) {
  std::vector<FindData> found;
  const auto full = Resolve(pattern);
  if (!full) return found;
  const std::string folder = ExcludeTrailingBackslash(ExtractFilePath(*full));
  const std::string mask = ExtractFileName(*full);
  const std::string prefix = KeyOf(folder) + (folder.size() <= 2 ? "\\" : "\\");
  for (const auto& [key, entry] : entries_) {
    // Lists direct children: for "C:\DOCS\*.TXT" the key "C:\DOCS\A.TXT" passes, while
    // "C:\DOCS\SUB\B.TXT" has a further backslash and is skipped.
    if (key.rfind(prefix, 0) != 0 || key.find('\\', prefix.size()) != std::string::npos) continue;
    const std::string name = ExtractFileName(entry.path);
    if (!MatchesFileMask(name, mask)) continue;
    const auto reported = reportedSizes_.find(key);
    found.push_back({name, entry.folder ? (entry.attributes | fileattr::Directory) : entry.attributes,
                     reported != reportedSizes_.end() ? reported->second : entry.data->size(), entry.lastWrite});
  }
  if (found.empty()) Fail(fileerror::FileNotFound);
  return found;
}

// Adding a drive that exists resets it to ready with no capacity limit. The two setters below
// create the drive if it is missing.
void FakeFileSystem::AddDrive(char letter) { drives_[static_cast<char>(AsciiUpperCase(std::string(1, letter))[0])] = Drive{}; }

void FakeFileSystem::SetDriveReady(char letter, bool ready) {
  drives_[static_cast<char>(AsciiUpperCase(std::string(1, letter))[0])].ready = ready;
}

void FakeFileSystem::SetDriveCapacity(char letter, std::uint64_t bytes) {
  drives_[static_cast<char>(AsciiUpperCase(std::string(1, letter))[0])].capacity = bytes;
}

void FakeFileSystem::MakeFolder(std::string_view path) {
  const std::string full = NormalizeWindowsPath(path);
  // Starts past "C:\" and stops at each backslash and at the end, so "C:\A\B" makes "C:\A" and
  // then "C:\A\B". Entries already there are left alone.
  for (std::size_t at = 3; at <= full.size(); ++at) {
    if (at == full.size() || full[at] == '\\') {
      const std::string part = full.substr(0, at);
      if (!Find(KeyOf(part))) {
        Entry folder;
        folder.path = part;
        folder.folder = true;
        folder.attributes = 0;
        folder.lastWrite = now_;
        entries_[KeyOf(part)] = folder;
      }
    }
  }
}

// Ignores capacity, denied folders and open handles, and does not call afterChange. A replaced
// file keeps its first spelling and its attributes.
void FakeFileSystem::PutFile(std::string_view path, std::string_view contents) {
  const std::string full = NormalizeWindowsPath(path);
  MakeFolder(ExcludeTrailingBackslash(ExtractFilePath(full)));
  Entry& entry = entries_[KeyOf(full)];
  if (entry.path.empty()) entry.path = full;
  entry.folder = false;
  entry.data = std::make_shared<std::string>(contents);
  entry.lastWrite = now_;
}

// An empty file gives an empty string, while a folder or a missing file gives no value.
std::optional<std::string> FakeFileSystem::FileContents(std::string_view path) const {
  const Entry* entry = Find(KeyOf(NormalizeWindowsPath(path)));
  if (!entry || entry->folder) return std::nullopt;
  return *entry->data;
}

bool FakeFileSystem::Exists(std::string_view path) const { return Find(KeyOf(NormalizeWindowsPath(path))) != nullptr; }

void FakeFileSystem::ReportSize(std::string_view path, std::uint64_t bytes) {
  reportedSizes_[KeyOf(NormalizeWindowsPath(path))] = bytes;
}

void FakeFileSystem::DenyChangesIn(std::string_view folder) { deniedFolders_.push_back(NormalizeWindowsPath(folder)); }

std::vector<std::string> FakeFileSystem::AllPaths() const {
  std::vector<std::string> paths;
  for (const auto& [key, entry] : entries_) paths.push_back(entry.path);
  return paths;
}

}  // namespace qlr
