// Platform objects handed to scripts (errors and notifications of the
// platform layer) behind opaque handles. A script holds a handle, never an
// address: the helpers reached by P/Invoke look the handle up in this table
// and answer nothing for a handle that is unknown or released, so a stale or
// made-up value from a script never reaches memory.
//
// A handle counts its retains; the hand-out is the first one. The texts the
// helpers answer belong to the object and stay valid while the handle is
// retained; the managed side declares them as IntPtr and copies them at once
// (a managed string return would free them).
#pragma once

#include "PlatformKit/Notifications/NotificationCenter.h"

#include <string>

// An error as scripts see it.
struct PlatformError
{
    int code = 0;
    std::string description;
    std::string failureReason;
    bool hasFailureReason = false;
};

// A new handle with one retain; never null, never reused in the process.
void* HandOutPlatformObject(const PlatformError& error);
void* HandOutPlatformObject(const plat::Notification& notification);
// Whether the handle names a live object (tests and diagnostics).
bool IsLivePlatformObject(const void* handle);

// The P/Invoke helpers, by their entry-point names.
extern "C"
{
// Answers the handle after one more retain; null for an unknown handle.
void* NuvraNSObject_RetainObject(void* handle);
// One retain less; the object goes with its last one. Unknown: nothing.
void NuvraNSObject_ReleaseObject(void* handle);
// The error's code; 0 when the handle is no live error.
int NuvraNSError_Code(void* handle);
// The error's description; null when the handle is no live error.
const char* NuvraNSError_Description(void* handle);
// The error's failure reason; null when it has none or the handle is no live error.
const char* NuvraNSError_Reason(void* handle);
// The notification's name; null when the handle is no live notification.
const char* NuvraNSNotification_Name(void* handle);
}
