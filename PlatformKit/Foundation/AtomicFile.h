// Whole-file writes that a crash or a concurrent reader never sees half done:
// the bytes go to a temporary file beside the target, created owner-only
// (0600), are synced to disk and then renamed over the target. Used for the
// preferences, the installation id and other small files of the sandbox.
#pragma once

#include <string>

namespace plat
{
// Answers false when the file cannot be written; the old file, if any, is
// then left as it was and no temporary file remains.
bool WriteFileAtomically(const std::string& path, const void* bytes, size_t length);
inline bool WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    return WriteFileAtomically(path, bytes.data(), bytes.size());
}
} // namespace plat
