// The type and method registries: what they remember, when they ask again,
// base-class searches and the release of every record exactly once.
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingMethodRegistry.h"
#include "Runtime/Mono/ScriptingTypeRegistry.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace ScriptingRegistryTestsDetail
{
    // The real factory, counting what it is asked and what it frees.
    class CountingFactory : public IScriptingMethodFactory
    {
    public:
        // Counted before the call is passed on, so a query that the real factory answers with null
        // counts as well.
        ScriptingMethod* Produce(ScriptingClassPtr klass, const char* name, int flags) override
        {
            ++produced;
            return real.Produce(klass, name, flags);
        }
        ScriptingMethod* ProduceForMethod(ScriptingMethodPtr method) override
        {
            ++producedForMethod;
            return real.ProduceForMethod(method);
        }
        // The record's address is the key and a missing key starts at 0, so one release leaves 1
        // and a second release of the same record would leave 2. The address is not followed
        // afterwards.
        void Release(ScriptingMethod* method) override
        {
            ++released[method];
            real.Release(method);
        }

        ScriptingMethodFactory_Mono real;
        int produced = 0;
        int producedForMethod = 0;
        std::map<ScriptingMethod*, int> released;
    };

    // Stands between the type registry and the manager, so found rises by one for each name the
    // registry cannot answer from its own memory.
    class CountingProvider : public IScriptingTypeProvider
    {
    public:
        ScriptingClassPtr FindType(const char* assembly, const char* nameSpace, const char* name) override
        {
            ++found;
            return GetMonoManager().FindType(assembly, nameSpace, name);
        }
        ScriptingTypePtr TypeToClass(ScriptingClassPtr klass) override { return klass; }
        void ReleaseType(ScriptingTypePtr) override {}
        int found = 0;
    };

    MonoClass* TestClass(const char* name) { return GetMonoManager().FindClass(name, "NuvraTests"); }
}

TEST(ScriptingTypeRegistry, RemembersAnswersByNameIncludingNone)
{
    using namespace ScriptingRegistryTestsDetail;
    MonoTestRuntime::Get().LoadManager();
    CountingProvider provider;
    ScriptingTypeRegistry registry(&provider);

    MonoClass* calls = registry.GetType("MonoTestScripts.dll", "NuvraTests", "Calls");
    EXPECT_EQ(calls, TestClass("Calls"));
    EXPECT_EQ(registry.GetType("MonoTestScripts.dll", "NuvraTests", "Calls"), calls);
    EXPECT_EQ(registry.GetType("MonoTestScripts.dll", "NuvraTests", "Missing"), nullptr);
    EXPECT_EQ(registry.GetType("MonoTestScripts.dll", "NuvraTests", "Missing"), nullptr);
    // Four lookups, two names: Calls and Missing each reach the provider once, so a null answer is
    // stored like a found class.
    EXPECT_EQ(provider.found, 2);

    // A namespace-less name is stored under the class name alone.
    EXPECT_NE(registry.GetType("MonoTestScripts.dll", "", "GlobalScript"), nullptr);
    // Null and "" make the same key. Of the three lookups of GlobalScript only the first reaches
    // the provider, taking found from 2 to 3.
    EXPECT_EQ(registry.GetType("MonoTestScripts.dll", nullptr, "GlobalScript"), registry.GetType("MonoTestScripts.dll", "", "GlobalScript"));
    EXPECT_EQ(provider.found, 3);
    // Another assembly name is another key.
    registry.GetType("Other.dll", "NuvraTests", "Calls");
    EXPECT_EQ(provider.found, 4);

    EXPECT_EQ(registry.GetTypeForClass(calls), calls);
    MonoReflectionType* systemType = mono_type_get_object(mono_domain_get(), mono_class_get_type(calls));
    EXPECT_EQ(registry.GetTypeForSystemType(systemType), calls);
    EXPECT_EQ(registry.GetTypeForSystemType(nullptr), nullptr);

    registry.Clear();
    EXPECT_EQ(registry.CachedNameCount(), 0u);
    registry.GetType("MonoTestScripts.dll", "NuvraTests", "Calls");
    // Calls was stored before Clear(), so the fifth provider call shows that the name was really
    // forgotten.
    EXPECT_EQ(provider.found, 5);
}

TEST(ScriptingMethodRegistry, FirstAnswerForANameIsRemembered)
{
    using namespace ScriptingRegistryTestsDetail;
    MonoTestRuntime::Get().LoadManager();
    CountingFactory factory;
    ScriptingTypeRegistry types(&GetMonoManager());
    ScriptingMethodRegistry registry(&factory, &types);
    MonoClass* overloads = TestClass("Overloads");
    MonoClass* derived = TestClass("Derived");

    // A first "none" (the only method takes parameters) answers none for good.
    EXPECT_EQ(registry.GetMethod(overloads, "OnlyWithParameters", kScriptingMethodNoParameters | kScriptingMethodDontSearchBaseTypes), nullptr);
    EXPECT_EQ(registry.GetMethod(overloads, "OnlyWithParameters", 0), nullptr);

    // A remembered method answers every query its flags allow without the
    // factory; one the flags exclude goes to the factory each time.
    ScriptingMethod* instance = registry.GetMethod(overloads, "Instance", 0);
    ASSERT_NE(instance, nullptr);
    // Taken after the first lookup, so the number of factory calls that one needed does not matter
    // below.
    const int before = factory.produced;
    EXPECT_EQ(registry.GetMethod(overloads, "Instance", kScriptingMethodInstanceOnly), instance);
    EXPECT_EQ(factory.produced, before);
    // Staying in the class itself keeps this at one factory call per query, which gives the exact
    // + 2 below.
    EXPECT_EQ(registry.GetMethod(overloads, "Instance", kScriptingMethodStaticOnly | kScriptingMethodDontSearchBaseTypes), nullptr);
    EXPECT_EQ(registry.GetMethod(overloads, "Instance", kScriptingMethodStaticOnly | kScriptingMethodDontSearchBaseTypes), nullptr);
    EXPECT_EQ(factory.produced, before + 2);
    // The two refused queries have not replaced the remembered record with their null.
    EXPECT_EQ(registry.GetMethod(overloads, "Instance", 0), instance);

    // A base-class method is found and remembered for the derived class.
    ScriptingMethod* onlyInBase = registry.GetMethod(derived, "OnlyInBase", 0);
    ASSERT_NE(onlyInBase, nullptr);
    // Both classes share one record, although it was first asked for through Derived. Sharing is
    // why releases have to be counted per record and not per name.
    EXPECT_EQ(onlyInBase, registry.GetMethod(TestClass("Base"), "OnlyInBase", 0));
    const int afterBase = factory.produced;
    EXPECT_EQ(registry.GetMethod(derived, "OnlyInBase", 0), onlyInBase);
    EXPECT_EQ(factory.produced, afterBase);
    // Flag 8 keeps a new query to the class itself.
    EXPECT_EQ(registry.GetMethod(TestClass("Calls"), "OnlyInBase", kScriptingMethodDontSearchBaseTypes), nullptr);

    // By name through the type registry, and by runtime method.
    EXPECT_EQ(registry.GetMethod("MonoTestScripts.dll", "NuvraTests", "Overloads", "Instance", 0), instance);
    // Looked up by the runtime's method, the record made by name comes back and no second one is
    // made.
    EXPECT_EQ(registry.GetMethod(instance->monoMethod), instance);
    EXPECT_EQ(registry.GetMethod(static_cast<MonoClass*>(nullptr), "Instance", 0), nullptr);
}

TEST(ScriptingMethodRegistry, ClearReleasesEveryRecordOnce)
{
    using namespace ScriptingRegistryTestsDetail;
    MonoTestRuntime::Get().LoadManager();
    CountingFactory factory;
    ScriptingTypeRegistry types(&GetMonoManager());
    std::vector<ScriptingMethod*> all;
    {
        ScriptingMethodRegistry registry(&factory, &types);
        // Held by both maps: by name and by runtime method.
        ScriptingMethod* pick = registry.GetMethod(TestClass("Overloads"), "Pick", 0);
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(registry.GetMethod(pick->monoMethod), pick);
        registry.GetMethod(TestClass("Derived"), "OnlyInBase", 0);
        // Flags 0 walk the base classes too, so the walk meets OnlyInBase again, which the line
        // above already stored for Derived.
        registry.AllMethodsInClass(TestClass("Derived"), all, 0);
        registry.Clear();
        for (const auto& entry : factory.released)
            EXPECT_EQ(entry.second, 1);
        // The loop above passes on an empty map, so this makes sure that something was released.
        EXPECT_FALSE(factory.released.empty());
        // Emptied so that the map then shows the second Clear() alone, which must find no record
        // left.
        factory.released.clear();
        registry.Clear();
        EXPECT_TRUE(factory.released.empty());
    }
}

TEST(ScriptingMethodRegistry, AllMethodsInClassWalksBasesUnlessTold)
{
    using namespace ScriptingRegistryTestsDetail;
    MonoTestRuntime::Get().LoadManager();
    ScriptingMethodRegistry& registry = GetMonoManager().GetScriptingMethodRegistry();
    auto names = [&](int flags) {
        std::vector<ScriptingMethod*> methods;
        registry.AllMethodsInClass(TestClass("Derived"), methods, flags);
        std::vector<std::string> out;
        for (ScriptingMethod* method : methods)
            out.push_back(method->GetName());
        return out;
    };
    // Order inside one class is left open, so a slice is compared as a multiset, which still
    // counts duplicates. The slice bounds check the order between classes.
    auto asSet = [](const std::vector<std::string>& v, size_t begin, size_t end) {
        return std::multiset<std::string>(v.begin() + begin, v.begin() + end);
    };
    const std::vector<std::string> own = names(kScriptingMethodDontSearchBaseTypes);
    EXPECT_EQ(asSet(own, 0, own.size()), (std::multiset<std::string> { "Value", ".ctor" }));
    const std::vector<std::string> withBases = names(kScriptingMethodInstanceOnly | kScriptingMethodNoParameters);
    // Derived's, then Base's, then System.Object's parameterless instance methods.
    ASSERT_GE(withBases.size(), 6u);
    // Entries 0 and 1 are Derived's two, 2 to 4 are Base's three, and System.Object's start at 5.
    // The size check above keeps both slices inside the vector.
    EXPECT_EQ(asSet(withBases, 0, 2), (std::multiset<std::string> { "Value", ".ctor" }));
    // Value appears in both slices: Base's method is listed even though Derived has one of the
    // same name.
    EXPECT_EQ(asSet(withBases, 2, 5), (std::multiset<std::string> { "Value", ".ctor", "OnlyInBase" }));
    EXPECT_NE(std::find(withBases.begin(), withBases.end(), "GetHashCode"), withBases.end());
    // Equals takes parameters, so kScriptingMethodNoParameters drops it while GetHashCode stays.
    EXPECT_EQ(std::find(withBases.begin(), withBases.end(), "Equals"), withBases.end());
}
