// The engine's web request behind a managed NuvraEngine.WWW, for the script
// hosting's coroutines that wait on one.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Object.h"

#include <mono/metadata/object.h>

class Texture2D;
class WWW;

// Null for a null reference or a disposed object.
WWW* GetWWWOfManagedObject(MonoObject* managed);

// A new, empty 2-D texture made at run time (no image yet, no managed
// wrapper): registered as a live object, reset and woken with the mode.
Texture2D* CreateTexture2DFromCode(AwakeFromLoadMode mode, MemoryLabel label);
