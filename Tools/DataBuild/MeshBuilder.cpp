/*
 * Turns the mesh fields of a text description into calls on the mesh's own editing operations.
 * ApplyBuilderFields walks the fields in description order, lets IsMeshBuilderField pick the ones
 * built here and hands the others back to its caller. ApplyMeshField then flattens a field's value
 * into plain numbers, checks that they make whole elements and passes them to the mesh. Since
 * fields act on the same mesh one after another, their order in the description is the order of
 * the edits. The first failure stops the walk and leaves the mesh partly edited.
 */
#include "Tools/DataBuild/MeshBuilder.h"

#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Mesh/MeshPrimitives.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace
{
// Nested lists and structs are walked depth first, so [[0, 0, 0], [1, 0, 0]] gives the same six
// numbers as the flat list. On failure out keeps the numbers read before the bad one.
bool Flatten(const DescriptionValue& value, std::vector<double>& out, std::string& error)
{
    if (value.kind == DescriptionValue::kNumber)
    {
        char* end = nullptr;
        const double number = std::strtod(value.text.c_str(), &end);
        // The whole text has to be consumed: "1.5x" stops at the x and is refused, and so is empty
        // text, where nothing is read.
        if (end == value.text.c_str() || *end != '\0')
        {
            error = "'" + value.text + "' is not a number";
            return false;
        }
        out.push_back(number);
        return true;
    }
    if (value.kind == DescriptionValue::kList || value.kind == DescriptionValue::kStruct)
    {
        for (const DescriptionValue& item : value.items)
            if (!Flatten(item, out, error))
                return false;
        return true;
    }
    error = "expected a list of numbers";
    return false;
}

// Seven numbers at three per vertex leave a remainder of 1 and fail; an empty list passes and
// gives an empty out. perVertex must not be 0.
bool Numbers(const DescriptionValue& value, size_t perVertex, std::vector<float>& out, std::string& error)
{
    std::vector<double> numbers;
    if (!Flatten(value, numbers, error))
        return false;
    if (numbers.size() % perVertex != 0)
    {
        error = std::to_string(numbers.size()) + " numbers do not make whole elements of " + std::to_string(perVertex);
        return false;
    }
    out.assign(numbers.begin(), numbers.end());
    return true;
}


bool ApplyMeshField(Mesh& mesh, const DescriptionAssignment& field, std::string& error)
{
    // The mesh logs why it refuses an operation; the field then fails with
    // a pointer to that message.
    const std::string& name = field.path[0].name;
    std::vector<float> v;
    auto count = [&](size_t per) { return uint32_t(v.size() / per); };
    // Returns ok unchanged, so true means accepted despite the name; it only adds the message on
    // failure.
    auto refused = [&](bool ok) {
        if (!ok)
            error = "the mesh refused the values (see the error above)";
        return ok;
    };
    if (name == "primitive")
    {
        if (field.value.kind != DescriptionValue::kString)
        {
            error = "expected a primitive name";
            return false;
        }
        if (!BuildPrimitiveMesh(mesh, field.value.text))
            error = "unknown primitive '" + field.value.text +
                "' (quad, cube, sphere, capsule, cylinder, plane, icosahedron, icosphere or pyramid)";
        // Success is judged by error still being empty, so callers must pass an empty error in.
        if (!error.empty())
            return false;
    }
    else if (name == "vertices")
    {
        if (!Numbers(field.value, 3, v, error))
            return false;
        // The cast relies on Vector3f being three packed floats. Acceptance is then read back from
        // the mesh by comparing vertex counts.
        mesh.SetVertices(reinterpret_cast<const Vector3f*>(v.data()), count(3));
        return refused(mesh.GetVertexCount() == count(3));
    }
    else if (name == "normals")
    {
        if (!Numbers(field.value, 3, v, error))
            return false;
        mesh.SetNormals(reinterpret_cast<const Vector3f*>(v.data()), count(3));
        // An accepted non-empty list shows as a normal channel in the vertex data; with an empty
        // list there is no channel to look for.
        return refused(count(3) == 0 || mesh.GetVertexData().HasChannel(kShaderChannelNormal));
    }
    else if (name == "tangents")
    {
        if (!Numbers(field.value, 4, v, error))
            return false;
        mesh.SetTangents(v.data(), count(4));
        return refused(count(4) == 0 || mesh.GetVertexData().HasChannel(kShaderChannelTangent));
    }
    else if (name == "uv" || name == "uv2")
    {
        if (!Numbers(field.value, 2, v, error))
            return false;
        mesh.SetUV(name == "uv" ? 0 : 1, reinterpret_cast<const Vector2f*>(v.data()), count(2));
        return refused(count(2) == 0 ||
            mesh.GetVertexData().HasChannel(name == "uv" ? kShaderChannelTexCoord0 : kShaderChannelTexCoord1));
    }
    else if (name == "colors32")
    {
        if (!Numbers(field.value, 4, v, error))
            return false;
        std::vector<uint32_t> colours(v.size() / 4);
        for (size_t i = 0; i < colours.size(); ++i)
        {
            uint8_t bytes[4];
            // Clamping comes before the cast because a float outside the byte range has no defined
            // conversion. 300 becomes 255, -5 becomes 0 and 127.9 becomes 127.
            for (int k = 0; k < 4; ++k)
                bytes[k] = uint8_t(std::min(255.0f, std::max(0.0f, v[i * 4 + size_t(k)])));
            // Copying the bytes keeps r, g, b, a in memory order whatever the machine's byte
            // order.
            std::memcpy(&colours[i], bytes, 4);
        }
        mesh.SetColors32(colours.data(), uint32_t(colours.size()));
        return refused(colours.empty() || mesh.GetVertexData().HasChannel(kShaderChannelColor));
    }
    else if (name == "boneWeights")
    {
        // Per vertex: four weights, then four bone indices.
        if (!Numbers(field.value, 8, v, error))
            return false;
        std::vector<BoneInfluence> influences(v.size() / 8);
        for (size_t i = 0; i < influences.size(); ++i)
            for (int k = 0; k < 4; ++k)
            {
                // For vertex 1 and k = 2 the weight is v[10] and its bone index v[14].
                influences[i].weight[k] = v[i * 8 + size_t(k)];
                const float index = v[i * 8 + 4 + size_t(k)];
                // The range tests come first so that the cast only sees values that fit; 2.5 then
                // fails because it casts to 2.
                if (index < 0 || index > 65535 || index != float(int32_t(index)))
                {
                    error = "bone indices are whole numbers from 0 to 65535";
                    return false;
                }
                influences[i].boneIndex[k] = int32_t(index);
            }
        return refused(mesh.SetBoneWeights(influences.data(), uint32_t(influences.size())));
    }
    else if (name == "bindposes")
    {
        // Per bone: the 16 numbers of the bone's matrix, row by row.
        if (!Numbers(field.value, 16, v, error))
            return false;
        std::vector<Matrix4x4f> poses(v.size() / 16);
        for (size_t i = 0; i < poses.size(); ++i)
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column)
                    poses[i].Get(row, column) = v[i * 16 + size_t(row * 4 + column)];
        mesh.SetBindposes(poses.data(), uint32_t(poses.size()));
    }
    else
    {
        // "submesh N triangles|strip|quads|lines"
        std::istringstream words(name);
        std::string word, kind;
        int submesh = -1;
        // "submesh 2 strip" reads as submesh 2 and kind "strip". If the number is missing or
        // unreadable the stream fails, kind stays empty and the field is refused below through
        // topology -1.
        words >> word >> submesh >> kind;
        const int topology = kind == "triangles" ? kMeshTopologyTriangles
            : kind == "strip"                    ? kMeshTopologyTriangleStrip
            : kind == "quads"                    ? kMeshTopologyQuads
            : kind == "lines"                    ? kMeshTopologyLines
                                                 : -1;
        if (word != "submesh" || submesh < 0 || topology < 0)
        {
            error = "unknown mesh field '" + name + "'";
            return false;
        }
        std::vector<double> numbers;
        if (!Flatten(field.value, numbers, error))
            return false;
        std::vector<int32_t> indices(numbers.begin(), numbers.end());
        // The count only grows: "submesh 2 ..." on a mesh with one submesh raises it to 3, and a
        // later "submesh 0 ..." leaves it there.
        if (uint32_t(submesh) >= uint32_t(mesh.GetSubMeshCount()))
            mesh.SetSubMeshCount(uint32_t(submesh) + 1, false);
        return refused(mesh.SetIndices(indices.data(), uint32_t(indices.size()), submesh, topology, 0));
    }
    return true;
}

// The names here must match the branches of ApplyMeshField: one listed only there would never
// reach it, and one listed only here would end in its submesh branch as an unknown field.
bool IsMeshBuilderField(const DescriptionAssignment& field)
{
    if (field.path.size() != 1)
        return false;
    const std::string& name = field.path[0].name;
    return name == "primitive" || name == "vertices" || name == "normals" || name == "tangents" || name == "uv" ||
        name == "uv2" || name == "colors32" || name == "boneWeights" || name == "bindposes" ||
        name.rfind("submesh ", 0) == 0;
}
}

// rest receives pointers into fields, so fields must outlive it unchanged. For an object that is
// not a mesh, every field goes to rest. errorLine is written only on failure.
bool ApplyBuilderFields(Object& object, const std::vector<DescriptionAssignment>& fields,
    std::vector<const DescriptionAssignment*>& rest, std::string& error, int& errorLine)
{
    rest.clear();
    Mesh* mesh = object.IsDerivedFrom(ClassID::Mesh) ? static_cast<Mesh*>(&object) : nullptr;
    bool built = false;
    for (const DescriptionAssignment& field : fields)
    {
        if (mesh == nullptr || !IsMeshBuilderField(field))
        {
            rest.push_back(&field);
            continue;
        }
        if (!ApplyMeshField(*mesh, field, error))
        {
            error = "field '" + field.pathText + "': " + error;
            errorLine = field.line;
            return false;
        }
        built = true;
    }
    // Done once after the loop, when the vertices are final, and skipped when no builder field
    // touched the mesh.
    if (built)
        mesh->RecalculateBounds();
    return true;
}
