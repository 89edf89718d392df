// The common-class record, the ClassID tables in both directions, the class
// of script types, the script set and the script cache map.
#include "Tests/Runtime/Mono/Wrappers/WrapperTestSetup.h"

#include "Runtime/Mono/ScriptingManager.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <mono/metadata/class.h>

#include <cctype>
#include <string>
#include <utility>

using WrapperTestSetup::WrapperTest;

TEST_F(WrapperTest, CommonClassesResolveAndMissesAreReportedByKind)
{
    LogCapture log;
    CommonScriptingClasses record;
    FillCommonScriptingClasses(record);

    EXPECT_EQ(record.GetClass(kCommonMonoBehaviour), EngineClass("MonoBehaviour"));
    EXPECT_EQ(record.GetClass(kCommonComponent), EngineClass("Component"));
    EXPECT_EQ(record.GetClass(kCommonScriptableObject), EngineClass("ScriptableObject"));
    EXPECT_EQ(record.GetClass(kCommonObject), EngineClass("Object"));
    EXPECT_EQ(record.GetClass(23), mono_get_enum_class());
    EXPECT_EQ(record.GetClass(33), mono_get_string_class());
    const int methodSlots[] = { kCommonExtractStackTrace, kCommonExtractStringFromExceptionInternal,
        kCommonPostprocessStacktrace, kCommonSetProjectFolder, 75, 77, 78 };
    for (int slot : methodSlots)
        EXPECT_NE(record.GetMethod(slot), nullptr) << slot;
    EXPECT_STREQ(mono_method_get_name(record.GetMethod(kCommonPostprocessStacktrace)), "PostprocessStacktrace");

    MonoClass* floats = record.GetClass(kCommonFloatArray);
    ASSERT_NE(floats, nullptr);
    EXPECT_EQ(mono_class_get_rank(floats), 1);
    EXPECT_EQ(mono_class_get_element_class(floats), record.GetClass(kCommonFloat));

    EXPECT_EQ(record.slots[101], nullptr);
    EXPECT_EQ(record.slots[102], nullptr);

    const std::string text = log.Text();
    // The serialization markers, among them the engine-image classes and
    // the one of the serialization namespace.
    for (int slot = 52; slot <= 57; ++slot)
        EXPECT_NE(record.slots[slot], nullptr) << slot;
    EXPECT_NE(record.GetClass(22), nullptr);
    EXPECT_EQ(text.find("couldn't be found"), std::string::npos);

    // A required engine class or method the assembly lacks is reported
    // (which ones are still missing changes as the engine assembly grows);
    // optional entries stay silent.
    // Whether the miss of exactly that class was reported (RectOffset is
    // not Rect).
    auto reported = [&text](const std::string& name) {
        const std::string message = "Unable to find type [NuvraEngine.dll]NuvraEngine." + name;
        for (size_t at = text.find(message); at != std::string::npos; at = text.find(message, at + 1))
        {
            const size_t end = at + message.size();
            if (end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end])))
                return true;
        }
        return false;
    };
    const std::pair<int, const char*> requiredClasses[] = { { 3, "Vector2" }, { 6, "Rect" }, { 10, "Bounds" } };
    for (const auto& [slot, name] : requiredClasses)
    {
        EXPECT_NE(record.slots[slot], nullptr) << name;
        EXPECT_FALSE(reported(name)) << name;
    }
    EXPECT_EQ(GetRequiredScriptingClass("NuvraEngine.dll", "NuvraEngine", "NoSuchEngineClass"), nullptr);
    EXPECT_EQ(GetRequiredScriptingMethod("NuvraEngine.dll", "NuvraEngine", "Object", "NoSuchEngineMethod"), nullptr);
    EXPECT_TRUE(log.Contains("Unable to find type [NuvraEngine.dll]NuvraEngine.NoSuchEngineClass")) << log.Text();
    EXPECT_TRUE(log.Contains("Unable to find method NoSuchEngineMethod in [NuvraEngine.dll]NuvraEngine.Object")) << log.Text();
    EXPECT_EQ(text.find("RaycastHit"), std::string::npos);
    EXPECT_EQ(text.find("Collision"), std::string::npos);
    EXPECT_EQ(text.find("GameCenterPlatform"), std::string::npos);
    EXPECT_EQ(text.find("FireBannerWasClicked"), std::string::npos);
    // An optional class the assembly has fills its slot; one it still
    // lacks stays empty.
    EXPECT_EQ(record.GetClass(15), EngineClass("RaycastHit"));
    EXPECT_EQ(record.GetClass(84), EngineClass("Terrain"));
    EXPECT_EQ(record.GetClass(94), nullptr);
}

TEST_F(WrapperTest, ClassTablesMapNativeClassesToNearestWrapperAndOnlyExactOnesBack)
{
    // The runtime manager in slot 5 is the process's scripting manager; a
    // second one leaves the slot alone.
    ScriptingManager* runtimeManager = &MonoTestRuntime::Get().LoadManager();
    ScriptingManager manager(kMemBaseObject, kCreateObjectDefault);
    EXPECT_EQ(GetScriptingManagerPointer(), runtimeManager);
    manager.RebuildClassIDToScriptingClass();
    EXPECT_EQ(ClassIDScriptingClasses[ClassID::Component], EngineClass("Component"));
    EXPECT_EQ(manager.GetClassForClassID(ClassID::Behaviour), EngineClass("Behaviour"));
    // Transform has a managed class of its own; MonoScript has none and gets
    // the nearest base with a wrapper.
    EXPECT_EQ(manager.GetClassForClassID(ClassID::Transform), EngineClass("Transform"));
    EXPECT_EQ(manager.GetClassForClassID(ClassID::MonoScript), EngineClass("TextAsset"));
    EXPECT_EQ(manager.GetClassForClassID(4000), nullptr);

    EXPECT_EQ(manager.ClassIDForScriptingClass(EngineClass("Component")), ClassID::Component);
    EXPECT_EQ(manager.ClassIDForScriptingClass(EngineClass("Object")), ClassID::Object);
    EXPECT_EQ(manager.ClassIDForScriptingClass(EngineClass("StackTraceUtility")), -1);
    EXPECT_EQ(manager.ClassIDForScriptingClass(ScriptClass("WrapperTests", "Light")), -1);

    manager.ClearClassTables();
    EXPECT_EQ(manager.GetClassForClassID(ClassID::Component), nullptr);
    EXPECT_EQ(ClassIDScriptingClasses, nullptr);
}

TEST_F(WrapperTest, ScriptClassesMapToTheClassIDTheirObjectsAreMadeOf)
{
    struct Case
    {
        MonoClass* klass;
        int classID;
    };
    const Case cases[] = {
        { EngineClass("Component"), ClassID::Component },
        { EngineClass("MonoBehaviour"), ClassID::MonoBehaviour },
        { EngineClass("ScriptableObject"), ClassID::MonoBehaviour },
        { ScriptClass("WrapperTests", "PlainScriptable"), ClassID::MonoBehaviour },
        // Names are compared without namespace: a scriptable class named
        // like a native class is that class, a script component is not.
        { ScriptClass("WrapperTests", "Light"), ClassID::Light },
        { ScriptClass("WrapperTests.Behaviours", "Light"), ClassID::MonoBehaviour },
        { ScriptClass("WrapperTests", "NotAnEngineObject"), -1 },
        { mono_get_string_class(), -1 },
        { nullptr, -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptingClassToClassID(c.klass), c.classID) << (c.klass ? mono_class_get_name(c.klass) : "null");
}

TEST_F(WrapperTest, ScriptLookupDropsDestroyedScripts)
{
    ScriptingManager manager(kMemBaseObject, kCreateObjectDefault);
    TextAsset* destroyed = Make<TextAsset>(ClassID::TextAsset);
    TextAsset* kept = Make<TextAsset>(ClassID::TextAsset);
    manager.RegisterScript(destroyed);
    manager.RegisterScript(kept);
    manager.RegisterScript(nullptr);
    ASSERT_EQ(manager.GetScriptIDs().size(), 3u);
    DestroyObjectLocked(destroyed);

    // A lookup that matches nothing walks the whole set and drops the
    // destroyed script and the null entry on the way.
    EXPECT_EQ(manager.FindScriptByClassName("Player"), nullptr);
    EXPECT_EQ(manager.GetScriptIDs().size(), 1u);
    // Plain text assets all answer the empty class name.
    EXPECT_EQ(manager.FindScriptByClassName(""), kept);
    DestroyObjectLocked(kept);
}

TEST_F(WrapperTest, ScriptCacheMapHoldsOneReferenceAndReleasesTheLast)
{
    struct Cache : ScriptCacheBase
    {
        Cache(int key, bool& destroyed) : ScriptCacheBase(key), destroyed(destroyed) {}
        ~Cache() override { destroyed = true; }
        bool& destroyed;
    };
    ScriptingManager manager(kMemBaseObject, kCreateObjectDefault);
    bool destroyed = false;
    Cache* cache = new Cache(42, destroyed);
    manager.RegisterScriptCache(cache);
    EXPECT_EQ(manager.FindScriptCache(42), cache);
    EXPECT_EQ(cache->GetRefCount(), 2);

    bool otherDestroyed = false;
    Cache* sameKey = new Cache(42, otherDestroyed);
    manager.RegisterScriptCache(sameKey);
    EXPECT_EQ(manager.FindScriptCache(42), cache);
    sameKey->Release();
    EXPECT_TRUE(otherDestroyed);

    // Still referenced by its user: the map keeps it.
    manager.ReleaseScriptCache(42);
    EXPECT_EQ(manager.FindScriptCache(42), cache);
    cache->Release();
    EXPECT_FALSE(destroyed);
    manager.ReleaseScriptCache(42);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(manager.FindScriptCache(42), nullptr);
}
