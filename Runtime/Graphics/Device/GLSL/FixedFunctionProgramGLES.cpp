// Linking and applying the generated fixed-function programs.
#include "Runtime/Graphics/Device/GLSL/FixedFunctionProgramGLES.h"

#include "Runtime/Graphics/Device/BuiltinShaderValues.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Runtime/Graphics/Device/GLSL/UniformBufferSetGLES.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"

#include <string>

// Links a fixed-function program once, in the constructor, and afterwards only feeds it built-in
// values. Reflection fills m_Params, whose entries decide what ApplyFixedFunctionProgram uploads,
// while m_UniformCache holds back vectors whose bytes did not change. A failed link leaves
// m_Program 0, which turns applying and deleting into no-ops. Reflection and the sampler setup
// follow UseGLSLProgram because glUniform calls act on the current program.
FixedFunctionProgramGLES::FixedFunctionProgramGLES(GLuint vertexShader, GLuint fragmentShader)
    : m_VertexShader(vertexShader)
    , m_FragmentShader(fragmentShader)
{
    const GLuint program = glCreateProgram();
    // GL reads attribute bindings when it links, so they must be set before glLinkProgram.
    BindAllFixedGLSLAttributes(program);
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
    {
        ReportGLSLCompileError(program, kGLSLProgram, nullptr);
        glDeleteProgram(program);
        return;
    }
    m_Program = program;
    UseGLSLProgram(program);
    FillParamsFromProgramUniforms(program, m_Params, nullptr, false);
    // Units are fixed by name here, which is why the reflection call above leaves samplers
    // unregistered. A sampler the linker dropped answers -1 and is passed over.
    for (int unit = 0; unit < 8; ++unit)
    {
        const GLint location = glGetUniformLocation(program, ("u_sampler" + std::to_string(unit)).c_str());
        if (location >= 0)
            glUniform1i(location, unit);
    }
    if (IsGfxDevicePresent())
        if (GfxDeviceBase* device = dynamic_cast<GfxDeviceBase*>(GetGfxDevicePtr()))
            for (const ConstantBuffer& buffer : m_Params.GetConstantBuffers())
                device->CreateConstantBuffer(FastPropertyName::GetName(buffer.name), buffer.size);
    m_UniformCache.Build(&m_Params, -1, -1);
}

FixedFunctionProgramGLES::~FixedFunctionProgramGLES()
{
    DeleteGLSLProgram(m_Program);
}

void FixedFunctionProgramGLES::ApplyFixedFunctionProgram(const BuiltinShaderValues& values, UniformBufferSetGLES* constantBuffers)
{
    using namespace FastPropertyName;
    if (!m_Program)
        return;
    UseGLSLProgram(m_Program);
    // With uniform buffers the values are walked on every call, whatever their version; the early
    // return serves only programs applied without them.
    if (constantBuffers != nullptr && GetGraphicsCaps().gles.hasUniformBuffers)
        constantBuffers->ResetBindings();
    else if (values.GetValuesVersion() == m_UploadedValuesVersion)
        return;
    m_UploadedValuesVersion = values.GetValuesVersion();
    m_Params.PrepareIfNeeded();
    for (const ValueParameter& param : m_Params.GetValueParams())
    {
        // Only built-in names carry the flag and index bits decoded below.
        if (!IsBuiltin(param.name))
            continue;
        const unsigned flag = unsigned(param.name) & kBuiltinFlagMask;
        const int index = int(unsigned(param.name) & kBuiltinIndexMask);
        if (flag == kBuiltinVectorFlag && index < BuiltinShaderParam::kVectorCount && param.rows == 1)
        {
            const Vector4f& v = values.GetVector(index);
            const float value[4] = {v.x, v.y, v.z, v.w};
            SetUniformN(m_UniformCache, param.cols, param.type == kShaderParamInt, param.location, value);
        }
        else if (flag == kBuiltinMatrixFlag && index < BuiltinShaderParam::kMatrixCount)
        {
            const float* m = values.GetMatrix(index).GetPtr();
            if (param.rows == 3 && param.cols == 3)
            {
                // Keeps the upper-left 3x3 of the column-major 4x4: elements 3, 7 and 11 (fourth
                // row) and 12 to 15 (fourth column) are left out.
                const float m3[9] = {m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]};
                glUniformMatrix3fv(param.location, 1, GL_FALSE, m3);
            }
            else
                glUniformMatrix4fv(param.location, 1, GL_FALSE, m);
        }
    }
}
