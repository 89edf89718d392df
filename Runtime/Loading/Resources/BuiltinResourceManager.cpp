/*
 * Turns a fixed table of names, class names and file identifiers into a sorted list that answers
 * lookups by exact class and name. Filling the list resolves each class name to a class id and
 * asks the persistent manager for an instance id; a lookup finds the entry by binary search and
 * turns that id into an object. The shared manager starts with an empty list, so it must be filled
 * before the first lookup, at a time when the persistent manager already exists. Entries added one
 * by one need a sort before the next lookup.
 */
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"

#include <algorithm>
#include <cstring>

const char* const kBuiltinResourcesPath = "Library/nuvra default resources";

namespace
{
    struct DefaultResource
    {
        int localIdentifier;
        const char* name;
        const char* className;
    };

    // Rows need no order here, as the list is sorted after filling. One name may stand for several
    // objects: "Arial.ttf" is a Material (10100), a Font (10102) and a Texture2D (10103). Each
    // number must match the object's identifier inside the resource file.
    const DefaultResource kDefaultResources[] = {
        { 17, "Internal-ErrorShader.shader", "Shader" },
        { 60, "Shadow-ScreenBlur.shader", "Shader" },
        { 61, "Camera-DepthTexture.shader", "Shader" },
        { 62, "Camera-DepthNormalTexture.shader", "Shader" },
        { 63, "Internal-PrePassLighting.shader", "Shader" },
        { 64, "Internal-PrePassCollectShadows.shader", "Shader" },
        { 65, "Internal-CombineDepthNormals.shader", "Shader" },
        { 66, "Internal-BlitCopy.shader", "Shader" },
        { 67, "Shadow-ScreenBlurRotated.shader", "Shader" },
        { 68, "Internal-Clear.shader", "Shader" },
        { 102, "Internal-Flare.shader", "Shader" },
        { 105, "Internal-Halo.shader", "Shader" },
        { 10001, "Soft.psd", "Texture2D" },
        { 9000, "Internal-GUITextureClip.shader", "Shader" },
        { 9001, "Internal-GUITextureClipText.shader", "Shader" },
        { 9002, "Internal-GUITexture.shader", "Shader" },
        { 9003, "Internal-GUITextureBlit.shader", "Shader" },
        { 10100, "Arial.ttf", "Material" },
        { 10101, "Font.shader", "Shader" },
        { 10102, "Arial.ttf", "Font" },
        { 10103, "Arial.ttf", "Texture2D" },
        { 10202, "Cube.fbx", "Mesh" },
        { 10206, "New-Cylinder.fbx", "Mesh" },
        { 10207, "New-Sphere.fbx", "Mesh" },
        { 10208, "New-Capsule.fbx", "Mesh" },
        { 10209, "New-Plane.fbx", "Mesh" },
        { 10210, "Quad.fbx", "Mesh" },
        { 10211, "icosphere.fbx", "Mesh" },
        { 10212, "icosahedron.fbx", "Mesh" },
        { 10213, "pyramid.fbx", "Mesh" },
        { 10200, "Sphere.fbx", "Mesh" },
        { 10203, "Cylinder.fbx", "Mesh" },
        { 10204, "Plane.fbx", "Mesh" },
        { 10205, "Capsule.fbx", "Mesh" },
        { 10753, "Sprites-Default.shader", "Shader" },
        { 10754, "Sprites-Default.mat", "Material" },
        { 11000, "GameSkin/GameSkin.guiskin", "MonoBehaviour" },
        { 11001, "GameSkin/box.png", "Texture2D" },
        { 11002, "GameSkin/button active.png", "Texture2D" },
        { 11003, "GameSkin/button hover.png", "Texture2D" },
        { 11004, "GameSkin/button on hover.png", "Texture2D" },
        { 11005, "GameSkin/button on.png", "Texture2D" },
        { 11006, "GameSkin/button.png", "Texture2D" },
        { 11007, "GameSkin/horizontal scrollbar thumb.png", "Texture2D" },
        { 11008, "GameSkin/horizontal scrollbar.png", "Texture2D" },
        { 11009, "GameSkin/horizontalslider.png", "Texture2D" },
        { 11010, "GameSkin/slider thumb active.png", "Texture2D" },
        { 11011, "GameSkin/slider thumb.png", "Texture2D" },
        { 11012, "GameSkin/slidert humb hover.png", "Texture2D" },
        { 11013, "GameSkin/toggle active.png", "Texture2D" },
        { 11014, "GameSkin/toggle hover.png", "Texture2D" },
        { 11015, "GameSkin/toggle on hover.png", "Texture2D" },
        { 11016, "GameSkin/toggle on.png", "Texture2D" },
        { 11017, "GameSkin/toggle on active.png", "Texture2D" },
        { 11018, "GameSkin/toggle.png", "Texture2D" },
        { 11019, "GameSkin/vertical scrollbar thumb.png", "Texture2D" },
        { 11020, "GameSkin/vertical scrollbar.png", "Texture2D" },
        { 11021, "GameSkin/verticalslider.png", "Texture2D" },
        { 11022, "GameSkin/window on.png", "Texture2D" },
        { 11023, "GameSkin/window.png", "Texture2D" },
        { 11024, "GameSkin/textfield.png", "Texture2D" },
        { 11025, "GameSkin/textfield on.png", "Texture2D" },
        { 11026, "GameSkin/textfield hover.png", "Texture2D" },
        { 11998, "DeveloperConsole", "MonoScript" },
        { 11999, "UserAuthorizationDialog", "MonoScript" },
        { 12000, "Terrain", "MonoScript" },
        { 12001, "GUISkin", "MonoScript" },
    };

    // strcmp compares bytes, so case matters: "Quad.fbx" sorts before "pyramid.fbx". Equal names
    // fall back to the class id, which keeps the three "Arial.ttf" entries apart. Sorting and
    // lookup must share this order.
    bool EntryLess(const BuiltinResourceEntry& a, const BuiltinResourceEntry& b)
    {
        const int byName = std::strcmp(a.name, b.name);
        if (byName != 0)
            return byName < 0;
        return a.classID < b.classID;
    }
}

BuiltinResourceManager::BuiltinResourceManager() : m_ResourcePath(kBuiltinResourcesPath)
{
}

void BuiltinResourceManager::InitializeDefaultResources()
{
    // Emptied first, so a second call does not double the entries; separately registered ones are
    // dropped as well.
    m_Entries.clear();
    for (const DefaultResource& resource : kDefaultResources)
        RegisterResource(resource.localIdentifier, resource.name, resource.className);
    SortEntries();
}

void BuiltinResourceManager::RegisterResource(int localIdentifier, const char* name, const char* className)
{
    BuiltinResourceEntry entry;
    entry.name = name;
    entry.classID = StringToClassID(className);
    entry.localIdentifierInFile = localIdentifier;
    // Without a persistent manager the entry keeps instance id 0, and no later step here fills it
    // in.
    if (PersistentManager* manager = GetPersistentManagerPtr())
        entry.instanceID = manager->GetInstanceIDFromPathAndFileID(m_ResourcePath, localIdentifier);
    m_Entries.push_back(entry);
}

void BuiltinResourceManager::SortEntries()
{
    std::sort(m_Entries.begin(), m_Entries.end(), EntryLess);
}

Object* BuiltinResourceManager::GetResource(int classID, const std::string& name) const
{
    BuiltinResourceEntry key;
    // The key borrows the buffer of name, which is enough because the key lives only for this
    // call.
    key.name = name.c_str();
    key.classID = classID;
    auto found = std::lower_bound(m_Entries.begin(), m_Entries.end(), key, EntryLess);
    // For an unknown pair lower_bound gives the next greater entry or the end, so name and class
    // are compared again. The class must be equal here: asking with a base class id finds nothing.
    if (found == m_Entries.end() || std::strcmp(found->name, key.name) != 0 || found->classID != classID)
        return nullptr;
    Object* object = InstanceIDToObjectThreadSafe(found->instanceID);
    // The table only claims a class; the loaded object is checked as well, so a caller can cast
    // the result to the class it asked for.
    if (object != nullptr && object->IsDerivedFrom(classID))
        return object;
    ErrorString("The resource " + name + " could not be loaded from the resource file!");
    return nullptr;
}

BuiltinResourceManager& GetBuiltinResourceManager()
{
    // Built on the first call. The language makes concurrent first calls wait for one
    // construction, but that covers the constructor only, not filling the list.
    static BuiltinResourceManager s_Manager;
    return s_Manager;
}
