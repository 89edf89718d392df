// Resolution of the common scripting classes and methods, one table entry per slot.
#include "Runtime/Mono/CommonScriptingClasses.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/image.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace CommonScriptingClassesDetail
{
    // A table with one entry per slot drives the resolution: the kind picks the look-up and
    // decides whether a miss is logged, and the result goes into the shared record as an untyped
    // pointer. FillCommonScriptingClasses walks the table in order, which matters because one kind
    // reads a slot filled earlier. The hooks registered at the end connect clearing and refilling
    // to the runtime manager, so a reload replaces the pointers in the record.
    enum EntryKind
    {
        kRequiredClass,     // logs "Unable to find type" on a miss
        kOptionalClass,     // a miss leaves the slot null
        kEngineImageClass,  // the engine image, missing-class error of the engine look-up
        kAnyAssemblyClass,  // first hit in the core library or any loaded assembly; optional
        kRequiredMethod,
        kOptionalMethod,
        kEnumClass,         // the runtime's System.Enum
        kFloatArrayClass,   // rank-1 array of the float class of slot 34
        kUnfilled,
    };

    // One row of the table. Strings a kind does not use are null: class rows have no methodName,
    // kAnyAssemblyClass has no assembly, and kEnumClass, kFloatArrayClass and kUnfilled have none
    // at all. Resolve passes them on as they are, so a new row has to supply those its kind reads.
    struct Entry
    {
        int slot;
        EntryKind kind;
        const char* assembly;
        const char* nameSpace;
        const char* className;
        const char* methodName;
    };

    constexpr const char* kEngine = "NuvraEngine.dll";
    constexpr const char* kCorlib = "mscorlib.dll";
    constexpr const char* kNs = "NuvraEngine";

#define ENGINE_CLASS(slot, name, kind) { slot, kind, kEngine, kNs, name, nullptr }
#define ENGINE_METHOD(slot, klass, method, kind) { slot, kind, kEngine, kNs, klass, method }
#define SYSTEM_CLASS(slot, name) { slot, kRequiredClass, kCorlib, "System", name, nullptr }

    // Rows run in slot order, and the order carries meaning: slot 110, the float array, is built
    // from slot 34 and so has to come after it. Two rows may name the same class, as 50 and 95 do
    // with Event; both slots then receive the same pointer.
    const Entry kEntries[] = {
        ENGINE_CLASS(0, "MonoBehaviour", kRequiredClass),
        ENGINE_CLASS(1, "Component", kRequiredClass),
        ENGINE_CLASS(2, "ScriptableObject", kRequiredClass),
        ENGINE_CLASS(3, "Vector2", kRequiredClass),
        ENGINE_CLASS(4, "Vector3", kRequiredClass),
        ENGINE_CLASS(5, "Vector4", kRequiredClass),
        ENGINE_CLASS(6, "Rect", kRequiredClass),
        ENGINE_CLASS(7, "RectOffset", kRequiredClass),
        ENGINE_CLASS(8, "Quaternion", kRequiredClass),
        ENGINE_CLASS(9, "Matrix4x4", kRequiredClass),
        ENGINE_CLASS(10, "Bounds", kRequiredClass),
        ENGINE_CLASS(11, "Resolution", kRequiredClass),
        ENGINE_CLASS(12, "Particle", kRequiredClass),
        ENGINE_CLASS(13, "Color", kRequiredClass),
        ENGINE_CLASS(14, "Color32", kRequiredClass),
        ENGINE_CLASS(15, "RaycastHit", kOptionalClass),
        ENGINE_CLASS(16, "RaycastHit2D", kOptionalClass),
        ENGINE_CLASS(17, "AnimationState", kOptionalClass),
        ENGINE_CLASS(18, "Collider", kOptionalClass),
        ENGINE_CLASS(19, "Camera", kRequiredClass),
        ENGINE_CLASS(20, "RenderTexture", kRequiredClass),
        ENGINE_CLASS(21, "LayerMask", kRequiredClass),
        ENGINE_CLASS(22, "SerializeField", kRequiredClass),
        { 23, kEnumClass, nullptr, nullptr, nullptr, nullptr },
        { 24, kRequiredClass, kCorlib, "System.Collections", "IEnumerator", nullptr },
        SYSTEM_CLASS(25, "Object"),
        SYSTEM_CLASS(26, "IntPtr"),
        SYSTEM_CLASS(27, "UInt16"),
        SYSTEM_CLASS(28, "UInt32"),
        SYSTEM_CLASS(29, "Int16"),
        SYSTEM_CLASS(30, "MulticastDelegate"),
        SYSTEM_CLASS(31, "Byte"),
        SYSTEM_CLASS(32, "Int32"),
        SYSTEM_CLASS(33, "String"),
        SYSTEM_CLASS(34, "Single"),
        SYSTEM_CLASS(35, "Double"),
        ENGINE_CLASS(36, "WaitForSeconds", kRequiredClass),
        ENGINE_CLASS(37, "WaitForFixedUpdate", kRequiredClass),
        ENGINE_CLASS(38, "WaitForEndOfFrame", kRequiredClass),
        ENGINE_CLASS(39, "CharacterInfo", kRequiredClass),
        ENGINE_METHOD(40, "Font", "InvokeFontTextureRebuildCallback_Internal", kRequiredMethod),
        ENGINE_CLASS(41, "AssetBundleCreateRequest", kRequiredClass),
        ENGINE_CLASS(42, "WWW", kOptionalClass),
        ENGINE_CLASS(43, "Mesh", kOptionalClass),
        ENGINE_CLASS(44, "Coroutine", kRequiredClass),
        ENGINE_CLASS(45, "Collision", kOptionalClass),
        ENGINE_CLASS(46, "ContactPoint", kOptionalClass),
        ENGINE_CLASS(47, "ControllerColliderHit", kOptionalClass),
        ENGINE_CLASS(48, "Collision2D", kOptionalClass),
        ENGINE_CLASS(49, "ContactPoint2D", kOptionalClass),
        ENGINE_CLASS(50, "Event", kRequiredClass),
        ENGINE_CLASS(51, "Object", kRequiredClass),
        ENGINE_CLASS(52, "HideInInspector", kEngineImageClass),
        { 53, kEngineImageClass, kEngine, "NuvraEngine.Serialization", "FormerlySerializedAsAttribute", nullptr },
        ENGINE_CLASS(54, "SerializePrivateVariables", kEngineImageClass),
        ENGINE_CLASS(55, "ISerializationCallbackReceiver", kRequiredClass),
        ENGINE_METHOD(56, "ISerializationCallbackReceiver", "OnBeforeSerialize", kRequiredMethod),
        ENGINE_METHOD(57, "ISerializationCallbackReceiver", "OnAfterDeserialize", kRequiredMethod),
        ENGINE_CLASS(58, "RPC", kOptionalClass),
        ENGINE_CLASS(59, "HostData", kOptionalClass),
        ENGINE_CLASS(60, "BitStream", kOptionalClass),
        ENGINE_CLASS(61, "NetworkPlayer", kOptionalClass),
        ENGINE_CLASS(62, "NetworkViewID", kOptionalClass),
        ENGINE_CLASS(63, "NetworkMessageInfo", kOptionalClass),
        ENGINE_CLASS(64, "GUIStyle", kRequiredClass),
        ENGINE_CLASS(65, "TextGenerator", kRequiredClass),
        ENGINE_CLASS(66, "AnimationCurve", kRequiredClass),
        ENGINE_CLASS(67, "Keyframe", kRequiredClass),
        ENGINE_CLASS(68, "BoneWeight", kRequiredClass),
        ENGINE_METHOD(69, "SetupCoroutine", "InvokeMember", kRequiredMethod),
        ENGINE_METHOD(70, "SetupCoroutine", "InvokeStatic", kRequiredMethod),
        ENGINE_METHOD(71, "AttributeHelperEngine", "CheckIsEditorScript", kRequiredMethod),
        ENGINE_METHOD(72, "StackTraceUtility", "ExtractStackTrace", kRequiredMethod),
        ENGINE_METHOD(73, "StackTraceUtility", "ExtractStringFromExceptionInternal", kRequiredMethod),
        ENGINE_METHOD(74, "StackTraceUtility", "PostprocessStacktrace", kRequiredMethod),
        { 75, kRequiredMethod, kCorlib, "System.Collections", "IEnumerator", "MoveNext" },
        ENGINE_METHOD(76, "Application", "CallLogCallback", kRequiredMethod),
        { 77, kRequiredMethod, kCorlib, "System.Collections", "IEnumerator", "get_Current" },
        { 78, kRequiredMethod, kCorlib, "System", "IDisposable", "Dispose" },
        ENGINE_METHOD(79, "AttributeHelperEngine", "GetRequiredComponents", kRequiredMethod),
        ENGINE_METHOD(80, "AttributeHelperEngine", "GetParentTypeDisallowingMultipleInclusion", kRequiredMethod),
        ENGINE_METHOD(81, "GUIUtility", "BeginGUI", kRequiredMethod),
        ENGINE_METHOD(82, "GUIUtility", "EndGUI", kRequiredMethod),
        ENGINE_METHOD(83, "GUI", "CallWindowDelegate", kRequiredMethod),
        ENGINE_CLASS(84, "Terrain", kOptionalClass),
        ENGINE_CLASS(85, "DetailPrototype", kOptionalClass),
        ENGINE_CLASS(86, "TreePrototype", kOptionalClass),
        ENGINE_CLASS(87, "TreeInstance", kOptionalClass),
        ENGINE_CLASS(88, "SplatPrototype", kOptionalClass),
        ENGINE_CLASS(89, "AnimationEvent", kRequiredClass),
        ENGINE_CLASS(90, "AssetBundleRequest", kRequiredClass),
        ENGINE_CLASS(91, "ResourceRequest", kRequiredClass),
        ENGINE_CLASS(92, "AsyncOperation", kRequiredClass),
        ENGINE_CLASS(93, "CacheIndex", kRequiredClass),
        ENGINE_CLASS(94, "CachedFile", kOptionalClass),
        ENGINE_CLASS(95, "Event", kRequiredClass),
        ENGINE_CLASS(96, "ImageEffectOpaque", kOptionalClass),
        ENGINE_CLASS(97, "ImageEffectTransformsToLDR", kOptionalClass),
        ENGINE_METHOD(98, "Event", "Internal_MakeMasterEventCurrent", kRequiredMethod),
        ENGINE_METHOD(99, "SendMouseEvents", "DoSendMouseEvents", kRequiredMethod),
        ENGINE_METHOD(100, "StackTraceUtility", "SetProjectFolder", kRequiredMethod),
        { 101, kUnfilled, nullptr, nullptr, nullptr, nullptr },
        { 102, kUnfilled, nullptr, nullptr, nullptr, nullptr },
        ENGINE_CLASS(103, "Gradient", kRequiredClass),
        ENGINE_CLASS(104, "GradientColorKey", kRequiredClass),
        ENGINE_CLASS(105, "GradientAlphaKey", kRequiredClass),
        ENGINE_CLASS(106, "ProceduralPropertyDescription", kOptionalClass),
        ENGINE_CLASS(107, "AnimatorStateInfo", kRequiredClass),
        ENGINE_CLASS(108, "AnimatorTransitionInfo", kRequiredClass),
        ENGINE_CLASS(109, "AnimationInfo", kRequiredClass),
        { 110, kFloatArrayClass, nullptr, nullptr, nullptr, nullptr },
        ENGINE_CLASS(111, "SkeletonBone", kRequiredClass),
        ENGINE_CLASS(112, "HumanBone", kRequiredClass),
        ENGINE_CLASS(113, "UIVertex", kRequiredClass),
        ENGINE_CLASS(114, "UICharInfo", kRequiredClass),
        ENGINE_CLASS(115, "UILineInfo", kRequiredClass),
        { 116, kAnyAssemblyClass, nullptr, "NuvraEngine.SocialPlatforms.GameCenter", "GameCenterPlatform", nullptr },
        { 117, kAnyAssemblyClass, nullptr, "NuvraEngine.SocialPlatforms.GameCenter", "GcScoreData", nullptr },
        { 118, kAnyAssemblyClass, nullptr, "NuvraEngine.SocialPlatforms.GameCenter", "GcAchievementData", nullptr },
        { 119, kAnyAssemblyClass, nullptr, "NuvraEngine.SocialPlatforms.GameCenter", "GcAchievementDescriptionData", nullptr },
        { 120, kAnyAssemblyClass, nullptr, "NuvraEngine.SocialPlatforms.GameCenter", "GcUserProfileData", nullptr },
        ENGINE_CLASS(121, "WebCamDevice", kOptionalClass),
        ENGINE_CLASS(122, "Display", kRequiredClass),
        ENGINE_METHOD(123, "Display", "RecreateDisplayList", kRequiredMethod),
        ENGINE_METHOD(124, "Display", "FireDisplaysUpdated", kRequiredMethod),
        ENGINE_CLASS(125, "ADBannerView", kOptionalClass),
        ENGINE_CLASS(126, "ADInterstitialAd", kOptionalClass),
        ENGINE_METHOD(127, "ADBannerView", "FireBannerWasClicked", kOptionalMethod),
        ENGINE_METHOD(128, "ADBannerView", "FireBannerWasLoaded", kOptionalMethod),
        ENGINE_METHOD(129, "ADInterstitialAd", "FireInterstitialWasLoaded", kOptionalMethod),
    };

#undef ENGINE_CLASS
#undef ENGINE_METHOD
#undef SYSTEM_CLASS

    // Only the number of rows is compared with 130. That each slot from 0 to 129 appears exactly
    // once is a rule the rows have to keep themselves: a repeated number would still compile,
    // overwrite one slot and leave another unset.
    static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == kCommonScriptingSlotCount, "one entry per slot");

    // Two steps, image then class, both without logging. Null covers an assembly that is not
    // loaded as well as a class it does not contain, so callers cannot tell the two apart.
    MonoClass* FindClassQuietly(const char* assembly, const char* nameSpace, const char* name)
    {
        MonoImage* image = FindLoadedAssemblyImage(assembly);
        return image != nullptr ? mono_class_from_name(image, nameSpace, name) : nullptr;
    }

    MonoMethod* FindMethodQuietly(const char* assembly, const char* nameSpace, const char* className,
        const char* methodName)
    {
        MonoClass* klass = FindClassQuietly(assembly, nameSpace, className);
        // A parameter count of -1 makes Mono match by name alone. For an overloaded name the
        // caller therefore has no say in which overload comes back.
        return klass != nullptr ? mono_class_get_method_from_name(klass, methodName, -1) : nullptr;
    }

    // Carries the wanted name into SearchAssembly and the hit back out, since the Mono callback
    // has just one untyped user pointer.
    struct AnyAssemblySearch
    {
        const char* nameSpace;
        const char* name;
        MonoClass* found;
    };

    void SearchAssembly(void* assembly, void* user)
    {
        AnyAssemblySearch& search = *static_cast<AnyAssemblySearch*>(user);
        // The enumeration cannot be stopped from inside the callback, so after a hit the remaining
        // assemblies are passed over. Without this test a later assembly would replace the hit, or
        // reset it to null when it lacks the class.
        if (search.found != nullptr)
            return;
        MonoImage* image = mono_assembly_get_image(static_cast<MonoAssembly*>(assembly));
        if (image != nullptr)
            search.found = mono_class_from_name(image, search.nameSpace, search.name);
    }

    // The core library first, then every loaded assembly.
    MonoClass* FindClassInAnyAssembly(const char* nameSpace, const char* name)
    {
        // A class of this name in the core library wins over one in another assembly, and the
        // enumeration is then not run.
        if (MonoImage* corlib = mono_get_corlib())
            if (MonoClass* klass = mono_class_from_name(corlib, nameSpace, name))
                return klass;
        AnyAssemblySearch search { nameSpace, name, nullptr };
        mono_assembly_foreach(&SearchAssembly, &search);
        return search.found;
    }

    // Turns one row into the pointer for its slot. The return type is untyped because the method
    // kinds yield a MonoMethod and the others a MonoClass; readers have to pick GetClass or
    // GetMethod to suit the row, as nothing checks the cast. The record is the one being filled
    // and is read here for kFloatArrayClass only.
    void* Resolve(const Entry& entry, const CommonScriptingClasses& record)
    {
        switch (entry.kind)
        {
            case kRequiredClass:
                return GetRequiredScriptingClass(entry.assembly, entry.nameSpace, entry.className);
            case kOptionalClass:
                return FindClassQuietly(entry.assembly, entry.nameSpace, entry.className);
            case kEngineImageClass:
            {
                // The quiet look-up keeps the error below the only one logged;
                // GetRequiredScriptingClass would add its own message in different words.
                MonoClass* klass = FindClassQuietly(entry.assembly, entry.nameSpace, entry.className);
                if (klass == nullptr)
                {
                    char message[256];
                    std::snprintf(message, sizeof(message),
                        "Mono Class %s couldn't be found! This might lead to random crashes later on!", entry.className);
                    ErrorString(message);
                }
                return klass;
            }
            case kAnyAssemblyClass:
                return FindClassInAnyAssembly(entry.nameSpace, entry.className);
            case kRequiredMethod:
                return GetRequiredScriptingMethod(entry.assembly, entry.nameSpace, entry.className, entry.methodName);
            case kOptionalMethod:
                return FindMethodQuietly(entry.assembly, entry.nameSpace, entry.className, entry.methodName);
            case kEnumClass:
                return mono_get_enum_class();
            case kFloatArrayClass:
            {
                MonoClass* single = record.GetClass(kCommonFloat);
                // Rank 1 gives the class of float[]. If the float class did not resolve, the array
                // slot becomes null as well instead of passing null to Mono.
                return single != nullptr ? mono_array_class_get(single, 1) : nullptr;
            }
            case kUnfilled:
                // Returning null rather than skipping the row means a refill also resets slots 101
                // and 102.
                return nullptr;
        }
        // Every kind listed in the enum returns inside the switch, so only a value outside it gets
        // here.
        return nullptr;
    }
}

// The record is a local static, built with null slots on the first call, so code running during
// static initialization can already use it. C++ guards that construction against concurrent first
// calls, but not later reads and writes of the slots.
CommonScriptingClasses& GetCommonScriptingClasses()
{
    static CommonScriptingClasses s_Record;
    return s_Record;
}

MonoImage* FindLoadedAssemblyImage(const char* assembly)
{
    if (assembly == nullptr)
        return nullptr;
    // The core library is taken from the runtime directly, without a look-up by name. The
    // comparison is exact, so other spellings go through the general path.
    if (std::strcmp(assembly, "mscorlib.dll") == 0)
        return mono_get_corlib();
    // The runtime knows assemblies by name, without the file extension.
    std::string name(assembly);
    // The last ".dll" and whatever follows it are cut: in "NuvraEngine.dll" it is found at index
    // 11, which leaves "NuvraEngine". A name without it is used as it stands.
    const size_t extension = name.rfind(".dll");
    if (extension != std::string::npos)
        name.erase(extension);
    MonoAssemblyName* parsed = mono_assembly_name_new(name.c_str());
    if (parsed == nullptr)
        return nullptr;
    // This finds assemblies that are already loaded and does not load one, so the result depends
    // on when it is called.
    MonoAssembly* loaded = mono_assembly_loaded(parsed);
    // Frees the members only; the record itself is ours to free.
    mono_assembly_name_free(parsed);
    // This comes after the members are freed, since they are reached through the record, and after
    // the look-up that reads the name.
    mono_free(parsed);
    // The image belongs to the loaded assembly; callers only borrow it and have to ask again after
    // a reload.
    return loaded != nullptr ? mono_assembly_get_image(loaded) : nullptr;
}

// Adds the error to FindClassQuietly. For a missing Camera the log reads "Unable to find type
// [NuvraEngine.dll]NuvraEngine.Camera", and null is still returned.
MonoClass* GetRequiredScriptingClass(const char* assembly, const char* nameSpace, const char* name)
{
    MonoClass* klass = CommonScriptingClassesDetail::FindClassQuietly(assembly, nameSpace, name);
    if (klass == nullptr)
    {
        char message[512];
        std::snprintf(message, sizeof(message), "Unable to find type [%s]%s.%s", assembly, nameSpace, name);
        ErrorString(message);
    }
    return klass;
}

// A missing class produces the same message as a missing method on an existing class, because
// FindMethodQuietly returns null for both; when it appears, check the class first.
MonoMethod* GetRequiredScriptingMethod(const char* assembly, const char* nameSpace, const char* className,
    const char* methodName)
{
    MonoMethod* method = CommonScriptingClassesDetail::FindMethodQuietly(assembly, nameSpace, className, methodName);
    if (method == nullptr)
    {
        char message[512];
        std::snprintf(message, sizeof(message), "Unable to find method %s in [%s]%s.%s", methodName, assembly,
            nameSpace, className);
        ErrorString(message);
    }
    return method;
}

// Each slot is written whether or not its look-up succeeds, so refilling a used record leaves no
// pointer from the previous fill. The object layout is set up last, because it needs the class in
// slot 51, and is left alone when that class is missing.
void FillCommonScriptingClasses(CommonScriptingClasses& record)
{
    using namespace CommonScriptingClassesDetail;
    for (const Entry& entry : kEntries)
        record.slots[entry.slot] = Resolve(entry, record);
    // Every twin's field offsets come from the engine's Object class.
    if (MonoClass* engineObject = record.GetClass(kCommonObject))
        InitializeScriptingObjectLayout(engineObject);
}

namespace CommonScriptingClassesDetail
{
    // Cleared slots read as null, so between clearing and refilling a reader finds nothing instead
    // of a pointer into unloaded metadata.
    void ClearCommonClasses() { GetCommonScriptingClasses().Clear(); }
    void RebuildCommonClasses(MonoManager&) { FillCommonScriptingClasses(GetCommonScriptingClasses()); }
    // Reads the slot at the time of the call, so the answer follows each refill and is null while
    // the record is cleared.
    MonoMethod* SetProjectFolderMethod() { return GetCommonScriptingClasses().GetMethod(kCommonSetProjectFolder); }

    // The runtime manager empties and refills the record around every
    // assembly reload through its hooks.
    struct HookInstaller
    {
        HookInstaller()
        {
            MonoManagerHooks& hooks = GetMonoManagerHooks();
            hooks.clearCommonClasses = &ClearCommonClasses;
            hooks.rebuildCommonClasses = &RebuildCommonClasses;
            hooks.getSetProjectFolderMethod = &SetProjectFolderMethod;
        }
    };
    // Constructing this object during static initialization is what registers the hooks; no code
    // here refers to it by name, yet without it the three pointers would not be set.
    inline const HookInstaller g_HookInstaller;
}
