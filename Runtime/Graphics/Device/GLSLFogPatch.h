// Fog for GLSL programs that do not compute it themselves: the text
// transformation that inserts fog code into copies of a program's vertex and
// fragment texts, and the small GLSL text helpers it and the uniform
// reflection use. Pure string work; no GL calls.
#pragma once

#include <cstddef>
#include <string>

// Rewrites both texts to compute fog of `mode` (1 linear, 2 exp, 3 exp2) with
// the uniforms "_nuvra_FogParams" and "_nuvra_FogColor". `vec4Form` moves the
// blend to the vertex stage (needs two spare varyings). The colour output is
// the first of "gl_FragData[0]", "gl_FragColor", "_glesFragData[0]",
// "_glesFragColor" and "_glesFragData" the fragment text names. False when
// the vertex text has no "gl_Position" statement followed by more text, or
// the fragment text has none of those outputs or no "main" body; the texts
// may then be partly changed and are to be discarded.
bool PatchFogIntoGLSLText(std::string& vertex, std::string& fragment, int mode, bool vec4Form);

// True when the vertex text leaves room for the vec4 form: 2 plus the number
// of "varying " occurrences is at most `maxVaryings`.
bool GLSLFogHasVaryingRoom(const std::string& vertex, int maxVaryings);

// The number of a leading "#version" directive, else 0.
int GLSLVersionOfText(const std::string& text);

// The first position from `start` that is neither white space nor inside a
// line starting with '#'; the length when the text ends first.
size_t SkipGLSLPreamble(const std::string& text, size_t start);

// Moves `pos` past the next ';' and any line breaks after it; true when it is
// still inside the text.
bool FindGLSLStatementEnd(const std::string& text, size_t& pos);

// Replaces every occurrence of `search` from `start` on; an empty search
// string changes nothing.
void ReplaceAllFrom(std::string& text, const std::string& search, const std::string& replacement, size_t start);

// Whether a reflected uniform is an array: its size is above 1, or its name
// (of 4 characters or more) ends in "[0]"; `endsWithZeroIndex` tells the
// latter.
bool IsGLSLArrayUniform(const char* name, size_t length, int arraySize, bool& endsWithZeroIndex);
