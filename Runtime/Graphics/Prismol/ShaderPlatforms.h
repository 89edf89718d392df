// Which compiled sub-programs of a shader text belong to the active device.
// A sub-program's header text names the platforms it was compiled for; the
// parser drops those that do not name the device's platform.
#pragma once

namespace Prismol
{
// The name text a sub-program header carries for renderer code `renderer`,
// or null when the renderer has none (such renderers keep every header and
// let the program prefix decide). "gles " and "glesdesktop " end with a
// space so that neither matches inside another platform's name.
const char* GetPlatformNameText(int renderer);

// True when `header` does not contain the renderer's name text (plain,
// case-sensitive substring search); false for a null header and for a
// renderer without a name text.
bool ProgramTextLacksPlatform(int renderer, const char* header);
}
