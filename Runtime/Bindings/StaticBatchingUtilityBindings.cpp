// Internal calls of NuvraEngine.StaticBatchingUtility: the two halves of a
// static batch, the merged vertices of every batched mesh in a new mesh and
// then one submesh per batched submesh in it.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Mesh/MeshCombiner.h"

#include <vector>

namespace StaticBatchingUtilityBindingsDetail
{
    // MeshSubsetCombineUtility.MeshInstance and .SubMeshInstance as they lie
    // in their arrays.
    struct ScriptingMeshInstance
    {
        // Static batching takes two calls, in this order: InternalCombineVertices merges an array
        // of mesh instances into a new mesh, and InternalCombineIndices then builds the submeshes
        // of that mesh from a second array. Both read the managed elements in place through
        // structs that mirror their layout and copy them into MeshCombineEntry records for the
        // combiner. The second call also sets the final flags and awakens the mesh, which makes it
        // the closing step.
        int32_t meshInstanceID;
        Matrix4x4f transform;
        Vector4f lightmapTilingOffset;
    };
    // A 4-byte id, a 64-byte matrix and a 16-byte vector make 84 with no padding. Array elements
    // are stepped over by this size, so a mismatch would misread everything after the first
    // element.
    static_assert(sizeof(ScriptingMeshInstance) == 84);

    struct ScriptingSubMeshInstance
    {
        int32_t meshInstanceID;
        int32_t vertexOffset;
        // Not copied into the combine entries, but its four bytes must stay so that subMeshIndex
        // lies at offset 12.
        int32_t gameObjectInstanceID;
        int32_t subMeshIndex;
        Matrix4x4f transform;
    };
    // Four 4-byte integers and a 64-byte matrix: 16 + 64 = 80.
    static_assert(sizeof(ScriptingSubMeshInstance) == 80);

    Mesh* MeshOfInstanceID(int instanceID)
    {
        // Id 0 gives null without going through a PPtr.
        return instanceID != 0 ? static_cast<Mesh*>(PPtr<Mesh>(instanceID)) : nullptr;
    }

    MonoObject* StaticBatchingUtility_InternalCombineVertices(MonoArray* meshes, MonoString* meshName)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            if (meshes == nullptr)
            {
                RaiseNullException("(null)");
                return nullptr;
            }
            const size_t count = GetScriptingArrayLength(meshes);
            std::vector<MeshCombineEntry> entries(count);
            for (size_t i = 0; i < count; ++i)
            {
                const auto* element = GetScriptingArrayElementPtr<ScriptingMeshInstance>(meshes, i);
                // An entry whose mesh is null keeps its place, so entry i always belongs to array
                // element i.
                entries[i].mesh = MeshOfInstanceID(element->meshInstanceID);
                entries[i].transform = element->transform;
                entries[i].lightmapTilingOffset = element->lightmapTilingOffset;
            }
            Mesh* merged = CreateMeshObject(kAwakeDefault);
            if (merged == nullptr)
                return nullptr;
            CombineMeshVertices(entries, meshName != nullptr ? ScriptingStringToStdString(meshName) : std::string(),
                *merged, true);
            return GetOrCreateManagedObject(merged);
        });
    }

    // The merged mesh keeps its indices for drawing and no readable copy.
    void StaticBatchingUtility_InternalCombineIndices(MonoArray* submeshes, MonoObject* combinedMesh)
    {
        GuardInternalCall([&] {
            if (submeshes == nullptr)
            {
                RaiseNullException("(null)");
                return;
            }
            // The array is checked first and raises when null; a missing merged mesh just ends the
            // call.
            Mesh* merged = ResolveNativeObject<Mesh>(combinedMesh);
            if (merged == nullptr)
                return;
            const size_t count = GetScriptingArrayLength(submeshes);
            std::vector<MeshCombineEntry> entries(count);
            for (size_t i = 0; i < count; ++i)
            {
                const auto* element = GetScriptingArrayElementPtr<ScriptingSubMeshInstance>(submeshes, i);
                entries[i].mesh = MeshOfInstanceID(element->meshInstanceID);
                entries[i].vertexOffset = element->vertexOffset;
                entries[i].subMeshIndex = element->subMeshIndex;
                entries[i].transform = element->transform;
            }
            CombineMeshIndices(entries, *merged, false, true);
            // Both flags are set after the indices are combined and before the awake, so
            // AwakeFromLoad sees them in their final state.
            merged->SetIsReadable(false);
            merged->SetKeepIndices(true);
            merged->AwakeFromLoad(kAwakeDefault);
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.StaticBatchingUtility::InternalCombineVertices",
            StaticBatchingUtility_InternalCombineVertices),
        NUVRA_BINDING("NuvraEngine.StaticBatchingUtility::InternalCombineIndices",
            StaticBatchingUtility_InternalCombineIndices),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
