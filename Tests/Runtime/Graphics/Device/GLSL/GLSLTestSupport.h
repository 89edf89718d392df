// Shared pieces of the GLSL program tests: a fixture with a headless GL ES
// context of the parameter's API level and the capability record detected
// for it (restored afterwards), a gathered-values builder, and a temporary
// folder.
#pragma once

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/ProgramParameterSet.h"

#include "PlatformKit/GL/GLContext.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GLSLTestSupport
{
class GLSLContextTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        m_Context = plat::GLContext::create(GetParam());
        ASSERT_NE(m_Context, nullptr);
        ASSERT_TRUE(plat::GLContext::setCurrent(m_Context.get()));
        m_SavedCaps = GetGraphicsCaps();
        LogCapture quiet;
        if (GetParam() == 2)
            InitGLES20Caps(GetGraphicsCaps());
        else
            InitGLES30Caps(GetGraphicsCaps());
        GetGraphicsCaps().gles.hasBinaryShaderCache = false;
    }
    void TearDown() override
    {
        GetGraphicsCaps() = m_SavedCaps;
        plat::GLContext::setCurrent(nullptr);
    }

    std::shared_ptr<plat::GLContext> m_Context;
    GfxCaps m_SavedCaps;
};

// A program drawing its vertex colours times the _Tint uniform.
inline const char* const kVertexColorProgram =
    "#ifdef VERTEX\n"
    "attribute vec4 _glesVertex;\n"
    "attribute vec4 _glesColor;\n"
    "varying lowp vec4 vColor;\n"
    "void main() { gl_Position = _glesVertex; vColor = _glesColor; }\n"
    "#endif\n"
    "#ifdef FRAGMENT\n"
    "varying lowp vec4 vColor;\n"
    "uniform lowp vec4 _Tint;\n"
    "void main() { gl_FragColor = vColor * _Tint; }\n"
    "#endif\n";

// Whether the current context offers program binaries at all. Mesa offers
// them only while its own shader cache works (not with
// MESA_SHADER_CACHE_DISABLE=true, nor without a writable cache folder); the
// engine's cache then stays off, which is not a fault.
inline bool DriverOffersProgramBinaries()
{
    GLint formats = 0;
    glGetIntegerv(0x87FE /* GL_NUM_PROGRAM_BINARY_FORMATS */, &formats);
    return formats > 0;
}

// A buffer laid out as the program reads gathered values: every value
// parameter of the prepared list (a vector as 16 bytes, a matrix as a count
// of 16 and 16 floats), the constant buffers' parameters, then an empty
// 80-byte binding per texture. Values not named are zero.
inline std::vector<uint8_t> GatherValues(ProgramParameterSet& params, const std::map<std::string, std::vector<float>>& values)
{
    params.PrepareIfNeeded();
    std::vector<uint8_t> buffer;
    auto append = [&](const void* data, size_t size) {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size);
    };
    auto appendParam = [&](const ValueParameter& param) {
        auto it = values.find(FastPropertyName::GetName(param.name));
        const bool vector = param.rows == 1 && param.arraySize <= 1;
        std::vector<float> v(vector ? 4 : 16, 0.0f);
        if (it != values.end())
            std::memcpy(v.data(), it->second.data(), std::min(v.size(), it->second.size()) * sizeof(float));
        if (!vector)
        {
            const int32_t count = 16;
            append(&count, 4);
        }
        append(v.data(), v.size() * sizeof(float));
    };
    for (const ValueParameter& param : params.GetValueParams())
        appendParam(param);
    for (const ConstantBuffer& block : params.GetConstantBuffers())
        for (const ValueParameter& param : block.params)
            appendParam(param);
    buffer.resize(buffer.size() + size_t(params.GetTextureCount()) * kGatheredTextureSize, 0);
    return buffer;
}

// A folder under the system's temporary folder, removed with its contents.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        char pattern[] = "/tmp/nuvra-glsl-XXXXXX";
        const char* made = mkdtemp(pattern);
        m_Path = made ? made : "";
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        if (!m_Path.empty())
            std::filesystem::remove_all(m_Path, ignored);
    }
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};
}
