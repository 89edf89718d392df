// The player layer's displays as the scripting API reaches them: each script
// display names its screen by the platform screen object's address. The
// shell installs its implementation at launch (SetScriptDisplayServices); an
// engine run without a shell reads the base class, which has no screens and
// leaves every answer untouched. A screen the display manager does not know
// is ignored. Main thread only.
#pragma once

class ScriptDisplayServices
{
public:
    virtual ~ScriptDisplayServices() = default;

    // The screen's surface size in pixels (its view and surface made first
    // when missing).
    virtual void GetSystemSize(const void* /*screen*/, int& /*width*/, int& /*height*/) {}
    // The screen surface's engine colour and depth buffers.
    virtual void GetRenderingBuffers(const void* /*screen*/, void*& /*color*/, void*& /*depth*/) {}
    virtual void SetRenderingResolution(const void* /*screen*/, int /*width*/, int /*height*/) {}
};

inline ScriptDisplayServices* g_ScriptDisplayServices = nullptr;

// The installed services, else a run without screens.
inline ScriptDisplayServices& GetScriptDisplayServices()
{
    static ScriptDisplayServices s_None;
    return g_ScriptDisplayServices != nullptr ? *g_ScriptDisplayServices : s_None;
}
inline void SetScriptDisplayServices(ScriptDisplayServices* services) { g_ScriptDisplayServices = services; }
