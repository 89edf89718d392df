// PNG files of presented frames (libpng): writing each frame of a capture
// folder, and reading one back for checks.
#pragma once

#include "PlatformKit/GL/GLContext.h"

#include <string>

namespace plat
{
// Writes an RGBA8 image (rows top first). Answers false, with a logged
// error, when the image is malformed or the file cannot be written; a
// partly written file is removed.
bool WritePng(const std::string& path, const FrameImage& image);

// Reads a PNG of any colour type and depth as RGBA8. Answers false, with a
// logged error naming the file, for a missing, truncated or corrupt file, one
// larger than 16384 pixels on a side or one of more than 16M pixels.
bool ReadPng(const std::string& path, FrameImage& image);

// Writes every presented frame as "frame-NNNNNN.png" (numbered from 1) into
// a folder, which it creates, from construction until destruction.
class FrameCapture
{
public:
    explicit FrameCapture(std::string folder);
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    bool ok() const { return m_Ok; }
    unsigned framesWritten() const { return m_Written; }
    std::string pathForFrame(unsigned number) const;

private:
    std::string m_Folder;
    uint64_t m_Observer = 0;
    unsigned m_Next = 1;
    unsigned m_Written = 0;
    bool m_Ok = false;
};
} // namespace plat
