// The compile, link and reflection steps every GLSL program of the GL ES
// devices goes through: splitting a pass's text into its two shaders, the
// fragment precision line, compiling with error logs, the fixed attribute
// locations and the turning of active uniforms into program parameters.
// Every call needs the device's context current.
#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <string>

class ProgramParameterSet;
class VertexChannelMap;
struct PropertyNamesSet;

enum GLSLObjectKind
{
    kGLSLVertexShader = 0,
    kGLSLFragmentShader = 1,
    kGLSLProgram = 2,
};

// Removes the "#ifdef <section>" ... matching "#endif" block from `text`
// (and the character after the "#endif") and answers the text inside it.
// Nested "#if" blocks stay inside. Without the directive, or without its
// "#endif", the answer is empty and `text` is unchanged.
std::string ExtractGLSLSection(std::string& text, const char* section);

// The vertex and fragment sources of a program text with "#ifdef VERTEX" and
// "#ifdef FRAGMENT" sections: each is the text outside both sections
// followed by its own section.
void SplitGLSLProgramText(const std::string& text, std::string& vertex, std::string& fragment);

// The fragment source with the default float precision line placed after its
// leading white space and preprocessor lines.
std::string AddGLSLFragmentPrecision(const std::string& fragment, bool highp);

// glShaderSource, glCompileShader and the compile status; a failure reports
// the log with the source and answers false.
bool CompileGLSLShader(GLuint shader, int kind, const std::string& source);

// Reports the info log of a shader or program (kind GLSLObjectKind) as
// errors; `source` (may be null) is printed with it. An empty log reports
// nothing.
void ReportGLSLCompileError(GLuint object, int kind, const char* source);

// Binds the fixed attribute names the vertex source mentions to their
// locations and records their channels in `channels`, tangents included.
// False, with an error, when one needs a location beyond the device's
// attribute count; the names after it are then not bound.
bool BindFixedGLSLAttributes(GLuint program, const std::string& vertexSource, VertexChannelMap& channels);

// Binds every fixed attribute name whose location the device has, whatever
// the shaders use (for generated programs).
void BindAllFixedGLSLAttributes(GLuint program);

// Gives `to` the attribute locations `from` has for the same names.
void CopyGLSLAttributeLocations(GLuint from, GLuint to);

// Fills `params` from the active uniforms (and uniform blocks, where the
// device has them) of the linked, current `program`. With `registerSamplers`
// each sampler gets the next texture unit. `usedNames` may be null.
void FillParamsFromProgramUniforms(GLuint program, ProgramParameterSet& params, PropertyNamesSet* usedNames, bool registerSamplers);

// Makes `program` current through the device's bound-program cache.
void UseGLSLProgram(GLuint program);
// Deletes a program, telling the bound-program cache first.
void DeleteGLSLProgram(GLuint program);

// glCompileShader calls made by the GLSL program code since the process
// started; lets callers see whether a program came from the binary cache.
uint64_t GetGLSLShaderCompileCount();
