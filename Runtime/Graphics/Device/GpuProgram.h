// GPU programs as the device creates them from a shader pass's program text:
// the program base with its "not supported" verdict, the record creation
// fills (parameters, vertex channel map, errors) and the choice of program
// kind by the text's prefix for the running renderer.
#pragma once

#include "Runtime/Graphics/Device/ProgramParameterSet.h"
#include "Runtime/Graphics/Device/VertexChannelMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum GpuProgramKind
{
    kGpuProgramUnknown = -1,
    kGpuProgramGLSL = 6,
};

class GpuProgram
{
public:
    virtual ~GpuProgram() = default;
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    bool IsSupported() const { return !m_NotSupported; }
    int GetKind() const { return m_Kind; }

protected:
    GpuProgram() = default;

    int m_Kind = kGpuProgramUnknown;
    bool m_NotSupported = false;
    std::string m_Source;
};

// The base of the GL programs.
class GpuProgramGL : public GpuProgram
{
protected:
    explicit GpuProgramGL(int kind) { m_Kind = kind; }
};

// What creating a program produces besides the program: its parameters, its
// vertex channel map and the errors of creation, each made on first request
// and owned by the record.
class GpuProgramCreateResult
{
public:
    ProgramParameterSet& GetParams();
    VertexChannelMap& GetChannels();
    std::vector<std::string>& GetErrors();
    bool HasParams() const { return m_Params != nullptr; }
    bool HasChannels() const { return m_Channels != nullptr; }
    bool HasErrors() const { return m_Errors && !m_Errors->empty(); }

    // Set to 1 by the GL ES program's construction.
    int created = 0;
    // Where the shader collects the names its programs read; not owned, may
    // be null.
    PropertyNamesSet* usedNames = nullptr;

private:
    std::unique_ptr<ProgramParameterSet> m_Params;
    std::unique_ptr<VertexChannelMap> m_Channels;
    std::unique_ptr<std::vector<std::string>> m_Errors;
};

// Whether `text` is a program the renderer runs (renderer codes of
// GfxDeviceRenderer): "!!GLES3" on 11, "!!GLES" on 8 or 10, texts of other
// platforms never, unknown texts always (so creation can report them); the
// any-renderer code 4 accepts every text.
bool IsGpuProgramTextUsable(int renderer, const std::string& text);

// The program for `text` on `renderer`, or null. GL ES texts build a GLSL
// program from the text after the prefix. An unknown text reports into the
// result's errors ("Empty program string", "Unrecognized program string: %s
// ..."), and exactly "!!error" prints that the subshader is disabled.
GpuProgram* CreateGpuProgram(int renderer, const std::string& text, GpuProgramCreateResult& result);

// The name of the shader whose programs are being created, for messages.
const char* GetCurrentShaderName();
void SetCurrentShaderName(const char* name);
