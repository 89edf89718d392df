// Internal-call bodies of NuvraEngine.Terrain: the behaviour's native terrain
// instance, made by Construct and destroyed by Cleanup, and its settings.
// The instance address comes back from scripts, so every call checks it
// against the instances that exist and raises NullReferenceException for
// anything else.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Mono/ComponentQueries.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Terrain/TerrainInstance.h"
#include "Runtime/Terrain/TerrainManager.h"

#include <vector>

namespace TerrainBindingsDetail
{
    // The instance behind an address from a script; null with
    // NullReferenceException pending when no such instance exists.
    TerrainInstance* Live(void* address)
    {
        // The address is only compared until IsLive accepts it. The cast and any use of the
        // instance come afterwards, because an address kept by a script may belong to an instance
        // that Cleanup has already deleted.
        if (TerrainInstance::IsLive(address))
            return static_cast<TerrainInstance*>(address);
        // Raising leaves the exception pending and control comes back here, so callers must still
        // test for null and return a neutral value of their own.
        RaiseNullExceptionObject();
        return nullptr;
    }

    // The managed Terrain component of an instance's game object, or null.
    MonoObject* TerrainInstanceToScripting(TerrainInstance* instance)
    {
        // Accepting null lets get_activeTerrain pass the manager's answer straight in, even when
        // no terrain is active.
        if (instance == nullptr || instance->GetGameObject() == nullptr)
            return nullptr;
        // The search goes by script class because the Terrain component is a managed behaviour.
        // The native TerrainInstance belongs to it but is not itself a component that could be
        // looked up.
        ComponentSearchKey key;
        key.kind = ComponentSearchKey::kByScriptClass;
        key.klass = GetEngineScriptingClass("Terrain");
        // Without the managed class there is nothing to match against, so the result is null and
        // no search is made.
        if (key.klass == nullptr)
            return nullptr;
        std::vector<Component*> found;
        CollectComponentsOnGameObject(*instance->GetGameObject(), key, true, found);
        // With several Terrain components on the object, the first one found is returned. The
        // empty test must come first, since front() on an empty vector is undefined.
        return found.empty() ? nullptr : GetOrCreateManagedObject(found.front());
    }

    void MakeSureObjectIsAlive(MonoObject* self) { ResolveNativeObject<MonoBehaviour>(self); }

    // Returns the raw address of a new instance, which the script keeps and hands back as the
    // address argument of the other calls. The instance then lives until Cleanup is called with
    // that address.
    void* Construct(MonoObject* self)
    {
        return GuardInternalCall([&]() -> void* {
            // The instance needs the behaviour's game object, so a self that does not resolve
            // gives a null address and nothing is allocated.
            MonoBehaviour* behaviour = ResolveNativeObjectOrThrow<MonoBehaviour>(self);
            if (behaviour == nullptr)
                return nullptr;
            // The new instance is not yet known to the manager. Internal_OnEnable registers it, so
            // a terrain that was made but never enabled is not added to the active list by these
            // bindings.
            return new TerrainInstance(behaviour->GetGameObjectPtr());
        });
    }

    // Ends the life of an instance made by Construct. A script that never got an address can still
    // call this, because null returns quietly.
    void Cleanup(MonoObject*, void* address)
    {
        // A null address was never made; anything else not alive is refused.
        if (address == nullptr)
            return;
        // Calling this again with an address that is no longer alive raises NullReferenceException
        // in Live and does not delete the memory twice.
        if (TerrainInstance* instance = Live(address))
        {
            // Must come before the delete, or the manager could keep a pointer to freed memory.
            // Internal_OnDisable may have unregistered the same instance earlier, so
            // UnregisterTerrain has to accept one that is no longer listed.
            if (TerrainManager* manager = GetTerrainManager())
                manager->UnregisterTerrain(instance);
            delete instance;
        }
    }

    // The 0 for a dead address can also be a real flag value. The pending exception is what tells
    // the two apart, and the same holds for the zero results of the other getters.
    int GetEditorRenderFlags(MonoObject*, void* address)
    {
        TerrainInstance* instance = Live(address);
        return instance != nullptr ? instance->editorRenderFlags : 0;
    }

    void SetEditorRenderFlags(MonoObject*, void* address, int flags)
    {
        if (TerrainInstance* instance = Live(address))
            instance->editorRenderFlags = flags;
    }

    // The instance holds a PPtr, so the data is dereferenced at the time of the call and then
    // wrapped for the script.
    MonoObject* Internal_GetTerrainData(MonoObject*, void* address)
    {
        TerrainInstance* instance = Live(address);
        return instance != nullptr ? GetOrCreateManagedObject(instance->GetTerrainData().Dereference()) : nullptr;
    }

    void Internal_SetTerrainData(MonoObject*, void* address, MonoObject* data)
    {
        if (TerrainInstance* instance = Live(address))
        {
            // A null reference is allowed here and raises nothing. It resolves to null, becomes
            // instance id 0 and so clears the terrain data.
            TerrainData* native = ResolveNativeObject<TerrainData>(data);
            // The link is stored by instance id and not as a raw pointer. It goes through
            // SetTerrainData, not a plain member write, so the instance can react to the change.
            instance->SetTerrainData(PPtr<TerrainData>(native != nullptr ? native->GetInstanceID() : 0));
        }
    }

    MonoObject* Internal_GetMaterialTemplate(MonoObject*, void* address)
    {
        TerrainInstance* instance = Live(address);
        return instance != nullptr ? GetOrCreateManagedObject(instance->materialTemplate.Dereference()) : nullptr;
    }

    void Internal_SetMaterialTemplate(MonoObject*, void* address, MonoObject* material)
    {
        if (TerrainInstance* instance = Live(address))
        {
            // Works like the terrain data setter: null turns into instance id 0 and removes the
            // template. Here the member is written directly, with no call that tells the instance
            // about it.
            Material* native = ResolveNativeObject<Material>(material);
            instance->materialTemplate = PPtr<Material>(native != nullptr ? native->GetInstanceID() : 0);
        }
    }

    // The plain settings, one member each.
    template<class T, T TerrainInstance::*kMember>
    T GetSetting(MonoObject*, void* address)
    {
        // kMember is a template argument, so each entry in the table gets a plain function of its
        // own for one member. A dead address gives T {}, which is 0 for the float and int settings
        // used here.
        TerrainInstance* instance = Live(address);
        return instance != nullptr ? instance->*kMember : T {};
    }

    // Stores the value just as the script sent it, with no clamping. A setting that needs a rule
    // or a side effect should have its own function, as the detail density and lightmap index do.
    template<class T, T TerrainInstance::*kMember>
    void SetSetting(MonoObject*, void* address, T value)
    {
        if (TerrainInstance* instance = Live(address))
            instance->*kMember = value;
    }

    // Separate from GetSetting because scripts use MonoBoolean, which is not the C++ bool the
    // member has. The && gives false for a dead address without reading the member.
    template<bool TerrainInstance::*kMember>
    MonoBoolean GetFlag(MonoObject*, void* address)
    {
        TerrainInstance* instance = Live(address);
        return instance != nullptr && instance->*kMember;
    }

    // The comparison with 0 turns any nonzero byte into true, so a 2 from the script is stored as
    // a proper bool.
    template<bool TerrainInstance::*kMember>
    void SetFlag(MonoObject*, void* address, MonoBoolean value)
    {
        if (TerrainInstance* instance = Live(address))
            instance->*kMember = value != 0;
    }

    // Density goes through accessors and not through GetSetting, so TerrainInstance decides what
    // is stored and reported.
    float Internal_GetDetailObjectDensity(MonoObject*, void* address)
    {
        TerrainInstance* instance = Live(address);
        return instance != nullptr ? instance->GetDetailObjectDensity() : 0.0f;
    }

    void Internal_SetDetailObjectDensity(MonoObject*, void* address, float density)
    {
        if (TerrainInstance* instance = Live(address))
            instance->SetDetailObjectDensity(density);
    }

    int Internal_GetLightmapIndex(MonoObject*, void* address)
    {
        TerrainInstance* instance = Live(address);
        // The fallback is -1 and not 0, because 0 could be taken for the first lightmap.
        return instance != nullptr ? instance->GetLightmapIndex() : -1;
    }

    void Internal_SetLightmapIndex(MonoObject*, void* address, int index)
    {
        if (TerrainInstance* instance = Live(address))
            instance->SetLightmapIndex(index);
    }

    // The lightmap size stays as made.
    void Internal_SetLightmapSize(MonoObject*, void* address, int) { Live(address); }

    // The vector comes by address and is read only after the instance is known to be alive. The
    // caller must pass a valid pointer, since only the terrain address is checked here.
    float INTERNAL_CALL_Internal_SampleHeight(MonoObject*, void* address, const Vector3f* position)
    {
        TerrainInstance* instance = Live(address);
        return instance != nullptr ? instance->SampleHeight(*position) : 0.0f;
    }

    void Internal_ApplyDelayedHeightmapModification(MonoObject*, void* address)
    {
        // The liveness check is inside the guarded body too, so the whole call runs under
        // GuardInternalCall.
        GuardInternalCall([&] {
            if (TerrainInstance* instance = Live(address))
                instance->ApplyDelayedHeightmapModification();
        });
    }

    // The script's tree record is read in place as a native TreeInstance, so both sides must agree
    // on its layout.
    void INTERNAL_CALL_Internal_AddTreeInstance(MonoObject*, void* address, const TreeInstance* tree)
    {
        GuardInternalCall([&] {
            if (TerrainInstance* instance = Live(address))
                instance->AddTreeInstance(*tree);
        });
    }

    // Returns nothing to the script, while the call of the same name on TerrainData hands back an
    // int from its tree database.
    void INTERNAL_CALL_Internal_RemoveTrees(MonoObject*, void* address, const Vector2f* position, float radius, int prototypeIndex)
    {
        GuardInternalCall([&] {
            if (TerrainInstance* instance = Live(address))
                instance->RemoveTrees(*position, radius, prototypeIndex);
        });
    }

    // A neighbour address is checked like the terrain's own; zero is none.
    void Internal_SetNeighbors(MonoObject*, void* address, void* left, void* top, void* right, void* bottom)
    {
        // The terrain itself is checked before its neighbours, so with a dead terrain the
        // neighbour addresses are not looked at.
        TerrainInstance* instance = Live(address);
        if (instance == nullptr)
            return;
        // Starts as four nulls, so a side whose address is zero stays without a neighbour.
        TerrainInstance* neighbours[4] = {};
        // The order left, top, right, bottom must match the argument order of SetNeighbors below,
        // because the sides are told apart by index alone.
        void* addresses[4] = { left, top, right, bottom };
        // All or nothing: with left zero, top alive and right dead, the loop returns at i = 2 with
        // the exception pending, and SetNeighbors is not called although top was resolved. The
        // links the terrain had before stay in place.
        for (int i = 0; i < 4; ++i)
            if (addresses[i] != nullptr && (neighbours[i] = Live(addresses[i])) == nullptr)
                return;
        // Sets the links of this terrain alone. The neighbours are not told, so the script has to
        // make the matching call on each of them.
        instance->SetNeighbors(neighbours[0], neighbours[1], neighbours[2], neighbours[3]);
    }

    Vector3f Internal_GetPosition(MonoObject*, void* address)
    {
        TerrainInstance* instance = Live(address);
        // The zero vector is also a valid position, so it does not by itself show that the address
        // was dead.
        return instance != nullptr ? instance->GetPosition() : Vector3f::zero();
    }

    void Internal_Flush(MonoObject*, void* address)
    {
        if (TerrainInstance* instance = Live(address))
            instance->Flush();
    }

    // The flags are handed on untouched, and their meaning belongs to TerrainInstance.
    void Internal_OnTerrainChanged(MonoObject*, void* address, int flags)
    {
        GuardInternalCall([&] {
            if (TerrainInstance* instance = Live(address))
                instance->OnTerrainChanged(flags);
        });
    }

    void Internal_OnEnable(MonoObject*, void* address)
    {
        GuardInternalCall([&] {
            if (TerrainInstance* instance = Live(address))
            {
                // The instance is enabled before it is registered, so the manager does not list a
                // terrain whose OnEnable has not run yet. A missing manager skips the registration
                // but not the enabling.
                instance->OnEnable();
                if (TerrainManager* manager = GetTerrainManager())
                    manager->RegisterActiveTerrain(instance);
            }
        });
    }

    void Internal_OnDisable(MonoObject*, void* address)
    {
        GuardInternalCall([&] {
            if (TerrainInstance* instance = Live(address))
            {
                // The reverse of Internal_OnEnable: the terrain leaves the manager's list first,
                // then is disabled, and is flushed last. Swapping the first two would leave a
                // disabled terrain listed for a moment.
                if (TerrainManager* manager = GetTerrainManager())
                    manager->UnregisterTerrain(instance);
                instance->OnDisable();
                instance->Flush();
            }
        });
    }

    MonoObject* get_activeTerrain()
    {
        TerrainManager* manager = GetTerrainManager();
        // Null can mean no manager, no active terrain, or an active one whose game object has no
        // managed Terrain component. None of these raises an exception here.
        return manager != nullptr ? TerrainInstanceToScripting(manager->GetActiveTerrain()) : nullptr;
    }

    MonoArray* get_activeTerrains()
    {
        return GuardInternalCall([&]() -> MonoArray* {
            TerrainManager* manager = GetTerrainManager();
            std::vector<TerrainInstance*> terrains;
            // The pointers are copied before any managed object is made, so the loop below does
            // not walk the manager's own container. The two iterators come from separate calls, so
            // GetActiveTerrains must return a reference to one container and not a copy.
            if (manager != nullptr)
                terrains.assign(manager->GetActiveTerrains().begin(), manager->GetActiveTerrains().end());
            // Without a manager the list is empty, and the script gets an array of length 0
            // instead of null.
            MonoArray* array = CreateScriptingArray(GetEngineScriptingClass("Terrain"), terrains.size());
            if (array == nullptr)
                return nullptr;
            // The array keeps one slot per active instance. An instance without a managed
            // component leaves null in its slot, so positions do not shift.
            for (size_t i = 0; i < terrains.size(); ++i)
                SetScriptingArrayObjectElement(array, i, TerrainInstanceToScripting(terrains[i]));
            return array;
        });
    }

    using TI = TerrainInstance;
    // Entries such as GetSetting<float, &TI::treeDistance> stand in extra parentheses because the
    // preprocessor would otherwise split the macro arguments at the comma inside the angle
    // brackets. The GetFlag and SetFlag entries have one template argument and need none.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Terrain::MakeSureObjectIsAlive", MakeSureObjectIsAlive),
        NUVRA_BINDING("NuvraEngine.Terrain::Construct", Construct),
        NUVRA_BINDING("NuvraEngine.Terrain::Cleanup", Cleanup),
        NUVRA_BINDING("NuvraEngine.Terrain::GetEditorRenderFlags", GetEditorRenderFlags),
        NUVRA_BINDING("NuvraEngine.Terrain::SetEditorRenderFlags", SetEditorRenderFlags),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetTerrainData", Internal_GetTerrainData),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetTerrainData", Internal_SetTerrainData),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetMaterialTemplate", Internal_GetMaterialTemplate),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetMaterialTemplate", Internal_SetMaterialTemplate),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetTreeDistance", (GetSetting<float, &TI::treeDistance>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetTreeDistance", (SetSetting<float, &TI::treeDistance>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetTreeBillboardDistance", (GetSetting<float, &TI::treeBillboardDistance>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetTreeBillboardDistance", (SetSetting<float, &TI::treeBillboardDistance>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetTreeCrossFadeLength", (GetSetting<float, &TI::treeCrossFadeLength>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetTreeCrossFadeLength", (SetSetting<float, &TI::treeCrossFadeLength>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetTreeMaximumFullLODCount", (GetSetting<int, &TI::treeMaximumFullLODCount>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetTreeMaximumFullLODCount", (SetSetting<int, &TI::treeMaximumFullLODCount>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetDetailObjectDistance", (GetSetting<float, &TI::detailObjectDistance>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetDetailObjectDistance", (SetSetting<float, &TI::detailObjectDistance>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetDetailObjectDensity", Internal_GetDetailObjectDensity),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetDetailObjectDensity", Internal_SetDetailObjectDensity),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetHeightmapPixelError", (GetSetting<float, &TI::heightmapPixelError>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetHeightmapPixelError", (SetSetting<float, &TI::heightmapPixelError>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetBasemapDistance", (GetSetting<float, &TI::basemapDistance>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetBasemapDistance", (SetSetting<float, &TI::basemapDistance>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetHeightmapMaximumLOD", (GetSetting<int, &TI::heightmapMaximumLOD>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetHeightmapMaximumLOD", (SetSetting<int, &TI::heightmapMaximumLOD>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetCastShadows", GetFlag<&TI::castShadows>),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetCastShadows", SetFlag<&TI::castShadows>),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetLightmapIndex", Internal_GetLightmapIndex),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetLightmapIndex", Internal_SetLightmapIndex),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetLightmapSize", (GetSetting<int, &TI::lightmapSize>)),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetLightmapSize", Internal_SetLightmapSize),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetDrawTreesAndFoliage", GetFlag<&TI::drawTreesAndFoliage>),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetDrawTreesAndFoliage", SetFlag<&TI::drawTreesAndFoliage>),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetCollectDetailPatches", GetFlag<&TI::collectDetailPatches>),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetCollectDetailPatches", SetFlag<&TI::collectDetailPatches>),
        NUVRA_BINDING("NuvraEngine.Terrain::INTERNAL_CALL_Internal_SampleHeight", INTERNAL_CALL_Internal_SampleHeight),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_ApplyDelayedHeightmapModification", Internal_ApplyDelayedHeightmapModification),
        NUVRA_BINDING("NuvraEngine.Terrain::INTERNAL_CALL_Internal_AddTreeInstance", INTERNAL_CALL_Internal_AddTreeInstance),
        NUVRA_BINDING("NuvraEngine.Terrain::INTERNAL_CALL_Internal_RemoveTrees", INTERNAL_CALL_Internal_RemoveTrees),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_SetNeighbors", Internal_SetNeighbors),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_GetPosition", Internal_GetPosition),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_Flush", Internal_Flush),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_OnTerrainChanged", Internal_OnTerrainChanged),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_OnEnable", Internal_OnEnable),
        NUVRA_BINDING("NuvraEngine.Terrain::Internal_OnDisable", Internal_OnDisable),
        NUVRA_BINDING("NuvraEngine.Terrain::get_activeTerrain", get_activeTerrain),
        NUVRA_BINDING("NuvraEngine.Terrain::get_activeTerrains", get_activeTerrains),
    };
    // The table is handed over when this object is constructed at static initialisation, so an
    // entry has to be in kBindings to be registered.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
