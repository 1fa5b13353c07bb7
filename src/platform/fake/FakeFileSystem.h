#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace qlr {

// An in-memory file system with Windows path semantics: drives, backslashes, names compared
// without regard to case (the first spelling is kept), attributes, times and open-file sharing
// rules. Tests inject faults: fail the Nth write from now, fail the Nth rename, a full disk,
// folders that refuse changes and drives that are not ready.
class FakeFileSystem : public FileSystem {
public:
  FakeFileSystem();

  FileHandle CreateFileA(std::string_view path, FileAccess access, FileCreation creation) override;
  bool ReadFile(FileHandle file, void* buffer, std::uint32_t size, std::uint32_t& read) override;
  bool WriteFile(FileHandle file, const void* data, std::uint32_t size) override;
  bool SetFilePointer(FileHandle file, std::int64_t distance, FileOrigin origin) override;
  bool SetEndOfFile(FileHandle file) override;
  bool FlushFileBuffers(FileHandle file) override;
  std::uint64_t GetFileSize(FileHandle file) override;
  bool CloseHandle(FileHandle file) override;
  std::uint32_t GetFileAttributesA(std::string_view path) override;
  bool SetFileAttributesA(std::string_view path, std::uint32_t attributes) override;
  bool GetFileTime(std::string_view path, FileTime& lastWriteTime) override;
  bool SetFileTime(std::string_view path, FileTime lastWriteTime) override;
  bool CreateDirectoryA(std::string_view path) override;
  bool RemoveDirectoryA(std::string_view path) override;
  bool DeleteFileA(std::string_view path) override;
  bool CopyFileA(std::string_view existing, std::string_view target, bool failIfExists) override;
  bool MoveFileExA(std::string_view existing, std::string_view target, unsigned flags) override;
  std::vector<FindData> FindFiles(std::string_view pattern) override;
  std::uint32_t GetLastError() override { return lastError_; }

  // Set-up and inspection for tests.
  void AddDrive(char letter);
  void SetDriveReady(char letter, bool ready);
  // Total bytes that the files of a drive may hold; writes beyond it fail with "disk full".
  void SetDriveCapacity(char letter, std::uint64_t bytes);
  // Creates the folder and its parents.
  void MakeFolder(std::string_view path);
  // Creates or replaces a file (and its folders) with the given contents.
  void PutFile(std::string_view path, std::string_view contents);
  std::optional<std::string> FileContents(std::string_view path) const;
  bool Exists(std::string_view path) const;
  // The file's size as GetFileSize and FindFiles report it, whatever it holds: a file larger
  // than memory could keep.
  void ReportSize(std::string_view path, std::uint64_t bytes);
  // Creating, deleting or renaming anything directly inside this folder fails with access denied.
  void DenyChangesIn(std::string_view folder);
  // Called after every write, truncation, deletion and rename, so a test can look at the files
  // as another program would between any two steps.
  std::function<void()> afterChange;
  // The Nth WriteFile from now (1 = the next one) fails, writing nothing.
  void FailWriteNumber(int n) { failWriteAt_ = writeCount_ + n; }
  // The Nth MoveFileExA from now fails.
  void FailRenameNumber(int n) { failRenameAt_ = renameCount_ + n; }
  // The Nth ReadFile from now fails, reading nothing: a file that goes away under its reader.
  void FailReadNumber(int n) { failReadAt_ = readCount_ + n; }
  int WriteCount() const { return writeCount_; }
  int RenameCount() const { return renameCount_; }
  int OpenHandleCount() const { return static_cast<int>(handles_.size()); }
  // Time stamped on every change.
  void SetCurrentTime(FileTime now) { now_ = now; }
  // Every path that exists, folders included, as first spelled.
  std::vector<std::string> AllPaths() const;

private:
  struct Entry {
    std::string path;  // as first spelled, normalised
    bool folder = false;
    std::uint32_t attributes = fileattr::Archive;
    std::shared_ptr<std::string> data = std::make_shared<std::string>();
    FileTime lastWrite = 0;
  };
  struct OpenFile {
    std::string key;
    FileAccess access;
    std::uint64_t position = 0;
  };
  struct Drive {
    bool ready = true;
    std::optional<std::uint64_t> capacity;
  };

  static std::string KeyOf(std::string_view normalisedPath);
  std::optional<std::string> Resolve(std::string_view path);  // normalised absolute path or failure
  bool Fail(std::uint32_t error);
  void Changed();
  Entry* Find(const std::string& key);
  const Entry* Find(const std::string& key) const;
  bool ParentReady(const std::string& normalisedPath);  // parent folder exists and drive ready
  bool ChangesAllowedIn(const std::string& normalisedPath) const;
  bool IsOpen(const std::string& key) const;
  std::uint64_t BytesOnDrive(char letter) const;
  Drive* DriveOf(const std::string& normalisedPath);
  // The space of a file's old contents is kept for the next file that grows, as a disk reuses
  // free blocks: memory the process has not touched yet costs far more than memory it reuses, so
  // without this a large file would cost more a byte than a small one.
  void KeepSpace(std::shared_ptr<std::string> data);
  // Room for size more bytes after contents, taken from kept space where there is enough.
  void MakeRoom(std::shared_ptr<std::string>& contents, std::size_t size);

  std::map<std::string, Entry> entries_;
  std::map<char, Drive> drives_;
  std::map<FileHandle, OpenFile> handles_;
  std::vector<std::string> deniedFolders_;
  std::map<std::string, std::uint64_t> reportedSizes_;
  std::vector<std::shared_ptr<std::string>> spareSpace_;
  FileHandle nextHandle_ = 1;
  std::uint32_t lastError_ = 0;
  int writeCount_ = 0;
  int failWriteAt_ = 0;
  int renameCount_ = 0;
  int failRenameAt_ = 0;
  int readCount_ = 0;
  int failReadAt_ = 0;
  FileTime now_ = 133'000'000'000'000'000ull;
};

}  // namespace qlr
