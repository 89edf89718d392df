// File-system helpers over POSIX and the process-wide current directory.
#include "Runtime/Core/Files/FileSystem.h"

#include "Runtime/Core/Files/File.h"
#include "Runtime/Core/Utility/AsciiCase.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    // Written at start-up and shutdown; the lock keeps a reader on another
    // thread from seeing a half-assigned string.
    std::mutex s_CurrentDirectoryLock;
    std::string s_CurrentDirectory;

    // Puts a single "/" between the parts: "/data" with "x.txt" and "/data/" with "/x.txt" both
    // give "/data/x.txt".
    std::string JoinFilePath(const std::string& directory, const std::string& name)
    {
        // When either part is empty the other comes back alone, with no stray slash. These two
        // returns also make the back() and front() calls below valid, as neither string can be
        // empty there.
        if (directory.empty())
            return name;
        if (name.empty())
            return directory;
        std::string joined = directory;
        if (joined.back() != '/')
            joined += '/';
        joined.append(name, name.front() == '/' ? 1 : 0, std::string::npos);
        return joined;
    }

    // Probes by trying to take an exclusive flock, which fails while another open of the file
    // holds a shared or exclusive one. A file that is merely open, with no such lock, counts as
    // not in use.
    bool IsFileInUse(const std::string& absolutePath)
    {
        int descriptor = open(absolutePath.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return true;
        // LOCK_NB makes the call return at once instead of waiting for the holder.
        bool inUse = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
        if (!inUse)
            flock(descriptor, LOCK_UN);
        close(descriptor);
        return inUse;
    }

    // Depth first, stopping at the first entry in use. A path that cannot be examined counts as
    // not in use.
    bool IsInUseRecursive(const std::string& absolutePath)
    {
        struct stat status;
        if (stat(absolutePath.c_str(), &status) != 0)
            return false;
        if (S_ISREG(status.st_mode))
            return IsFileInUse(absolutePath);
        // Pipes, sockets and devices are never opened; opening a pipe for reading could block
        // until a writer appears.
        if (!S_ISDIR(status.st_mode))
            return false;
        std::set<std::string> contents;
        // The entries come back as full paths, so each can be passed to the recursion as it is.
        GetFolderContents(absolutePath, contents);
        for (const std::string& entry : contents)
        {
            if (IsInUseRecursive(entry))
                return true;
        }
        return false;
    }
}

void SetCurrentDirectoryPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(s_CurrentDirectoryLock);
    s_CurrentDirectory = path;
}

void ClearCurrentDirectoryPath()
{
    std::lock_guard<std::mutex> lock(s_CurrentDirectoryLock);
    s_CurrentDirectory.clear();
}

// Returns a copy made while the lock is held, so a later change of the directory does not affect
// the caller's string.
std::string GetCurrentDirectoryPath()
{
    std::lock_guard<std::mutex> lock(s_CurrentDirectoryLock);
    return s_CurrentDirectory;
}

std::string PathToAbsolute(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    // An empty path gives the current directory itself. While that is unset, a relative path comes
    // back as it was, and the system resolves it against the process's working directory.
    return JoinFilePath(GetCurrentDirectoryPath(), path);
}

FILE* OpenFileWithMode(const std::string& path, int mode)
{
    static const char* const kModes[] = { "rb", "wb", "r+b", "ab" };
    // The mode indexes the table above, whose order must match FileOpenMode.
    if (mode < 0 || mode > 3)
        return nullptr;
    return fopen(PathToAbsolute(path).c_str(), kModes[mode]);
}

bool ReadFileWhole(const std::string& path, void* buffer, size_t length)
{
    FILE* file = OpenFileWithMode(path, kReadPermission);
    if (file == nullptr)
        return false;
    // A longer file still succeeds, with the rest left unread. A length of 0 succeeds as soon as
    // the file opens.
    bool ok = fread(buffer, 1, length, file) == length;
    fclose(file);
    return ok;
}

bool ReadFileToBuffer(std::string& buffer, const std::string& path)
{
    FILE* file = OpenFileWithMode(path, kReadPermission);
    if (file == nullptr)
        return false;
    // Stays -1 when the seek fails, and ftello also answers -1 on failure, so one test below
    // covers both.
    off_t size = -1;
    if (fseeko(file, 0, SEEK_END) == 0)
    {
        size = ftello(file);
        fseeko(file, 0, SEEK_SET);
    }
    if (size < 0)
    {
        fclose(file);
        return false;
    }
    buffer.resize(size_t(size));
    // An empty file reads 0 of 0 bytes and succeeds; a file that shrank since it was measured
    // fails.
    bool ok = fread(buffer.data(), 1, buffer.size(), file) == buffer.size();
    fclose(file);
    if (!ok)
        buffer.clear();
    return ok;
}

bool WriteBytesToFile(const void* data, size_t length, const std::string& path)
{
    File file;
    if (!file.Open(path, kWritePermission, kNormalBehavior))
        return false;
    bool ok = file.Write(data, length);
    // File's destructor does not close the stream, so it has to be closed here, whether or not the
    // write succeeded.
    file.Close();
    return ok;
}

// A result of 0 can mean an empty file as well as one that could not be opened or measured.
int64_t GetFileLength(const std::string& path)
{
    FILE* file = OpenFileWithMode(path, kReadPermission);
    if (file == nullptr)
        return 0;
    int64_t size = 0;
    if (fseeko(file, 0, SEEK_END) == 0)
        size = int64_t(ftello(file));
    fclose(file);
    return size < 0 ? 0 : size;
}

bool FileExists(const std::string& path)
{
    struct stat status;
    // stat follows symbolic links, so a link to a regular file counts as one.
    return stat(PathToAbsolute(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool DirectoryExists(const std::string& path)
{
    struct stat status;
    return stat(PathToAbsolute(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool CreateDirectory(const std::string& path)
{
    std::string absolute = PathToAbsolute(path);
    struct stat status;
    // mkdir fails on any existing path, so an existing directory has to be recognised first.
    if (stat(absolute.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode);
    return mkdir(absolute.c_str(), 0755) == 0;
}

bool IsIgnoredFileName(const char* name, size_t length)
{
    // Testing the length first keeps name[0] here and name[length - 1] below inside the name.
    if (length == 0 || name[0] == '.')
        return true;
    if (length == 3 && EqualsIgnoringAsciiCase(std::string_view(name, 3), "cvs"))
        return true;
    if (name[length - 1] == '~')
        return true;
    // Compares the last four characters: "a.TMP" has length 5, so the comparison starts at index
    // 1.
    if (length >= 4 && EqualsIgnoringAsciiCase(std::string_view(name + length - 4, 4), ".tmp"))
        return true;
    return false;
}

// Lists one level only and adds to whatever contents already holds.
bool GetFolderContents(const std::string& path, std::set<std::string>& contents)
{
    std::string absolute = PathToAbsolute(path);
    DIR* directory = opendir(absolute.c_str());
    if (directory == nullptr)
        return false;
    while (dirent* entry = readdir(directory))
    {
        const char* name = entry->d_name;
        size_t length = strlen(name);
        if (IsIgnoredFileName(name, length)) // also covers "." and ".."
            continue;
        contents.insert(JoinFilePath(absolute, name));
    }
    closedir(directory);
    return true;
}

bool IsFileOrDirectoryInUse(const std::string& path)
{
    return IsInUseRecursive(PathToAbsolute(path));
}

int DeleteRecursive(const std::string& absolutePath)
{
    struct stat status;
    // lstat looks at the link itself, so a link to a directory reaches unlink below and its target
    // is left untouched.
    if (lstat(absolutePath.c_str(), &status) != 0)
        return -1;
    if (!S_ISDIR(status.st_mode))
        return unlink(absolutePath.c_str());

    DIR* directory = opendir(absolutePath.c_str());
    if (directory == nullptr)
        return -1;
    int result = 0;
    while (dirent* entry = readdir(directory))
    {
        // Following these would recurse into the folder itself and its parent. Other dot files
        // must be deleted too, or the final rmdir would find the folder not empty.
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
            continue;
        result = DeleteRecursive(JoinFilePath(absolutePath, entry->d_name));
        // Entries deleted before the failure stay deleted.
        if (result != 0)
            break;
    }
    closedir(directory);
    if (result != 0)
        return result;
    return rmdir(absolutePath.c_str());
}

bool DeleteFileOrDirectory(const std::string& path)
{
    return DeleteRecursive(PathToAbsolute(path)) == 0;
}

bool RenameFile(const std::string& oldPath, const std::string& newPath)
{
    // An existing file at the new path is replaced; a move to another file system fails.
    return rename(PathToAbsolute(oldPath).c_str(), PathToAbsolute(newPath).c_str()) == 0;
}
