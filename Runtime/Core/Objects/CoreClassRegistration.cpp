// RegisterAllClasses: records the callbacks of every core class of the list,
// then runs each engine module's class-recording step through the module table.
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ModuleTable.h"

#define NUVRA_CORE_CLASS(ClassName) void RecordClassCallbacks_##ClassName();
#include "Runtime/Core/Objects/CoreClassList.h"
#undef NUVRA_CORE_CLASS

void RegisterAllClasses()
{
#define NUVRA_CORE_CLASS(ClassName) RecordClassCallbacks_##ClassName();
#include "Runtime/Core/Objects/CoreClassList.h"
#undef NUVRA_CORE_CLASS

    // The modules' classes come after the core's.
    int context = 0;
    InitializeModules(&context);
}
