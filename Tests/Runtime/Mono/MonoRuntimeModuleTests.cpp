// The script host's start-up registration and the runtime start for a bundle.
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Core/Services/ScriptingServices.h"

#include <gtest/gtest.h>

// Covers two start-up paths of the script host: registering its module, manager class and
// services, and starting the managed runtime from a bundle path. Both tests call
// InitializeRuntimeStatics first and then work on process-wide state, so the first one compares
// the module count with the value it read before registering.
TEST(MonoRuntimeModule, RegistrationRecordsTheManagerClassAndInstallsTheServicesOnce)
{
    InitializeRuntimeStatics();
    // Set to 1 beforehand, so the 0 expected below can only come from RegisterMonoModule.
    g_DirectCallSwitch = 1;
    const int modules = g_ModuleTable.count;
    RegisterMonoModule();
    RegisterMonoModule();
    EXPECT_EQ(g_ModuleTable.count, modules + 1);
    EXPECT_EQ(g_DirectCallSwitch, 0);
    EXPECT_NE(GetScriptingServices(), nullptr);

    RegisterLoadingClasses();
    RegisterAllClasses();
    CallRegisterClassCallbacks();
    const ClassInfo* info = FindClassInfo(ClassID::MonoManager);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, "MonoManager");
    EXPECT_EQ(GetSuperClassID(ClassID::MonoManager), ClassID::GlobalGameManager);
}

TEST(MonoRuntimeModule, TheRuntimeStartsWithTheBundlesManagedFolder)
{
    InitializeRuntimeStatics();
    // The trailing slashes are dropped: the bundle path, one slash and Data/Managed make the
    // folder expected below.
    ASSERT_TRUE(PlayerInitManagedRuntime("/nonexistent/bundle//"));
    ASSERT_NE(GetPlatformAssemblyFolders(), nullptr);
    EXPECT_EQ(*GetPlatformAssemblyFolders(), (std::vector<std::string> { "/nonexistent/bundle/Data/Managed" }));
    // The services' shutdown stops the runtime.
    RegisterMonoModule();
    GetScriptingServices()->CleanupMonoRuntime();
    EXPECT_FALSE(IsManagedRuntimeInitialized());
}
