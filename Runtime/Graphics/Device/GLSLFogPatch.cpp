// Fog code insertion into GLSL program texts.
#include "Runtime/Graphics/Device/GLSLFogPatch.h"

#include <cstdlib>
#include <cstring>

namespace GLSLFogPatchDetail
{
// Inserts fog into a vertex and a fragment text by searching and splicing strings, without parsing
// the language. PatchFogIntoGLSLText drives the rest: it finds where each preamble ends, picks the
// storage qualifiers from the version number, adds declarations, computes the fog factor after the
// statement with the first gl_Position, and sends the fragment's colour through a local variable
// that is blended at the end of the body. Positions are offsets into a changing text, so each is
// used only while the edits made since lie behind it.
inline bool IsSpace(char c)
{
    return (c >= 9 && c <= 13) || c == 32;
}

inline size_t SkipSpace(const std::string& text, size_t pos)
{
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    return pos;
}

// The vec4 form also needs the fog colour here, because the vertex stage multiplies it in advance.
// Names and types of the varyings must match FragmentDeclarations, or the two stages do not link.
inline const char* VertexDeclarations(bool vec4Form, bool es3)
{
    if (vec4Form)
        return es3 ? "uniform highp vec4 _nuvra_FogParams;\nuniform lowp vec4 _nuvra_FogColor;\nout lowp vec4 _nuvra_FogColorPreMul;\nout lowp vec4 _nuvra_FogVar;\n"
                   : "uniform highp vec4 _nuvra_FogParams;\nuniform lowp vec4 _nuvra_FogColor;\nvarying lowp vec4 _nuvra_FogColorPreMul;\nvarying lowp vec4 _nuvra_FogVar;\n";
    return es3 ? "uniform highp vec4 _nuvra_FogParams;\nout lowp float _nuvra_FogVar;\n"
               : "uniform highp vec4 _nuvra_FogParams;\nvarying lowp float _nuvra_FogVar;\n";
}

inline const char* FragmentDeclarations(bool vec4Form, bool es3)
{
    if (vec4Form)
        return es3 ? "in lowp vec4 _nuvra_FogColorPreMul;\nin lowp vec4 _nuvra_FogVar;\n"
                   : "varying lowp vec4 _nuvra_FogColorPreMul;\nvarying lowp vec4 _nuvra_FogVar;\n";
    return es3 ? "uniform lowp vec4 _nuvra_FogColor;\nin lowp float _nuvra_FogVar;\n"
               : "uniform lowp vec4 _nuvra_FogColor;\nvarying lowp float _nuvra_FogVar;\n";
}

// The factor is 1 where there is no fog and 0 in full fog. A mode outside 1 to 3 adds no
// statements.
inline const char* FogComputation(int mode, bool vec4Form)
{
    switch (mode)
    {
    case 1:
        // Alpha of the factor is forced to 1, which makes the premultiplied fog alpha 0, so the
        // later multiply and add leave the fragment's alpha as it was.
        return vec4Form ? "  _nuvra_FogVar = vec4(clamp (_nuvra_FogParams.z * gl_Position.z + _nuvra_FogParams.w, 0.0, 1.0)); _nuvra_FogVar.a = 1.0;\n"
                          "  _nuvra_FogColorPreMul = _nuvra_FogColor * (vec4(1.0)-_nuvra_FogVar);\n"
                        : "  _nuvra_FogVar = clamp (_nuvra_FogParams.z * gl_Position.z + _nuvra_FogParams.w, 0.0, 1.0);\n";
    case 2:
        return vec4Form ? "  float _patchFog = _nuvra_FogParams.y * gl_Position.z;\n"
                          "  _nuvra_FogVar = vec4(clamp (exp2(-_patchFog), 0.0, 1.0)); _nuvra_FogVar.a = 1.0;\n"
                          "  _nuvra_FogColorPreMul = _nuvra_FogColor * (vec4(1.0)-_nuvra_FogVar);\n"
                        : "  float _patchFog = _nuvra_FogParams.y * gl_Position.z;\n"
                          "  _nuvra_FogVar = clamp (exp2(-_patchFog), 0.0, 1.0);\n";
    case 3:
        // With a density of 0.5 and a depth of 4 the product is 2, squared 4, and the factor
        // exp2(-4) = 0.0625; without the squaring it would be 0.25.
        return vec4Form ? "  float _patchFog = _nuvra_FogParams.x * gl_Position.z;\n"
                          "  _patchFog = _patchFog * _patchFog;\n"
                          "  _nuvra_FogVar = vec4(clamp (exp2(-_patchFog), 0.0, 1.0)); _nuvra_FogVar.a = 1.0;\n"
                          "  _nuvra_FogColorPreMul = _nuvra_FogColor * (vec4(1.0)-_nuvra_FogVar);\n"
                        : "  float _patchFog = _nuvra_FogParams.x * gl_Position.z;\n"
                          "  _patchFog = _patchFog * _patchFog;\n"
                          "  _nuvra_FogVar = clamp (exp2(-_patchFog), 0.0, 1.0);\n";
    default:
        return "";
    }
}
}

int GLSLVersionOfText(const std::string& text)
{
    using namespace GLSLFogPatchDetail;
    size_t pos = SkipSpace(text, 0);
    if (pos >= text.size() || text[pos] != '#')
        return 0;
    pos = SkipSpace(text, pos + 1);
    if (text.compare(pos, 7, "version") != 0)
        return 0;
    pos = SkipSpace(text, pos + 7);
    // atoi stops at the first character that is no digit, so "#version 300 es" gives 300; at the
    // end of the text it reads the terminator and gives 0.
    return std::atoi(text.c_str() + (pos < text.size() ? pos : text.size()));
}

size_t SkipGLSLPreamble(const std::string& text, size_t start)
{
    using namespace GLSLFogPatchDetail;
    size_t pos = start;
    while (pos < text.size())
    {
        if (IsSpace(text[pos]))
            ++pos;
        else if (text[pos] == '#')
        {
            // Stops on the line break itself, which the next turn skips as white space.
            const size_t end = text.find_first_of("\n\r", pos);
            pos = end == std::string::npos ? text.size() : end;
        }
        else
            return pos;
    }
    return text.size();
}

bool FindGLSLStatementEnd(const std::string& text, size_t& pos)
{
    const size_t semicolon = text.find(';', pos);
    pos = semicolon == std::string::npos ? text.size() : semicolon + 1;
    while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r'))
        ++pos;
    return pos < text.size();
}

void ReplaceAllFrom(std::string& text, const std::string& search, const std::string& replacement, size_t start)
{
    if (search.empty())
        return;
    size_t pos = text.find(search, start);
    while (pos != std::string::npos)
    {
        text.replace(pos, search.size(), replacement);
        // Resumes behind the inserted text, so a replacement that contains the search string is
        // not matched again and the loop ends.
        pos = text.find(search, pos + replacement.size());
    }
}

bool GLSLFogHasVaryingRoom(const std::string& vertex, int maxVaryings)
{
    int count = 0;
    for (size_t pos = vertex.find("varying "); pos != std::string::npos; pos = vertex.find("varying ", pos + 1))
        ++count;
    // With a limit of 8, six occurrences pass (6 + 2 = 8) and seven do not.
    return count + 2 <= maxVaryings;
}

bool PatchFogIntoGLSLText(std::string& vertex, std::string& fragment, int mode, bool vec4Form)
{
    using namespace GLSLFogPatchDetail;
    const size_t vertexInsert = SkipGLSLPreamble(vertex, 0);
    const size_t fragmentInsert = SkipGLSLPreamble(fragment, 0);
    // A text with version 300 gets "in" and "out"; version 100 or no directive gets "varying".
    const bool es3 = GLSLVersionOfText(vec4Form ? vertex : fragment) >= 150;
    vertex.insert(vertexInsert, VertexDeclarations(vec4Form, es3));
    fragment.insert(fragmentInsert, FragmentDeclarations(vec4Form, es3));

    size_t pos = vertex.find("gl_Position");
    if (pos == std::string::npos || !FindGLSLStatementEnd(vertex, pos))
        return false;
    vertex.insert(pos, FogComputation(mode, vec4Form));

    // The engine's GLSL ES 3.00 programs declare one output, "_glesFragData";
    // it comes last so that texts naming any other output keep it.
    static const char* const kOutputs[] = {"gl_FragData[0]", "gl_FragColor", "_glesFragData[0]", "_glesFragColor",
        "_glesFragData"};
    // The first match wins and the order matters: "_glesFragData" is also the start of
    // "_glesFragData[0]", and trying it first would leave a stray "[0]" after the replacement.
    const char* output = nullptr;
    for (const char* candidate : kOutputs)
        if (fragment.find(candidate) != std::string::npos)
        {
            output = candidate;
            break;
        }
    if (!output)
        return false;

    const size_t mainPos = fragment.find("main");
    const size_t open = mainPos == std::string::npos ? std::string::npos : fragment.find('{', mainPos);
    if (open == std::string::npos)
        return false;
    fragment.insert(open + 1, "\nlowp vec4 _patchFragColor;\n");
    // Starts inside the body, so a declaration of the output ahead of main keeps its name. The
    // blend is inserted only afterwards, because its write to the real output must not be replaced
    // too.
    ReplaceAllFrom(fragment, output, "_patchFragColor", open + 1);

    // The blend goes in front of the line break before the body's closing
    // brace; with no white space there (as in "c;}") it goes right before
    // the brace, so the last statement stays whole.
    const size_t close = fragment.rfind('}');
    if (close == std::string::npos || close <= open + 1)
        return false;
    const size_t at = IsSpace(fragment[close - 1]) ? close - 1 : close;
    std::string blend = vec4Form
        ? std::string("\n  ") + output + " = _patchFragColor * _nuvra_FogVar + _nuvra_FogColorPreMul;\n"
        : std::string("\n  _patchFragColor.rgb = mix (_nuvra_FogColor.rgb, _patchFragColor.rgb, _nuvra_FogVar); ") + output + " = _patchFragColor;\n";
    fragment.insert(at, blend);
    return true;
}

bool IsGLSLArrayUniform(const char* name, size_t length, int arraySize, bool& endsWithZeroIndex)
{
    // The length test comes first because the comparison starts three characters before the end;
    // "a[0]" passes, a bare "[0]" does not.
    endsWithZeroIndex = name && length >= 4 && std::strncmp(name + length - 3, "[0]", 3) == 0;
    return arraySize > 1 || endsWithZeroIndex;
}
