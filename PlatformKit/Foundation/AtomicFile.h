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

// The same write without the sync, for a batch of files that are synced
// together (SyncFile on each) before anything relies on them being on disk:
// on a busy disk every sync waits for the journal, so one per file of a
// large batch costs far more than one pass at the batch's end. A crash
// before that pass may leave the file empty or missing, never half the old
// one and half the new.
bool WriteFileAtomicallyUnsynced(const std::string& path, const void* bytes, size_t length);
inline bool WriteFileAtomicallyUnsynced(const std::string& path, const std::string& bytes)
{
    return WriteFileAtomicallyUnsynced(path, bytes.data(), bytes.size());
}

// Flushes a written file's bytes to disk; false when it cannot be opened or
// the disk reports an error.
bool SyncFile(const std::string& path);
} // namespace plat
