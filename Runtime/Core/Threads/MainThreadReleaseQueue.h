// Releases that other threads hand to the main thread: the managed
// collector's finalizer thread must not free objects the graphics device or
// the script host use (GL has no context there, and the main thread may be
// drawing with them), so finalizers queue the release and the main thread
// runs the queue at its next safe point (the end of each frame, and before
// scripts start or resume coroutines).
#pragma once

#include <cstddef>

using MainThreadRelease = void (*)(void* data);

// Any thread. The release runs once, on the main thread, with data.
void QueueMainThreadRelease(MainThreadRelease release, void* data);
// Main thread: runs every queued release (including those queued while it
// runs) in queue order. Returns how many ran.
size_t ProcessMainThreadReleases();
size_t GetQueuedMainThreadReleaseCount();
