#include "Runtime/Player/LevelLoading.h"

#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Managers/PlayerLevelState.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Settings/BuildSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/AsyncOperation.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Core/Services/GfxDevice.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/IMGUI/GUIServices.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Misc/UnloadUnusedAssets.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Graphics/Lighting/LightmapSettings.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <cstdio>
#include <set>
#include <vector>

namespace
{
    // Set on kept objects while the current level is torn down.
    constexpr int kKeepOnLoadHideFlag = 4;

    // What a level-load operation integrates once its files are read.
    struct LevelLoadRequest
    {
        std::string name;
        int index = -1;
        bool additive = false;
        std::string levelFile;
        std::string sharedAssetsFile;
    };

    // The kept objects and what they strongly reference; drops dead entries
    // by moving the last entry into their place.
    std::set<int> CollectKeptObjects()
    {
        std::vector<int>& kept = GetLevelState().keptObjectIDs;
        std::set<int> ids;
        for (size_t i = 0; i < kept.size();)
        {
            Object* object = InstanceIDToObjectLocked(kept[i]);
            if (object == nullptr)
            {
                kept[i] = kept.back();
                kept.pop_back();
                continue;
            }
            CollectPPtrsRecursive(*object, ids);
            ids.insert(kept[i]);
            ++i;
        }
        return ids;
    }

    // Lists of the rendering side's callback table run around level changes.
    constexpr int kLevelWasLoadedCallbacks = 0;
    constexpr int kLevelWasUnloadedCallbacks = 2;

    // The last steps of every level integration, the main data's included:
    // the physics manager takes the loaded settings, delayed calls waiting
    // for a level run, and the current quality level applies again.
    void FinishLoadedManagers()
    {
        if (Object* physics = GetGameManagerPointerByIndex(kPhysicsManagerSlot))
            physics->AwakeFromLoad(kAwakeDefault);
        if (DelayedCallManager* calls = GetDelayedCallManagerPtr())
            calls->Update(16);
        if (QualitySettings* quality = GetQualitySettingsIfExists())
            quality->ApplySettings(-1, false);
    }

    // What a new level needs before its first frame: the old level's caches
    // go, and its renderers get valid state.
    void PostLevelLoad()
    {
        // The old level's assets that nothing uses any more go first.
        CollectUnusedAssets(true);
        RenderingServices* rendering = GetRenderingServices();
        if (GUIServices* gui = GetGUIServices())
            gui->ClearTextCache();
        if (rendering)
            rendering->GarbageCollectTemporaryRenderTextures(0);
        if (GfxDevice* device = GetGfxDevicePtr())
            device->InvalidateState();
        if (ScriptingServices* scripting = GetScriptingServices())
            scripting->CollectManagedGarbage();
        if (rendering)
        {
            rendering->BeginUpdateAllParticleSystems();
            rendering->EndUpdateAllParticleSystems();
            rendering->UpdateLegacyParticles();
            rendering->UpdateAllRenderers();
        }
        FinishLoadedManagers();
    }

    // Reads the level's files now unless the preload thread read them; the
    // loading side registers the objects, assigns the level's managers, then
    // awakes the objects. The slots are filled again afterwards for services
    // that read nothing (re-filling assigned slots changes nothing).
    void FinishLevelLoad(const std::string& levelFile, const std::string& sharedAssetsFile, bool filesRead)
    {
        if (LoadingServices* loading = GetLoadingServices())
        {
            if (filesRead)
                loading->AwakeLoadedLevel(levelFile, true);
            else
                loading->LoadMainDataLevel(levelFile, sharedAssetsFile);
        }
        std::vector<int> noLoadedManagers;
        AwakeAndAssignManagers(noLoadedManagers);
    }

    // The ids of the live objects of a class (derived classes included).
    std::set<int> LiveObjectIDs(int classID)
    {
        std::vector<Object*> found;
        Object::FindAllDerivedObjectPointers(classID, &found, false);
        std::set<int> ids;
        for (Object* object : found)
            ids.insert(object->GetInstanceID());
        return ids;
    }

    // What an added level brings is what lives after its load and did not
    // before: its objects are registered only when it is taken in.
    struct LiveBeforeLoad
    {
        std::set<int> settings = LiveObjectIDs(ClassID::LightmapSettings);
        std::set<int> renderers = LiveObjectIDs(ClassID::Renderer);
        std::set<int> behaviours = LiveObjectIDs(ClassID::MonoBehaviour);

        std::vector<Object*> Loaded(int classID, const std::set<int>& before) const
        {
            std::vector<Object*> loaded;
            for (int id : LiveObjectIDs(classID))
            {
                if (before.count(id) == 0)
                    if (Object* object = InstanceIDToObjectLocked(id))
                        loaded.push_back(object);
            }
            return loaded;
        }
    };

    const char* LightmapsModeName(int mode)
    {
        static const char* const kNames[] = { "Single Lightmaps", "Dual Lightmaps", "Directional Lightmaps", "RNM" };
        return mode >= 0 && mode < 4 ? kNames[mode] : "Unknown";
    }

    // The loaded renderers' lightmap indices move past the current
    // lightmaps, and built-in terrains are told the offset.
    void ShiftLoadedLightmapIndices(const LiveBeforeLoad& before, int offset)
    {
        if (offset <= 0)
            return;
        for (Object* object : before.Loaded(ClassID::Renderer, before.renderers))
        {
            auto* renderer = static_cast<Renderer*>(object);
            if (renderer->IsLightmapped())
                renderer->SetLightmapIndex(renderer->GetLightmapIndexInt() + offset);
        }
        Object* terrain = GetBuiltinResourceManager().GetResource(ClassID::MonoScript, "Terrain");
        ScriptingServices* scripting = GetScriptingServices();
        _MonoClass* terrainClass = terrain != nullptr && scripting != nullptr ? scripting->GetScriptAssetClass(*terrain) : nullptr;
        if (terrainClass == nullptr)
            return;
        for (Object* behaviour : before.Loaded(ClassID::MonoBehaviour, before.behaviours))
        {
            if (scripting->GetComponentScriptClass(*behaviour) != terrainClass)
                continue;
            MessageData data;
            data.SetInt(offset);
            SendMessageDirect(*behaviour, kShiftLightmapIndex, data);
        }
    }

    // The first lightmap settings an added level brought: its lightmaps are
    // appended to the current ones (the current mode stays) and it goes.
    // Any further settings of the level are left alone.
    void MergeLoadedLightmapSettings(const LiveBeforeLoad& before)
    {
        LightmapSettings& current = GetLightmapSettings();
        LightmapSettings* loaded = nullptr;
        for (Object* object : before.Loaded(ClassID::LightmapSettings, before.settings))
        {
            if (object != &current && (loaded == nullptr || object->GetInstanceID() < loaded->GetInstanceID()))
                loaded = static_cast<LightmapSettings*>(object);
        }
        if (loaded == nullptr)
            return;
        if (!loaded->GetLightmaps().empty())
        {
            if (loaded->GetLightmapsMode() != current.GetLightmapsMode())
            {
                const char* currentName = LightmapsModeName(current.GetLightmapsMode());
                WarningString(FormatString(
                    "The loaded level has a different lightmaps mode than the current one. Current: %s. Loaded: %s. Will use: %s.",
                    currentName, LightmapsModeName(loaded->GetLightmapsMode()), currentName));
            }
            ShiftLoadedLightmapIndices(before, static_cast<int>(current.GetLightmaps().size()));
            current.AppendLightmaps(loaded->GetLightmaps());
        }
        DestroyObjectChecked(loaded);
    }

    // An added level's objects join the current level; its managers do not
    // take the current level's slots, and its lightmaps join the current ones.
    void FinishAdditiveLevelLoad(const std::string& levelFile)
    {
        const LiveBeforeLoad before;
        if (LoadingServices* loading = GetLoadingServices())
            loading->AwakeLoadedLevel(levelFile, false);
        MergeLoadedLightmapSettings(before);
    }

    // filesRead: the level's objects were read on the preload thread and
    // wait to be awoken.
    void IntegrateLevel(int index, const std::string& levelFile, const std::string& sharedAssetsFile,
        const std::string& name, bool filesRead)
    {
        // A keyboard opened for the old level's text field goes with it.
        if (ShellServices* shell = GetShellServices())
            shell->HideKeyboard();
        std::vector<int> marked;
        for (int id : CollectKeptObjects())
        {
            Object* object = InstanceIDToObjectLocked(id);
            if (object != nullptr && (object->GetHideFlags() & kKeepOnLoadHideFlag) == 0)
            {
                object->SetHideFlags(object->GetHideFlags() | kKeepOnLoadHideFlag);
                marked.push_back(id);
            }
        }
        // Video textures of the old level stop advancing while it goes.
        if (IAudio* audio = GetIAudio())
            audio->PauseVideoTextures();
        UnloadCurrentLevel();
        for (int id : marked)
        {
            if (Object* object = InstanceIDToObjectLocked(id))
                object->SetHideFlags(object->GetHideFlags() & ~kKeepOnLoadHideFlag);
        }

        PlayerLevelState& state = GetLevelState();
        state.loadedLevel = index;
        state.loadedByName = false;
        if (index < 0)
        {
            state.loadedByName = true;
            state.loadedLevelName = name.empty() ? state.pendingLevelName : name;
            state.pendingLevelName.clear();
        }

        // The level's objects are registered, its managers take their slots
        // (missing ones are made), its file closes, then its objects awake.
        FinishLevelLoad(levelFile, sharedAssetsFile, filesRead);
        PostLevelLoad();

        MessageData level;
        level.SetInt(index);
        SendMessageToEveryone(kOnLevelWasLoaded, level);
        if (RenderingServices* rendering = GetRenderingServices())
            rendering->InvokeCallbackList(kLevelWasLoadedCallbacks);
        if (TimeManager* time = GetTimeManagerPtr())
            time->DidLoadLevel();
    }
}

void IntegrateMainData(const std::string& levelFile, const std::string& sharedAssetsFile)
{
    // The main data's own level managers take the place of those made from code.
    DestroyLevelGameManagers();
    FinishLevelLoad(levelFile, sharedAssetsFile, false);
    FinishLoadedManagers();
}

AsyncOperation* RequestLevelLoad(const std::string& name, int index, bool additive, bool mustCompleteNextFrame)
{
    auto* request = new LevelLoadRequest();
    if (!PrepareLevelFiles(name, index, request->levelFile, request->sharedAssetsFile, request->index))
    {
        delete request;
        return nullptr;
    }
    request->name = name;
    request->additive = additive;
    LoadingServices* loading = GetLoadingServices();
    if (loading == nullptr)
    {
        delete request;
        return nullptr;
    }
    auto activate = [](void* userData) {
        const LevelLoadRequest& level = *static_cast<LevelLoadRequest*>(userData);
        if (level.additive)
            FinishAdditiveLevelLoad(level.levelFile);
        else
            IntegrateLevel(level.index, level.levelFile, level.sharedAssetsFile, level.name, true);
    };
    auto discard = [](void* userData) { delete static_cast<LevelLoadRequest*>(userData); };
    return loading->LoadLevelAsync(request->levelFile, request->sharedAssetsFile, activate, discard, request,
        mustCompleteNextFrame, additive ? kAdditiveLevel : kSingleLevel);
}

bool LoadLevelImmediately(const std::string& name, int index, bool additive)
{
    AsyncOperation* operation = RequestLevelLoad(name, index, additive, true);
    if (operation == nullptr)
        return false;
    operation->Release();
    GetLoadingServices()->UpdatePreloading();
    return true;
}

void UnloadCurrentLevel()
{
    const double start = GetTimeSinceStartup();
    std::vector<Object*> found;
    Object::FindAllDerivedObjectPointers(ClassID::GameObject, &found, false);
    std::vector<int> ids;
    for (Object* object : found)
    {
        if ((object->GetHideFlags() & kKeepOnLoadHideFlag) == 0 && !object->IsPersistent())
            ids.push_back(object->GetInstanceID());
    }
    for (int id : ids)
    {
        GameObject* gameObject = dynamic_cast<GameObject*>(InstanceIDToObjectLocked(id));
        if (gameObject == nullptr)
            continue;
        Transform* transform = gameObject->GetTransformComponent();
        if (transform == nullptr || transform->GetParent() == nullptr)
            DestroyObjectChecked(gameObject);
    }
    for (int id : ids)
    {
        if (Object* object = InstanceIDToObjectLocked(id))
            DestroyObjectChecked(object);
    }
    std::vector<int> managers;
    CollectLevelGameManagerIDs(managers);
    for (int id : managers)
    {
        if (Object* manager = InstanceIDToObjectLocked(id))
            DestroyObjectChecked(manager);
    }
    if (RenderingServices* rendering = GetRenderingServices())
        rendering->InvokeCallbackList(kLevelWasUnloadedCallbacks);
    ConsolePrintf("UnloadTime: %f ms\n", (GetTimeSinceStartup() - start) * 1000.0);
}

int GetLevelCount()
{
    if (BuildSettings* build = GetBuildSettingsIfLoaded())
        return build->GetLevelCount();
    return static_cast<int>(GetLevelState().buildLevels.size());
}

bool PrepareLevelFiles(const std::string& name, int index, std::string& levelPath, std::string& sharedAssetsPath,
    int& resolvedIndex)
{
    PlayerLevelState& state = GetLevelState();
    levelPath.clear();
    sharedAssetsPath.clear();
    resolvedIndex = index;
    if (index == -1)
    {
        const std::string streamed = "BuildPlayer-" + name;
        PersistentManager* manager = GetPersistentManagerPtr();
        if (manager != nullptr && manager->IsStreamLoaded(streamed))
        {
            levelPath = streamed;
            sharedAssetsPath = streamed + ".sharedAssets";
            state.pendingLevelName = name;
            return true;
        }
        resolvedIndex = GetBuildLevelIndexByName(name);
    }
    if (BuildSettings* build = GetBuildSettingsIfLoaded())
        levelPath = build->GetLevelDataFileName(resolvedIndex);
    else if (resolvedIndex >= 0 && static_cast<size_t>(resolvedIndex) < state.buildLevels.size())
        levelPath = state.buildLevels[static_cast<size_t>(resolvedIndex)];
    if (levelPath.empty() || !FileExists(levelPath))
    {
        const std::string message = "Level '" + name + "' (" + std::to_string(resolvedIndex) +
            ") couldn't be loaded because it has not been added to the build settings.\nTo add a level to the build settings use the menu File->Build Settings...";
        ReportLogMessage(message.c_str(), 0, "", 275, kLogModeError, 0, 0);
        levelPath.clear();
        return false;
    }
    char shared[64];
    std::snprintf(shared, sizeof(shared), "sharedassets%d.assets", resolvedIndex);
    sharedAssetsPath = shared;
    return true;
}
