// Internal calls of NuvraEngine.Mesh: creation, the vertex streams and the
// index lists a script fills in and reads back, the bounds they give, the
// skin, blend shape names, and meshes merged from instances.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Core/Geometry/TriangleStrips.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Mesh/MeshCombiner.h"
#include "Runtime/Mono/CommonScriptingClasses.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace MeshBindingsDetail
{
    // The common class table's slots of the managed element types.
    constexpr int kVector2Slot = 3;
    constexpr int kVector3Slot = 4;
    constexpr int kVector4Slot = 5;
    constexpr int kMatrix4x4Slot = 9;
    constexpr int kColorSlot = 13;
    constexpr int kColor32Slot = 14;
    constexpr int kInt32Slot = 32;
    constexpr int kBoneWeightSlot = 68;

    Mesh* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Mesh>(self); }

    // A mesh made without a readable copy can be drawn, not read or changed:
    // the member is named in the error ("access <stream>" or "call <method>()").
    Mesh* Readable(MonoObject* self, const char* what)
    {
        Mesh* mesh = Self(self);
        if (mesh != nullptr && !mesh->CanAccessFromScript())
        {
            ErrorStringObject("Not allowed to " + std::string(what) + " on mesh '" + std::string(mesh->GetName()) + "'",
                mesh->GetInstanceID());
            return nullptr;
        }
        return mesh;
    }

    template<class T>
    const T* ArrayData(MonoArray* array)
    {
        return GetScriptingArrayLength(array) != 0 ? GetScriptingArrayElementPtr<T>(array, 0) : nullptr;
    }

    void Mesh_Internal_Create(MonoObject* mono)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(mono) == nullptr)
                return;
            Mesh* mesh = CreateMeshObject(kAwakeCreatedFromCode);
            if (mesh == nullptr)
                return;
            BindManagedObject(mono, *mesh);
        });
    }

    void Mesh_Clear(MonoObject* self, MonoBoolean keepVertexLayout)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Self(self))
                mesh->Clear(keepVertexLayout != 0);
        });
    }

    void Mesh_MarkDynamic(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Self(self))
                mesh->MarkDynamic();
        });
    }

    void Mesh_RecalculateBounds(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Readable(self, "call RecalculateBounds()"))
                mesh->RecalculateBounds();
        });
    }

    int Mesh_get_vertexCount(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Mesh* mesh = Self(self);
            return mesh != nullptr ? int(mesh->GetVertexCount()) : 0;
        });
    }

    int Mesh_get_subMeshCount(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Mesh* mesh = Self(self);
            return mesh != nullptr ? mesh->GetSubMeshCount() : 0;
        });
    }

    MonoBoolean Mesh_get_isReadable(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Mesh* mesh = Self(self);
            return mesh != nullptr && mesh->IsReadable();
        });
    }

    MonoArray* Mesh_get_vertices(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Mesh* mesh = Readable(self, "access vertices");
            const uint32_t count = mesh != nullptr ? mesh->GetVertexCount() : 0;
            MonoArray* array = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kVector3Slot), count);
            if (array != nullptr && count != 0)
                mesh->ExtractVertices(GetScriptingArrayElementPtr<Vector3f>(array, 0));
            return array;
        });
    }

    void Mesh_set_vertices(MonoObject* self, MonoArray* values)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Readable(self, "access vertices"))
                mesh->SetVertices(ArrayData<Vector3f>(values), uint32_t(GetScriptingArrayLength(values)));
        });
    }

    void Mesh_set_normals(MonoObject* self, MonoArray* values)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Readable(self, "access normals"))
                mesh->SetNormals(ArrayData<Vector3f>(values), uint32_t(GetScriptingArrayLength(values)));
        });
    }

    void Mesh_set_tangents(MonoObject* self, MonoArray* values)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Readable(self, "access tangents"))
                mesh->SetTangents(ArrayData<float>(values), uint32_t(GetScriptingArrayLength(values)));
        });
    }

    void Mesh_set_uv(MonoObject* self, MonoArray* values)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Readable(self, "access uv"))
                mesh->SetUV(0, ArrayData<Vector2f>(values), uint32_t(GetScriptingArrayLength(values)));
        });
    }

    void Mesh_set_colors32(MonoObject* self, MonoArray* values)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Readable(self, "access colors"))
                mesh->SetColors32(ArrayData<uint32_t>(values), uint32_t(GetScriptingArrayLength(values)));
        });
    }

    MonoArray* Mesh_get_triangles(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            std::vector<int32_t> triangles;
            if (Mesh* mesh = Readable(self, "access triangles"))
                mesh->GetAllTriangles(triangles);
            MonoArray* array = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kInt32Slot), triangles.size());
            if (array != nullptr && !triangles.empty())
                std::copy(triangles.begin(), triangles.end(), GetScriptingArrayElementPtr<int32_t>(array, 0));
            return array;
        });
    }

    // One list for the whole mesh: it becomes the only submesh.
    void Mesh_set_triangles(MonoObject* self, MonoArray* values)
    {
        GuardInternalCall([&] {
            Mesh* mesh = Readable(self, "access triangles");
            if (mesh == nullptr)
                return;
            if (values == nullptr)
            {
                RaiseNullException("(null)");
                return;
            }
            mesh->SetSubMeshCount(1, true);
            mesh->SetIndices(ArrayData<int32_t>(values), uint32_t(GetScriptingArrayLength(values)), 0,
                kMeshTopologyTriangles, 0);
        });
    }

    void Mesh_INTERNAL_get_bounds(MonoObject* self, AABB* out)
    {
        GuardInternalCall([&] {
            Mesh* mesh = Self(self);
            *out = mesh != nullptr ? mesh->GetLocalAABB() : AABB();
        });
    }


    // The managed CombineInstance as it lies in its array.
    struct ScriptingCombineInstance
    {
        int32_t meshInstanceID;
        int32_t subMeshIndex;
        Matrix4x4f transform;
    };
    static_assert(sizeof(ScriptingCombineInstance) == 72);

    // A vertex channel as a new array of vertex-count elements; an empty
    // one for a mesh that cannot be read or lacks the channel.
    MonoArray* ChannelArray(MonoObject* self, const char* what, int channel, int slot, size_t elementSize)
    {
        Mesh* mesh = Readable(self, what);
        MonoClass* klass = GetCommonScriptingClasses().GetClass(slot);
        if (mesh == nullptr || (mesh->GetAvailableChannels() & (1u << channel)) == 0)
            return CreateScriptingArray(klass, 0);
        const uint32_t count = mesh->GetVertexCount();
        MonoArray* array = CreateScriptingArray(klass, count);
        StrideIterator it = mesh->GetVertexData().GetChannelBegin(channel);
        if (array != nullptr && count != 0 && it.pointer != nullptr)
        {
            auto* out = static_cast<uint8_t*>(GetScriptingArrayElementPtr(array, 0, elementSize));
            for (uint32_t v = 0; v < count; ++v)
                std::memcpy(out + size_t(v) * elementSize, it.pointer + size_t(v) * size_t(it.stride), elementSize);
        }
        return array;
    }

    MonoArray* IntArray(const std::vector<int32_t>& values)
    {
        MonoArray* array = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kInt32Slot), values.size());
        if (array != nullptr && !values.empty())
            std::copy(values.begin(), values.end(), GetScriptingArrayElementPtr<int32_t>(array, 0));
        return array;
    }

    MonoArray* Mesh_get_normals(MonoObject* self)
    {
        return GuardInternalCall([&] { return ChannelArray(self, "access normals", kShaderChannelNormal, kVector3Slot, 12); });
    }

    MonoArray* Mesh_get_tangents(MonoObject* self)
    {
        return GuardInternalCall([&] { return ChannelArray(self, "access tangents", kShaderChannelTangent, kVector4Slot, 16); });
    }

    MonoArray* Mesh_get_uv(MonoObject* self)
    {
        return GuardInternalCall([&] { return ChannelArray(self, "access uv", kShaderChannelTexCoord0, kVector2Slot, 8); });
    }

    MonoArray* Mesh_get_uv2(MonoObject* self)
    {
        return GuardInternalCall([&] { return ChannelArray(self, "access uv2", kShaderChannelTexCoord1, kVector2Slot, 8); });
    }

    void Mesh_set_uv2(MonoObject* self, MonoArray* values)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Readable(self, "access uv2"))
                mesh->SetUV(1, ArrayData<Vector2f>(values), uint32_t(GetScriptingArrayLength(values)));
        });
    }

    MonoArray* Mesh_get_colors32(MonoObject* self)
    {
        return GuardInternalCall([&] { return ChannelArray(self, "access colors", kShaderChannelColor, kColor32Slot, 4); });
    }

    // The colour bytes, each divided by 255.
    MonoArray* Mesh_get_colors(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Mesh* mesh = Readable(self, "access colors");
            MonoClass* klass = GetCommonScriptingClasses().GetClass(kColorSlot);
            if (mesh == nullptr || (mesh->GetAvailableChannels() & (1u << kShaderChannelColor)) == 0)
                return CreateScriptingArray(klass, 0);
            MonoArray* array = CreateScriptingArray(klass, mesh->GetVertexCount());
            if (array != nullptr && mesh->GetVertexCount() != 0)
                mesh->ExtractColors(GetScriptingArrayElementPtr<float>(array, 0));
            return array;
        });
    }

    void Mesh_set_colors(MonoObject* self, MonoArray* values)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Readable(self, "access colors"))
                mesh->SetColors(ArrayData<float>(values), uint32_t(GetScriptingArrayLength(values)));
        });
    }

    void Mesh_INTERNAL_set_bounds(MonoObject* self, const AABB* bounds)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Self(self))
                mesh->SetBounds(*bounds);
        });
    }

    void Mesh_RecalculateNormals(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Readable(self, "call RecalculateNormals()"))
                mesh->RecalculateNormals();
        });
    }

    void Mesh_Optimize(MonoObject* /*self*/)
    {
    }

    MonoArray* Mesh_GetTriangles(MonoObject* self, int submesh)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            std::vector<int32_t> triangles;
            if (Mesh* mesh = Readable(self, "call GetTriangles()"))
                mesh->GetTriangles(submesh, triangles);
            return IntArray(triangles);
        });
    }

    void Mesh_SetTriangles(MonoObject* self, MonoArray* triangles, int submesh)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Readable(self, "call SetTriangles()"))
                mesh->SetIndices(ArrayData<int32_t>(triangles), uint32_t(GetScriptingArrayLength(triangles)), submesh,
                    kMeshTopologyTriangles, 0);
        });
    }

    MonoArray* Mesh_GetIndices(MonoObject* self, int submesh)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            std::vector<int32_t> indices;
            if (Mesh* mesh = Readable(self, "call GetIndices()"))
                mesh->GetIndices(submesh, indices);
            return IntArray(indices);
        });
    }

    void Mesh_SetIndices(MonoObject* self, MonoArray* indices, int topology, int submesh)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Readable(self, "call SetIndices()"))
                mesh->SetIndices(ArrayData<int32_t>(indices), uint32_t(GetScriptingArrayLength(indices)), submesh, topology, 0);
        });
    }

    // The index is compared unsigned, so a negative one is out of bounds.
    int Mesh_GetTopology(MonoObject* self, int submesh)
    {
        return GuardInternalCall([&]() -> int {
            Mesh* mesh = Self(self);
            if (mesh == nullptr)
                return 0;
            if (uint32_t(submesh) >= uint32_t(mesh->GetSubMeshCount()))
            {
                ErrorStringObject("Failed getting topology. Submesh index is out of bounds.", mesh->GetInstanceID());
                return 0;
            }
            return mesh->GetSubMesh(submesh).topology;
        });
    }

    void Mesh_set_subMeshCount(MonoObject* self, int count)
    {
        GuardInternalCall([&] {
            Mesh* mesh = Self(self);
            if (mesh == nullptr)
                return;
            if (count < 0)
            {
                ErrorStringObject("subMeshCount can't be set to negative value", mesh->GetInstanceID());
                return;
            }
            mesh->SetSubMeshCount(uint32_t(count), true);
        });
    }

    void Mesh_SetTriangleStrip(MonoObject* self, MonoArray* strip, int submesh)
    {
        GuardInternalCall([&] {
            Mesh* mesh = Self(self);
            if (mesh == nullptr)
                return;
            const size_t count = GetScriptingArrayLength(strip);
            std::vector<uint32_t> indices(count);
            if (count != 0)
                std::copy_n(GetScriptingArrayElementPtr<int32_t>(strip, 0), count, indices.begin());
            std::vector<uint32_t> triangles(size_t(CountTrianglesInStripU32(indices.data(), count)) * 3);
            if (!triangles.empty())
                DestripifyU32(indices.data(), count, triangles.data());
            mesh->SetIndices(triangles.data(), uint32_t(triangles.size()), submesh, kMeshTopologyTriangles, 0x02);
        });
    }

    MonoArray* Mesh_GetTriangleStrip(MonoObject* self, int submesh)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            std::vector<int32_t> strip;
            if (Mesh* mesh = Self(self))
            {
                std::vector<int32_t> triangles;
                mesh->GetTriangles(submesh, triangles);
                const std::vector<uint32_t> list(triangles.begin(), triangles.end());
                std::vector<uint32_t> joined;
                if (Stripify(list.data(), list.size(), joined))
                    strip.assign(joined.begin(), joined.end());
            }
            return IntArray(strip);
        });
    }

    MonoArray* Mesh_get_boneWeights(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Mesh* mesh = Self(self);
            MonoClass* klass = GetCommonScriptingClasses().GetClass(kBoneWeightSlot);
            const std::vector<BoneInfluence>* skin = mesh != nullptr ? &mesh->GetSkin() : nullptr;
            const size_t count = skin != nullptr && !skin->empty() ? mesh->GetVertexCount() : 0;
            MonoArray* array = CreateScriptingArray(klass, count);
            if (array != nullptr && count != 0)
                std::copy_n(skin->begin(), std::min(count, skin->size()), GetScriptingArrayElementPtr<BoneInfluence>(array, 0));
            return array;
        });
    }

    void Mesh_set_boneWeights(MonoObject* self, MonoArray* weights)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Self(self))
                mesh->SetBoneWeights(ArrayData<BoneInfluence>(weights), uint32_t(GetScriptingArrayLength(weights)));
        });
    }

    MonoArray* Mesh_get_bindposes(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Mesh* mesh = Self(self);
            const std::vector<Matrix4x4f>* poses = mesh != nullptr ? &mesh->GetBindPose() : nullptr;
            const size_t count = poses != nullptr ? poses->size() : 0;
            MonoArray* array = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kMatrix4x4Slot), count);
            if (array != nullptr && count != 0)
                std::copy(poses->begin(), poses->end(), GetScriptingArrayElementPtr<Matrix4x4f>(array, 0));
            return array;
        });
    }

    void Mesh_set_bindposes(MonoObject* self, MonoArray* poses)
    {
        GuardInternalCall([&] {
            if (Mesh* mesh = Self(self))
                mesh->SetBindposes(ArrayData<Matrix4x4f>(poses), uint32_t(GetScriptingArrayLength(poses)));
        });
    }

    // Only a readable mesh uploads; one that is not already has.
    void Mesh_UploadMeshData(MonoObject* self, MonoBoolean markNoLongerReadable)
    {
        GuardInternalCall([&] {
            Mesh* mesh = Self(self);
            if (mesh != nullptr && mesh->IsReadable())
                mesh->UploadMeshData(markNoLongerReadable != 0);
        });
    }

    int Mesh_get_blendShapeCount(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Mesh* mesh = Self(self);
            return mesh != nullptr ? int(mesh->GetBlendShapeData().channels.size()) : 0;
        });
    }

    MonoString* Mesh_GetBlendShapeName(MonoObject* self, int index)
    {
        return GuardInternalCall([&]() -> MonoString* {
            Mesh* mesh = Self(self);
            if (mesh == nullptr)
                return nullptr;
            const BlendShapeData& shapes = mesh->GetBlendShapeData();
            if (index < 0 || size_t(index) >= shapes.channels.size())
            {
                RaiseArgumentException("Blend shape data index out of range.");
                return nullptr;
            }
            return StdStringToScriptingString(shapes.GetChannelName(index));
        });
    }

    int Mesh_GetBlendShapeIndex(MonoObject* self, MonoString* name)
    {
        return GuardInternalCall([&]() -> int {
            Mesh* mesh = Self(self);
            return mesh != nullptr ? mesh->GetBlendShapeData().GetChannelIndex(ScriptingStringToStdString(name)) : -1;
        });
    }

    Mesh* MeshOfInstanceID(int instanceID)
    {
        return instanceID != 0 ? static_cast<Mesh*>(PPtr<Mesh>(instanceID)) : nullptr;
    }

    void Mesh_CombineMeshes(MonoObject* self, MonoArray* combine, MonoBoolean mergeSubMeshes, MonoBoolean useMatrices)
    {
        GuardInternalCall([&] {
            Mesh* target = Self(self);
            if (target == nullptr)
                return;
            if (combine == nullptr)
            {
                RaiseNullException("(null)");
                return;
            }
            const size_t count = GetScriptingArrayLength(combine);
            std::vector<MeshCombineEntry> entries(count);
            for (size_t i = 0; i < count; ++i)
            {
                const auto* element = GetScriptingArrayElementPtr<ScriptingCombineInstance>(combine, i);
                entries[i].mesh = MeshOfInstanceID(element->meshInstanceID);
                entries[i].subMeshIndex = element->subMeshIndex;
                entries[i].transform = element->transform;
            }
            CombineMeshes(entries, *target, mergeSubMeshes != 0, useMatrices != 0);
        });
    }

    // An instance method of the value type: the first argument is the
    // value's address, unused.
    MonoObject* CombineInstance_InternalGetMesh(void* /*self*/, int instanceID)
    {
        return GuardInternalCall([&]() -> MonoObject* { return GetOrCreateManagedObject(MeshOfInstanceID(instanceID)); });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Mesh::Internal_Create", Mesh_Internal_Create),
        NUVRA_BINDING("NuvraEngine.Mesh::Clear", Mesh_Clear),
        NUVRA_BINDING("NuvraEngine.Mesh::MarkDynamic", Mesh_MarkDynamic),
        NUVRA_BINDING("NuvraEngine.Mesh::RecalculateBounds", Mesh_RecalculateBounds),
        NUVRA_BINDING("NuvraEngine.Mesh::get_vertexCount", Mesh_get_vertexCount),
        NUVRA_BINDING("NuvraEngine.Mesh::get_subMeshCount", Mesh_get_subMeshCount),
        NUVRA_BINDING("NuvraEngine.Mesh::get_isReadable", Mesh_get_isReadable),
        NUVRA_BINDING("NuvraEngine.Mesh::get_canAccess", Mesh_get_isReadable),
        NUVRA_BINDING("NuvraEngine.Mesh::get_vertices", Mesh_get_vertices),
        NUVRA_BINDING("NuvraEngine.Mesh::set_vertices", Mesh_set_vertices),
        NUVRA_BINDING("NuvraEngine.Mesh::set_normals", Mesh_set_normals),
        NUVRA_BINDING("NuvraEngine.Mesh::set_tangents", Mesh_set_tangents),
        NUVRA_BINDING("NuvraEngine.Mesh::set_uv", Mesh_set_uv),
        NUVRA_BINDING("NuvraEngine.Mesh::set_colors32", Mesh_set_colors32),
        NUVRA_BINDING("NuvraEngine.Mesh::get_triangles", Mesh_get_triangles),
        NUVRA_BINDING("NuvraEngine.Mesh::set_triangles", Mesh_set_triangles),
        NUVRA_BINDING("NuvraEngine.Mesh::INTERNAL_get_bounds", Mesh_INTERNAL_get_bounds),
        NUVRA_BINDING("NuvraEngine.Mesh::CombineMeshes", Mesh_CombineMeshes),
        NUVRA_BINDING("NuvraEngine.Mesh::get_normals", Mesh_get_normals),
        NUVRA_BINDING("NuvraEngine.Mesh::get_tangents", Mesh_get_tangents),
        NUVRA_BINDING("NuvraEngine.Mesh::get_uv", Mesh_get_uv),
        NUVRA_BINDING("NuvraEngine.Mesh::get_uv2", Mesh_get_uv2),
        NUVRA_BINDING("NuvraEngine.Mesh::set_uv2", Mesh_set_uv2),
        NUVRA_BINDING("NuvraEngine.Mesh::get_colors", Mesh_get_colors),
        NUVRA_BINDING("NuvraEngine.Mesh::set_colors", Mesh_set_colors),
        NUVRA_BINDING("NuvraEngine.Mesh::get_colors32", Mesh_get_colors32),
        NUVRA_BINDING("NuvraEngine.Mesh::INTERNAL_set_bounds", Mesh_INTERNAL_set_bounds),
        NUVRA_BINDING("NuvraEngine.Mesh::RecalculateNormals", Mesh_RecalculateNormals),
        NUVRA_BINDING("NuvraEngine.Mesh::Optimize", Mesh_Optimize),
        NUVRA_BINDING("NuvraEngine.Mesh::GetTriangles", Mesh_GetTriangles),
        NUVRA_BINDING("NuvraEngine.Mesh::SetTriangles", Mesh_SetTriangles),
        NUVRA_BINDING("NuvraEngine.Mesh::GetIndices", Mesh_GetIndices),
        NUVRA_BINDING("NuvraEngine.Mesh::SetIndices", Mesh_SetIndices),
        NUVRA_BINDING("NuvraEngine.Mesh::GetTopology", Mesh_GetTopology),
        NUVRA_BINDING("NuvraEngine.Mesh::set_subMeshCount", Mesh_set_subMeshCount),
        NUVRA_BINDING("NuvraEngine.Mesh::SetTriangleStrip", Mesh_SetTriangleStrip),
        NUVRA_BINDING("NuvraEngine.Mesh::GetTriangleStrip", Mesh_GetTriangleStrip),
        NUVRA_BINDING("NuvraEngine.Mesh::get_boneWeights", Mesh_get_boneWeights),
        NUVRA_BINDING("NuvraEngine.Mesh::set_boneWeights", Mesh_set_boneWeights),
        NUVRA_BINDING("NuvraEngine.Mesh::get_bindposes", Mesh_get_bindposes),
        NUVRA_BINDING("NuvraEngine.Mesh::set_bindposes", Mesh_set_bindposes),
        NUVRA_BINDING("NuvraEngine.Mesh::UploadMeshData", Mesh_UploadMeshData),
        NUVRA_BINDING("NuvraEngine.Mesh::get_blendShapeCount", Mesh_get_blendShapeCount),
        NUVRA_BINDING("NuvraEngine.Mesh::GetBlendShapeName", Mesh_GetBlendShapeName),
        NUVRA_BINDING("NuvraEngine.Mesh::GetBlendShapeIndex", Mesh_GetBlendShapeIndex),
        NUVRA_BINDING("NuvraEngine.CombineInstance::InternalGetMesh", CombineInstance_InternalGetMesh),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
