// The engine's web request behind a managed NuvraEngine.WWW, for the script
// hosting's coroutines that wait on one.
#pragma once

#include <mono/metadata/object.h>

class WWW;

// Null for a null reference or a disposed object.
WWW* GetWWWOfManagedObject(MonoObject* managed);
