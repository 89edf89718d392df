// Tag keys and values of shader text ("Queue" = "Transparent") as small
// integers. Texts that differ only in ASCII letter case are one tag; the tag
// keeps the text it was first interned with.
#pragma once

namespace ShaderTag
{
// The ID of `text` (not null): an existing tag equal to it ignoring ASCII
// case, else a new one numbered from 0. Main thread or loading thread, never
// both at once.
int Intern(const char* text);

// The text of tag `id`, or "<unknown tag>".
const char* GetName(int id);

// The shader system's clean-up: forgets all property names (their counter
// stays), all tags (their counter restarts at 0) and the keyword registry.
// Runs at shutdown as one of the engine's static clean-ups.
void ClearAll();
}
