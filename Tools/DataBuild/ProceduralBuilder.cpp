// Procedural inputs and output UIDs filled from a compiled package.
#include "Tools/DataBuild/ProceduralBuilder.h"

#include "PlatformKit/ProceduralTextures/ProceduralKit.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Procedural/ProceduralMaterial.h"
#include "Runtime/Graphics/Procedural/ProceduralTexture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// The managed property type scripts see for a kit input type.
int PropertyType(int kitType)
{
    // Several kit types share one property type: 1 and 8 both give 2. The mapping cannot be
    // undone, which is why ApplyInputs stores the kit type as well. Types not listed, such as 0 or
    // 4, give 1.
    switch (kitType)
    {
        case 1: case 8: return 2;
        case 2: case 9: return 3;
        case 3: case 10: return 4;
        case 5: return 8;
        default: return 1;
    }
}

// {package "file", "graph"[, output index]}: the package's graph.
bool FindGraph(const DescriptionValue& value, size_t items, ptk::PackageSummary& summary,
    const ptk::PackageSummary::Graph*& graph, std::string& error)
{
    // The exact count lets ApplyOutput read items[2] without a check of its own; the kind of that
    // third item is left for it to test.
    if (value.kind != DescriptionValue::kStruct || value.items.size() != items
        || value.items[0].kind != DescriptionValue::kString || value.items[1].kind != DescriptionValue::kString)
    {
        error = items == 2 ? "expected {package \"file\", \"graph\"}" : "expected {package \"file\", \"graph\", output}";
        return false;
    }
    // The first string is passed as the package's content with its length, so zero bytes in it do
    // not end it.
    if (!ptk::ReadPackageSummary(value.items[0].text.data(), value.items[0].text.size(), summary, error))
        return false;
    for (const ptk::PackageSummary::Graph& g : summary.graphs)
        if (g.prototype == value.items[1].text)
        {
            // graph points into summary, so the caller has to keep summary alive and unchanged for
            // as long as it uses graph.
            graph = &g;
            return true;
        }
    error = "the package has no graph \"" + value.items[1].text + "\"";
    return false;
}

// Builds the whole list aside and swaps it in at the end, so a failure leaves the material as it
// was and a success replaces all its earlier inputs.
bool ApplyInputs(ProceduralMaterial& material, const DescriptionValue& value, std::string& error)
{
    ptk::PackageSummary summary;
    const ptk::PackageSummary::Graph* graph = nullptr;
    if (!FindGraph(value, 2, summary, graph, error))
        return false;
    std::vector<unsigned> outputs;
    for (const ptk::PackageSummary::Output& o : graph->outputs)
        outputs.push_back(o.uid);
    // Sorted once here; each input below then gets its own copy of the full list in ascending
    // order.
    std::sort(outputs.begin(), outputs.end());
    std::vector<SubstanceInput> inputs;
    for (size_t i = 0; i < graph->inputs.size(); ++i)
    {
        const ptk::PackageSummary::Input& in = graph->inputs[i];
        SubstanceInput s;
        s.name = in.identifier;
        s.type = PropertyType(in.type);
        s.internalType = in.type;
        s.internalIndex = unsigned(i);
        s.internalIdentifier = in.uid;
        // The size comes from the destination, so the kit's value array must be at least that
        // large.
        std::memcpy(s.value.scalar, in.value, sizeof s.value.scalar);
        s.minimum = in.minimum;
        s.maximum = in.maximum;
        // The minimum and maximum are copied in either case; it is the clamp flag that tells
        // whether the package gave a range.
        s.flags = SubstanceInput::kPushNext | (in.hasRange ? SubstanceInput::kClamp : 0u);
        s.alteredTexturesUID = outputs;
        inputs.push_back(std::move(s));
    }
    material.GetInputs() = std::move(inputs);
    return true;
}

bool ApplyOutput(ProceduralTexture& texture, const DescriptionValue& value, std::string& error)
{
    ptk::PackageSummary summary;
    const ptk::PackageSummary::Graph* graph = nullptr;
    if (!FindGraph(value, 3, summary, graph, error))
        return false;
    const DescriptionValue& index = value.items[2];
    char* end = nullptr;
    // A value that is not a number becomes -1 and is refused by the sign test, with end still
    // null. For "1.5" strtol stops at the point, so *end is not the terminator and the text is
    // refused instead of being read as 1.
    const long n = index.kind == DescriptionValue::kNumber ? std::strtol(index.text.c_str(), &end, 10) : -1;
    if (n < 0 || size_t(n) >= graph->outputs.size() || (end != nullptr && *end != '\0'))
    {
        error = "the graph has no output " + index.text;
        return false;
    }
    const ptk::PackageSummary::Output& o = graph->outputs[size_t(n)];
    // The same 32-bit uid fills both halves: 0x12 gives 0x0000001200000012. It must be widened
    // before the shift, since shifting a 32-bit value by 32 is undefined.
    texture.SetSubstanceTextureUID(uint64_t(o.uid) << 32 | o.uid);
    texture.SetType(o.usage);
    return true;
}
} // namespace

// Changes the object directly, field by field in the order given, so fields applied before a
// failing one stay applied. The pointers put in rest aim into fields, which must outlive them.
bool ApplyProceduralBuilderFields(Object& object, const std::vector<DescriptionAssignment>& fields,
    std::vector<const DescriptionAssignment*>& rest, std::string& error, int& errorLine)
{
    rest.clear();
    for (const DescriptionAssignment& field : fields)
    {
        const std::string name = field.path.size() == 1 ? field.path[0].name : std::string();
        bool ok = true;
        // The class test is what makes the cast valid. The same field name on an object of another
        // class is not an error here; it goes to rest like an ordinary field.
        if (name == "packageInputs" && object.IsDerivedFrom(ClassID::ProceduralMaterial))
            ok = ApplyInputs(static_cast<ProceduralMaterial&>(object), field.value, error);
        else if (name == "packageOutput" && object.IsDerivedFrom(ClassID::ProceduralTexture))
            ok = ApplyOutput(static_cast<ProceduralTexture&>(object), field.value, error);
        else
        {
            rest.push_back(&field);
            continue;
        }
        if (!ok)
        {
            error = "field '" + field.pathText + "': " + error;
            errorLine = field.line;
            return false;
        }
    }
    return true;
}
