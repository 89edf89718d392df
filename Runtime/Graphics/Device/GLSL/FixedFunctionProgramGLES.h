// A program generated for a fixed-function pass: linked from two compiled
// shaders with every fixed attribute location the device has, its samplers
// "u_sampler0" ... "u_sampler7" on units 0-7, and its parameters (built-in
// values only) uploaded from the device's built-in values through the
// uniform cache. Owned by the device's fixed-function program cache.
#pragma once

#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"
#include "Runtime/Graphics/Device/ProgramParameterSet.h"

#include <GLES2/gl2.h>

class BuiltinShaderValues;
class UniformBufferSetGLES;

class FixedFunctionProgramGLES
{
public:
    // Links the shaders (both compiled; they stay the caller's). On failure
    // the program log is reported and IsValid is false.
    FixedFunctionProgramGLES(GLuint vertexShader, GLuint fragmentShader);
    ~FixedFunctionProgramGLES();
    FixedFunctionProgramGLES(const FixedFunctionProgramGLES&) = delete;
    FixedFunctionProgramGLES& operator=(const FixedFunctionProgramGLES&) = delete;

    bool IsValid() const { return m_Program != 0; }
    // The context went: drop the GL name without deleting it.
    void ForgetGLProgram() { m_Program = 0; }
    GLuint GetGLProgram() const { return m_Program; }
    GLuint GetVertexShader() const { return m_VertexShader; }
    GLuint GetFragmentShader() const { return m_FragmentShader; }
    const ProgramParameterSet& GetParams() const { return m_Params; }

    // Makes the program current and uploads every built-in vector and
    // matrix it reads from `values`. With uniform buffers, the binding points
    // of `constantBuffers` (may be null) are reset for the program to give.
    // GL keeps what was sent: values of the version uploaded last are not
    // walked again.
    void ApplyFixedFunctionProgram(const BuiltinShaderValues& values, UniformBufferSetGLES* constantBuffers);

private:
    GLuint m_Program = 0;
    GLuint m_VertexShader = 0;
    GLuint m_FragmentShader = 0;
    UniformCacheGLES m_UniformCache;
    ProgramParameterSet m_Params;
    // GetValuesVersion of the values uploaded last; 0 before the first.
    uint64_t m_UploadedValuesVersion = 0;
};
