// A managed GUIContent as the GUI's drawing and measuring read it.
#pragma once

#include "Runtime/IMGUI/GUIStyle.h"

#include <mono/metadata/object.h>

// Fills the shared content with the managed content's text, tooltip and image
// and returns it; a null content is reported ("GUIContent is null. Use
// GUIContent.none.") and read as empty.
GUIContent& GUIContentFromManaged(MonoObject* content);
// The same into a content of the caller's.
void GUIContentFromManaged(MonoObject* content, GUIContent& target);
