// Internal calls of NuvraEngine.CrashReport over the player layer's crash
// report store. Report names come from scripts: the store only ever opens or
// removes names it lists itself, so no name reaches a file outside it.
#include "Runtime/Core/Platform/ScriptPlatformServices.h"
#include "Runtime/Bindings/BindingHelpers.h"

#include <mono/metadata/object.h>

namespace CrashReportBindingsDetail
{
    MonoArray* CrashReport_GetReports()
    {
        return GuardInternalCall([] { return CreateScriptingStringArray(GetScriptPlatformServices().ListCrashReports()); });
    }

    // Outputs are left as the caller set them when the report cannot be read.
    void CrashReport_GetReportData(MonoString* id, double* seconds, MonoString** text)
    {
        GuardInternalCall([&] {
            double time = 0;
            std::string report;
            if (!GetScriptPlatformServices().ReadCrashReport(ScriptingStringToStdString(id), time, report))
                return;
            *seconds = time;
            mono_gc_wbarrier_generic_store(text, reinterpret_cast<MonoObject*>(StdStringToScriptingString(report)));
        });
    }

    MonoBoolean CrashReport_RemoveReport(MonoString* id)
    {
        return GuardInternalCall(
            [&] { return MonoBoolean(GetScriptPlatformServices().DeleteCrashReport(ScriptingStringToStdString(id))); });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.CrashReport::GetReports", CrashReport_GetReports),
        NUVRA_BINDING("NuvraEngine.CrashReport::GetReportData", CrashReport_GetReportData),
        NUVRA_BINDING("NuvraEngine.CrashReport::RemoveReport", CrashReport_RemoveReport),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
