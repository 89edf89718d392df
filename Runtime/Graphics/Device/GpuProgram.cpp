// Program creation by text prefix and the creation record.
#include "Runtime/Graphics/Device/GpuProgram.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"

#include <cstring>

namespace GpuProgramDetail
{
// A text shorter than the prefix compares unequal, so short or empty program texts need no length
// check first.
inline bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

inline bool IsOtherPlatformText(const std::string& text)
{
    // Matching is by leading characters, so "vs_4_0" also covers every longer text that starts
    // with it. "!!GLES" texts match no entry here.
    static const char* const kPrefixes[] = {"!!ARBvp1.0", "3.0-!!ARBvp1.0", "!!ARBfp1.0", "3.0-!!ARBfp1.0", "!!GLSL",
        "!!ATIfs1.0", "vs_1_1", "vs_2_0", "vs_3_0", "ps_2_0", "ps_3_0", "vs_4_0_level_9", "ps_4_0_level_9", "vs_dx11",
        "vs_4_0", "vs_5_0", "ps_dx11", "ps_4_0", "ps_5_0", "gs_4_0", "gs_5_0", "hs_5_0", "ds_5_0", "vs_360", "ps_360",
        "sce_vp_rsx", "sce_fp_rsx", "agal_vs", "agal_ps", "sce_vp_psp2", "sce_fp_psp2", "sce_vs", "sce_ps", "sce_hs",
        "sce_ds", "sce_gs"};
    for (const char* prefix : kPrefixes)
        if (StartsWith(text, prefix))
            return true;
    return false;
}

inline std::string& CurrentShaderNameSlot()
{
    static std::string name;
    return name;
}
}

ProgramParameterSet& GpuProgramCreateResult::GetParams()
{
    if (!m_Params)
        m_Params = std::make_unique<ProgramParameterSet>();
    return *m_Params;
}

VertexChannelMap& GpuProgramCreateResult::GetChannels()
{
    if (!m_Channels)
        m_Channels = std::make_unique<VertexChannelMap>();
    return *m_Channels;
}

// Asking for the list creates it empty. HasErrors also checks for entries, so the request alone
// does not count as a failure.
std::vector<std::string>& GpuProgramCreateResult::GetErrors()
{
    if (!m_Errors)
        m_Errors = std::make_unique<std::vector<std::string>>();
    return *m_Errors;
}

bool IsGpuProgramTextUsable(int renderer, const std::string& text)
{
    using namespace GpuProgramDetail;
    if (renderer == 4)
        return true;
    // The longer prefix has to be tested first: "!!GLES" also begins every "!!GLES3" text, and in
    // the other order renderer 11 would refuse its own programs while 8 and 10 accepted them.
    if (StartsWith(text, "!!GLES3"))
        return renderer == 11;
    if (StartsWith(text, "!!GLES"))
        return renderer == 8 || renderer == 10;
    return !IsOtherPlatformText(text);
}

GpuProgram* CreateGpuProgram(int renderer, const std::string& text, GpuProgramCreateResult& result)
{
    using namespace GpuProgramDetail;
    // The 7 and 6 passed to substr are the lengths of the two prefixes. A renderer mismatch gives
    // null without adding an error to the result.
    if (StartsWith(text, "!!GLES3"))
        return renderer == 11 ? new GlslGpuProgramGLES(text.substr(7), result) : nullptr;
    if (StartsWith(text, "!!GLES"))
        return renderer == 8 || renderer == 10 ? new GlslGpuProgramGLES(text.substr(6), result) : nullptr;
    // This has to precede the platform check, whose table also holds this prefix and would return
    // null without the message.
    if (StartsWith(text, "!!ATIfs1.0"))
    {
        ConsolePrintf("@TODO: found ATIfs1.0 shader; those are not supported anymore\n");
        return nullptr;
    }
    if (IsOtherPlatformText(text))
        return nullptr;
    // Only the exact text counts; "!!error" with anything after it is reported as unrecognized.
    if (text == "!!error")
        ConsolePrintf("Shader had programs with errors, disabling subshader\n");
    else if (text.empty())
        result.GetErrors().push_back("Empty program string");
    else
        result.GetErrors().push_back("Unrecognized program string: " + text.substr(0, 10) + " ...");
    return nullptr;
}

// The pointer refers to the stored string, so it holds only until the next SetCurrentShaderName.
const char* GetCurrentShaderName()
{
    return GpuProgramDetail::CurrentShaderNameSlot().c_str();
}

void SetCurrentShaderName(const char* name)
{
    GpuProgramDetail::CurrentShaderNameSlot() = name ? name : "";
}
