// The global field-name conversion registry, its runtime initialisation
// record, and the table of renamings the engine's classes declare.
#include "Runtime/Core/Transfer/FieldNameConversions.h"

#include "Runtime/Core/Memory/RuntimeInitializeTable.h"
#include "Runtime/Core/Utility/LogAssert.h"

namespace FieldNameConversionsDetail
{
    // Keeps, for each pair of class name and current field name, the set of older names under
    // which that field may be stored. Create builds the one global registry and Destroy removes
    // it; between them RegisterFieldNameConversion fills it and IsConvertedFieldName queries it
    // through Find. The built-in table has no effect by itself: its rows enter the registry only
    // when RegisterSystemFieldNameConversionsOfClass is called for their class.
    FieldNameConversionRegistry* g_Registry = nullptr;

    // Registered at order 0 so the registry exists before any class
    // initialise callback can add to it.
    RegisterRuntimeInitializeAndCleanup s_RegisterFieldNameConversions(
        FieldNameConversionRegistry::Create, FieldNameConversionRegistry::Destroy, 0);

    // Each row holds the class, the old name, then the new name. The strings are literals, which
    // live as long as the program, so a registry that keeps bare pointers can hold them.
    const FieldNameConversion kSystemConversions[] = {
        { "Camera", "is ortho graphic", "orthographic" },
        { "Projector", "m_IsOrthoGraphic", "m_Orthographic" },
        { "Projector", "m_OrthoGraphicSize", "m_OrthographicSize" },
        { "RenderSettings", "m_Ambient", "m_AmbientLight" },
        { "SkinnedMeshRenderer", "m_LodMesh", "m_Mesh" },
        { "SkinnedMeshRenderer", "m_Animation", "m_DisableAnimationWhenOffscreen" },
        { "MeshFilter", "m_LodMesh", "m_Mesh" },
        { "LineRenderer", "m_WorldSpace", "m_UseWorldSpace" },
        { "PlayerSettings", "defaultWebScreenWidth", "defaultScreenWidthWeb" },
        { "PlayerSettings", "defaultWebScreenHeight", "defaultScreenHeightWeb" },
        { "GUISkin", "customStyles", "m_CustomStyles" },
        { "MonoBehaviour", "m_EditorClassIdentifier", "m_ScriptingClassIdentifier" },
        { "RectTransform", "m_Position", "m_AnchoredPosition" },
        { "Animation", "m_PlayFixedFrameRate", "m_AnimatePhysics" },
        { "Animation", "m_AnimateIfVisible", "m_AnimateOnlyIfVisible" },
        { "AnimationClip", "m_UseCompression", "m_Compressed" },
        { "AnimationClip", "m_MuscleClipInfo", "m_AnimationClipSettings" },
        { "AvatarConstant", "m_Skeleton", "m_AvatarSkeleton" },
        { "AvatarConstant", "m_SkeletonPose", "m_AvatarSkeletonPose" },
        { "ControllerConstant", "m_HumanLayerCount", "m_LayerCount" },
        { "ControllerConstant", "m_HumanLayerArray", "m_LayerArray" },
        { "StateConstant", "m_ID", "m_PathID" },
        { "Physics2DSettings", "m_DeleteStopsCallbacks", "m_ChangeStopsCallbacks" },
        { "PhysicMaterial", "bouncyness", "bounciness" },
        { "PhysicsManager", "m_BounceTreshold", "m_BounceThreshold" },
    };
}

// The ownership choice is made once, before any string is stored, because StoreString and the
// destructor must agree on whether the strings are copies to be freed.
FieldNameConversionRegistry::FieldNameConversionRegistry(bool ownsStrings)
    : m_OwnsStrings(ownsStrings)
{
}

FieldNameConversionRegistry::~FieldNameConversionRegistry()
{
    // Without ownership the pointers belong to the callers, and freeing them here would release
    // string literals.
    if (!m_OwnsStrings)
        return;
    // Keys and old names were copied by StoreString; free them once the
    // containers no longer compare through them.
    ConversionMap conversions;
    conversions.swap(m_Conversions);
    for (auto& entry : conversions)
    {
        for (const char* oldName : entry.second)
            NUVRA_FREE(kMemSerialization, const_cast<char*>(oldName));
        // The set holds freed pointers from the loop above until this clear, so no lookup in it
        // may come between the two.
        entry.second.clear();
    }
    for (auto it = conversions.begin(); it != conversions.end();)
    {
        // The key is copied out first because erase destroys the entry that holds it. Its strings
        // are freed only after the erase, so the map never contains a key whose text is gone.
        FieldNameConversionKey key = it->first;
        it = conversions.erase(it);
        NUVRA_FREE(kMemSerialization, const_cast<char*>(key.className));
        NUVRA_FREE(kMemSerialization, const_cast<char*>(key.newName));
    }
}

// Gives back the pointer the containers should keep: the caller's own, or a fresh copy that the
// destructor later frees.
const char* FieldNameConversionRegistry::StoreString(const char* text)
{
    if (!m_OwnsStrings)
        return text;
    size_t length = std::strlen(text);
    // The extra byte is for the terminator, which the copy below includes: "m_Mesh" has 6
    // characters and takes 7 bytes.
    char* copy = static_cast<char*>(NUVRA_MALLOC(kMemSerialization, length + 1));
    std::memcpy(copy, text, length + 1);
    return copy;
}

// The map is keyed by the new name, so several old names of one field collect in one set. Adding
// "MeshFilter", "m_LodMesh", "m_Mesh" files "m_LodMesh" under the key of "MeshFilter" and
// "m_Mesh".
void FieldNameConversionRegistry::Add(FieldNameConversionRegistry& registry, const char* className, const char* oldName, const char* newName)
{
    if (className == nullptr || oldName == nullptr || newName == nullptr)
    {
        ErrorString("Field name conversion needs a class name, an old name and a new name");
        return;
    }

    // This key borrows the caller's pointers and serves only for the lookup; a new entry gets its
    // own key below.
    FieldNameConversionKey key = { className, newName };
    auto found = registry.m_Conversions.find(key);
    if (found == registry.m_Conversions.end())
    {
        // An owning registry keeps its own copies of the key as well, since a
        // key pointing at a caller's temporary string would dangle.
        FieldNameConversionKey stored = { registry.StoreString(className), registry.StoreString(newName) };
        found = registry.m_Conversions.emplace(stored, FieldNameSet()).first;
    }

    FieldNameSet& oldNames = found->second;
    // Checked before StoreString runs, so a repeated registration does not allocate a copy that no
    // container would hold.
    if (oldNames.find(oldName) != oldNames.end())
        return;
    oldNames.insert(registry.StoreString(oldName));
}

void FieldNameConversionRegistry::Create()
{
    // A repeated call keeps the existing registry together with the conversions already added to
    // it.
    if (FieldNameConversionsDetail::g_Registry != nullptr)
        return;
    // The global registry does not own its strings, so names passed to RegisterFieldNameConversion
    // must stay valid and unchanged until Destroy.
    FieldNameConversionsDetail::g_Registry = NUVRA_NEW(FieldNameConversionRegistry, kMemSerialization)(false);
}

void FieldNameConversionRegistry::Destroy()
{
    NUVRA_DELETE(FieldNameConversionsDetail::g_Registry, kMemSerialization);
    // The null pointer makes later lookups answer false and later registrations report an error,
    // and it lets Create build a new registry.
    FieldNameConversionsDetail::g_Registry = nullptr;
}

// The result points at the registry's own set rather than a copy, so it must not be used after the
// registry is destroyed. Null means that no old name is registered for the field.
const FieldNameSet* FieldNameConversionRegistry::Find(const char* className, const char* newName) const
{
    if (className == nullptr || newName == nullptr)
        return nullptr;
    auto found = m_Conversions.find(FieldNameConversionKey { className, newName });
    return found == m_Conversions.end() ? nullptr : &found->second;
}

FieldNameConversionRegistry* GetFieldNameConversionRegistry()
{
    return FieldNameConversionsDetail::g_Registry;
}

void RegisterFieldNameConversion(const char* className, const char* oldName, const char* newName)
{
    FieldNameConversionRegistry* registry = GetFieldNameConversionRegistry();
    // A conversion arriving too early would be lost, so it is reported, whereas
    // IsConvertedFieldName treats a missing registry as having no conversions.
    if (registry == nullptr)
    {
        ErrorString("Field name conversion registered before the runtime statics were initialised");
        return;
    }
    FieldNameConversionRegistry::Add(*registry, className, oldName, newName);
}

// True only for a registered old name: once its row is registered, "MeshFilter" with new name
// "m_Mesh" and stored name "m_LodMesh" matches. A stored name equal to the new name gives false
// unless it was registered as an old name too.
bool IsConvertedFieldName(const char* className, const char* newName, const char* storedName)
{
    const FieldNameConversionRegistry* registry = GetFieldNameConversionRegistry();
    if (registry == nullptr || storedName == nullptr)
        return false;
    const FieldNameSet* oldNames = registry->Find(className, newName);
    return oldNames != nullptr && oldNames->find(storedName) != oldNames->end();
}

const FieldNameConversion* GetSystemFieldNameConversions(int& count)
{
    // Derived from the array size, so a row added to the table is counted without further changes.
    count = static_cast<int>(sizeof(FieldNameConversionsDetail::kSystemConversions) / sizeof(FieldNameConversion));
    return FieldNameConversionsDetail::kSystemConversions;
}

// Returns the number of table rows that match the class, not the number of new entries.
// "Projector" gives 2 on a second call as well, although Add then ignores both rows as duplicates.
int RegisterSystemFieldNameConversionsOfClass(const char* className)
{
    if (className == nullptr)
        return 0;
    int count = 0;
    const FieldNameConversion* rows = GetSystemFieldNameConversions(count);
    int registered = 0;
    for (int i = 0; i < count; ++i)
    {
        if (std::strcmp(rows[i].className, className) != 0)
            continue;
        RegisterFieldNameConversion(rows[i].className, rows[i].oldName, rows[i].newName);
        ++registered;
    }
    return registered;
}
