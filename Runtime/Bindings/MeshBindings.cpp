// Internal calls of NuvraEngine.Mesh: creation, the vertex streams and the
// triangle list a script fills in, the bounds they give, and meshes merged
// from instances.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Mesh/MeshCombiner.h"
#include "Runtime/Mono/CommonScriptingClasses.h"

#include <algorithm>

#include <vector>

namespace MeshBindingsDetail
{
    // The common class table's slots of the managed element types.
    constexpr int kVector3Slot = 4;
    constexpr int kInt32Slot = 32;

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
            Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
            if (mesh == nullptr)
                return;
            mesh->Reset();
            mesh->AwakeFromLoad(kAwakeCreatedFromCode);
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
        NUVRA_BINDING("NuvraEngine.CombineInstance::InternalGetMesh", CombineInstance_InternalGetMesh),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
