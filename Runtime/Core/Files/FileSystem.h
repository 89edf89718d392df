// Whole-file helpers and file-system operations over POSIX, and the
// process-wide current directory against which relative paths resolve (the
// player's data folder, set at start-up). Every function taking a path makes
// it absolute first, except DeleteRecursive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

// Current directory: set by the player start-up, emptied at shutdown.
void SetCurrentDirectoryPath(const std::string& path);
void ClearCurrentDirectoryPath();
std::string GetCurrentDirectoryPath();

// A non-empty path starting with "/" comes back unchanged; anything else is
// joined to the current directory with one "/" between.
std::string PathToAbsolute(const std::string& path);

// Opens with mode 0 "rb", 1 "wb", 2 "r+b" or 3 "ab"; null on failure or for
// any other mode.
FILE* OpenFileWithMode(const std::string& path, int mode);

// True when the file has at least length bytes and they were read.
bool ReadFileWhole(const std::string& path, void* buffer, size_t length);
// Replaces buffer with the whole file; false (and empty) on failure.
bool ReadFileToBuffer(std::string& buffer, const std::string& path);
bool WriteBytesToFile(const void* data, size_t length, const std::string& path);
// Size in bytes, 0 when the file cannot be opened.
int64_t GetFileLength(const std::string& path);

bool FileExists(const std::string& path);      // a regular file
bool DirectoryExists(const std::string& path); // a directory
// Creates the last path element (0755). True when it exists already as a
// directory; false when a regular file has the path or mkdir fails.
bool CreateDirectory(const std::string& path);
// Adds the full path of every entry except ".", ".." and ignored names; false
// when the folder cannot be opened.
bool GetFolderContents(const std::string& path, std::set<std::string>& contents);
// Empty names, dot files, "cvs" in any case, names ending in "~" and names
// ending in ".tmp" in any case.
bool IsIgnoredFileName(const char* name, size_t length);
// A regular file is in use when it cannot be opened for reading or another
// process holds a lock on it; a directory when any entry is in use.
bool IsFileOrDirectoryInUse(const std::string& path);
// Deletes an absolute path recursively; 0 on success, else the first failure.
// Symbolic links are removed, not followed.
int DeleteRecursive(const std::string& absolutePath);
bool DeleteFileOrDirectory(const std::string& path);
bool RenameFile(const std::string& oldPath, const std::string& newPath);
