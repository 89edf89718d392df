// Program binary cache files: set-up of the folder, naming, checked loading
// and whole-file replacement on store.
#include "Runtime/Graphics/Device/GLSL/ProgramBinaryCache.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GLSL/Sha256.h"
#include "Runtime/Graphics/Device/GfxCaps.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ProgramBinaryCacheDetail
{
enum : GLenum
{
    kGLNumProgramBinaryFormats = 0x87FE,
    kGLProgramBinaryLength = 0x8741,
};
typedef void (*GetProgramBinaryFn)(GLuint, GLsizei, GLsizei*, GLenum*, void*);
typedef void (*ProgramBinaryFn)(GLuint, GLenum, const void*, GLint);

enum : size_t
{
    kFormatSize = 4,
    kDigestSize = Sha256::kDigestSize,
    // No driver binary of one program comes near this; anything larger is
    // not a file this cache wrote.
    kMaxBinarySize = 64u << 20,
};

inline std::unique_ptr<std::string>& PathSlot()
{
    static std::unique_ptr<std::string> path;
    return path;
}

// Renderer, vendor and version of the device the cache was set up for; part
// of every file name, so another driver never reads these files.
inline std::string& DriverIdentity()
{
    static std::string identity;
    return identity;
}

inline bool Contains(const std::string& text, const char* word)
{
    return text.find(word) != std::string::npos;
}

inline void EntryDigest(const std::string& keyName, const uint8_t* formatAndBinary, size_t length, uint8_t digest[kDigestSize])
{
    Sha256 sha;
    sha.Update(keyName);
    sha.Update(formatAndBinary, length);
    sha.Final(digest);
}

// The whole file, when it is a regular file of a size this cache can have
// written; false otherwise.
inline bool ReadEntryFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > off_t(kFormatSize + kDigestSize)
        && uint64_t(info.st_size) <= uint64_t(kFormatSize + kMaxBinarySize + kDigestSize);
    if (ok)
    {
        bytes.resize(size_t(info.st_size));
        size_t done = 0;
        while (ok && done < bytes.size())
        {
            const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
            if (got > 0)
                done += size_t(got);
            else if (!(got < 0 && errno == EINTR))
                ok = false;
        }
    }
    close(fd);
    return ok;
}

inline bool WriteAll(int fd, const uint8_t* data, size_t length)
{
    while (length > 0)
    {
        const ssize_t put = write(fd, data, length);
        if (put > 0)
        {
            data += put;
            length -= size_t(put);
        }
        else if (!(put < 0 && errno == EINTR))
            return false;
    }
    return true;
}

inline std::string WithoutTrailingSlash(const std::string& path)
{
    return path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
}

// A folder may hold cache files only when this user owns it and nobody else
// can write into it; otherwise another user could plant binaries.
inline bool IsUsableFolder(const std::string& folder)
{
    struct stat info;
    if (lstat(folder.c_str(), &info) != 0)
        return errno == ENOENT;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}
}

bool SetupShaderBinaryCache(GfxCaps& caps, const std::string& cachesFolder)
{
    using namespace ProgramBinaryCacheDetail;
    caps.gles.hasBinaryShaderCache = false;
    PathSlot().reset();
    if (Contains(caps.rendererString, "Immersion") || Contains(caps.rendererString, "GC1000"))
        return false;
    const GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
    if (!entries || !entries->getProgramBinary || !entries->programBinary)
        return false;
    if (entries == &GetGLES20ExtensionEntries() && !IsGLExtensionSupported("GL_OES_get_program_binary"))
        return false;
    int formats = 0;
    GetGLCapsSource().GetInteger(kGLNumProgramBinaryFormats, formats);
    if (formats < 1)
        return false;
    if (cachesFolder.empty() || cachesFolder[0] != '/')
        return false;

    const std::string folder = WithoutTrailingSlash(cachesFolder) + "/NuvraShaderCache";
    if (!IsUsableFolder(folder))
        return false;
    if (!DirectoryExists(folder))
        mkdir(folder.c_str(), 0755);
    PathSlot() = std::make_unique<std::string>(folder + "/");
    DriverIdentity() = caps.rendererString + "\n" + caps.vendorString + "\n" + caps.versionString + "\n";
    caps.gles.hasBinaryShaderCache = true;
    return true;
}

const char* GetShaderBinaryCachePath()
{
    const std::unique_ptr<std::string>& path = ProgramBinaryCacheDetail::PathSlot();
    return path ? path->c_str() : nullptr;
}

void ClearShaderBinaryCache()
{
    using namespace ProgramBinaryCacheDetail;
    const std::unique_ptr<std::string>& path = PathSlot();
    if (!path)
        return;
    const std::string folder = WithoutTrailingSlash(*path);
    DeleteRecursive(folder);
    mkdir(folder.c_str(), 0755);
}

std::string GetShaderBinaryCacheFile(const std::string& vertex, const std::string& fragment)
{
    using namespace ProgramBinaryCacheDetail;
    const char* folder = GetShaderBinaryCachePath();
    // Lengths keep the two texts apart, so moving text from one to the other
    // gives another name.
    const std::string key = DriverIdentity() + std::to_string(vertex.size()) + "\n" + vertex + std::to_string(fragment.size()) + "\n" + fragment;
    return std::string(folder ? folder : "") + Sha256::HexDigest(key);
}

bool LoadShaderBinary(GLuint program, const std::string& vertex, const std::string& fragment)
{
    using namespace ProgramBinaryCacheDetail;
    const GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
    if (!GetShaderBinaryCachePath() || !entries || !entries->programBinary)
        return false;
    const std::string path = GetShaderBinaryCacheFile(vertex, fragment);
    std::vector<uint8_t> bytes;
    if (!ReadEntryFile(path, bytes))
        return false;

    const size_t payload = bytes.size() - kDigestSize;
    uint8_t digest[kDigestSize];
    const std::string keyName = path.substr(path.rfind('/') + 1);
    EntryDigest(keyName, bytes.data(), payload, digest);
    if (std::memcmp(digest, bytes.data() + payload, kDigestSize) != 0)
        return false;

    const GLenum format = GLenum(bytes[0]) | GLenum(bytes[1]) << 8 | GLenum(bytes[2]) << 16 | GLenum(bytes[3]) << 24;
    reinterpret_cast<ProgramBinaryFn>(entries->programBinary)(program, format, bytes.data() + kFormatSize, GLint(payload - kFormatSize));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE)
        return true;
    // A refused binary leaves an error flag of ours behind; the build from
    // source that follows must not be blamed for it.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    return false;
}

void StoreShaderBinary(GLuint program, const std::string& vertex, const std::string& fragment)
{
    using namespace ProgramBinaryCacheDetail;
    const GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
    if (!GetShaderBinaryCachePath() || !entries || !entries->getProgramBinary)
        return;
    GLint length = 0;
    glGetProgramiv(program, kGLProgramBinaryLength, &length);
    if (length <= 0 || size_t(length) > kMaxBinarySize)
        return;
    std::vector<uint8_t> bytes(kFormatSize + size_t(length) + kDigestSize);
    GLsizei written = 0;
    GLenum format = 0;
    reinterpret_cast<GetProgramBinaryFn>(entries->getProgramBinary)(program, length, &written, &format, bytes.data() + kFormatSize);
    if (written <= 0 || written > length)
        return;
    bytes.resize(kFormatSize + size_t(written) + kDigestSize);
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(format >> (8 * i));

    const std::string path = GetShaderBinaryCacheFile(vertex, fragment);
    const std::string keyName = path.substr(path.rfind('/') + 1);
    EntryDigest(keyName, bytes.data(), kFormatSize + size_t(written), bytes.data() + kFormatSize + size_t(written));

    // Readers only ever see a whole file: the entry is written under a name
    // of its own and renamed over the old one.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return;
    const bool ok = WriteAll(fd, bytes.data(), bytes.size());
    if (close(fd) != 0 || !ok || rename(temporary.c_str(), path.c_str()) != 0)
        unlink(temporary.c_str());
}
