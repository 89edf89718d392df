// Screenshots that scripts ask for: the request names a file in the
// documents folder and is taken from the next frame before it is
// presented. The frame is read back from the graphics device on the main
// thread; a writer thread encodes it as PNG and writes the file, so that
// neither stalls the frame. One writer runs at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The last screenshot that scripts asked for and that no renderer took yet.
struct PendingScreenshot
{
    bool pending = false;
    std::string path;
    int superSize = 0;
};
PendingScreenshot& GetPendingScreenshot();

bool IsScreenshotPending();
// Takes the pending screenshot from the current back buffer, if any. With a
// factor of 2 or more the frame is rendered again factor x factor times
// through renderFrame (the cameras, the GUI and the overlay canvases) and
// the image is that many times larger. A failed read-back, or an image
// too large to make, logs "Failed to capture screen shot"; the request is
// dropped either way. Main thread only.
void CaptureQueuedScreenshot(void (*renderFrame)() = nullptr);
// Waits until the last writer finished its file.
void WaitForScreenshotWriter();

// Bytes of an RGBA image of (factor × width) by (factor × height), or 0
// when that size is empty or above the limit.
constexpr uint64_t kMaxScreenshotBytes = uint64_t(1) << 30;
size_t ScreenshotImageBytes(int width, int height, int factor);
