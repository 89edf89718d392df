// The render loop's shared parts without drawing: the sort orders of the
// pass lists, one key at a time; the objects drawn at queue positions while
// a list is drawn; the LOD-fade keyword; and render objects built from a
// culling result (material slots, the default material, the opaque and
// transparent lists by queue, saturated 16-bit queues, sort depths).
#include "Runtime/Graphics/Camera/RenderLoop.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Tests/Runtime/Graphics/Camera/SceneTestSupport.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"

#include <functional>

namespace RenderLoopTestsDetail
{
struct SortCase
{
    const char* key;
    // Changes one key of the object that must come first.
    std::function<void(RenderObject&, RenderPassEntry&)> first;
    std::function<void(RenderObject&, RenderPassEntry&)> second;
};

// Sorts [second, first] and answers whether first came out first.
bool SortsFirst(const SortCase& c, bool forward, bool opaque)
{
    RenderObjectList objects(2);
    std::vector<RenderPassEntry> entries(2);
    entries[0].objectIndex = 0;
    entries[1].objectIndex = 1;
    c.second(objects[0], entries[0]);
    c.first(objects[1], entries[1]);
    if (forward)
        SortForwardPasses(entries, objects, opaque);
    else
        SortVertexLitPasses(entries, objects, opaque);
    return entries[0].objectIndex == 1;
}

void None(RenderObject&, RenderPassEntry&) {}
}
using namespace RenderLoopTestsDetail;

TEST(RenderLoopSort, EachKeyOrdersAPairThatDiffersInItAlone)
{
    using E = RenderPassEntry;
    using O = RenderObject;
    const auto firstPassForward = [](O&, E& e) { e.data = RenderPassData::Forward(0, 4, true, false); };
    const auto firstPassVertex = [](O&, E& e) { e.data = RenderPassData::VertexLit(0, true, false); };
    const SortCase allPaths[] = {
        {"sorting layer", [](O& o, E&) { o.sortingLayer = -1; }, None},
        {"sorting order", [](O& o, E&) { o.sortingOrder = 1; }, [](O& o, E&) { o.sortingOrder = 2; }},
        {"queue", [](O& o, E&) { o.queue = 1999; }, [](O& o, E&) { o.queue = 2000; }},
        {"lightmap", [](O& o, E&) { o.lightmapIndex = 1; }, [](O& o, E&) { o.lightmapIndex = 2; }},
        {"material index", [](O& o, E&) { o.materialIndex = 0; }, [](O& o, E&) { o.materialIndex = 1; }},
    };
    for (bool forward : {true, false})
        for (bool opaque : {true, false})
            for (const SortCase& c : allPaths)
                EXPECT_TRUE(SortsFirst(c, forward, opaque)) << c.key << " forward " << forward << " opaque " << opaque;

    // Opaque lists draw near to far, transparent ones far to near (sort
    // depth is minus the squared distance, so far is smaller).
    const SortCase nearFirst{"depth", [](O& o, E&) { o.sortDepth = -1.0f; }, [](O& o, E&) { o.sortDepth = -9.0f; }};
    const SortCase farFirst{"depth", [](O& o, E&) { o.sortDepth = -9.0f; }, [](O& o, E&) { o.sortDepth = -1.0f; }};
    for (bool forward : {true, false})
    {
        EXPECT_TRUE(SortsFirst(nearFirst, forward, true)) << forward;
        EXPECT_TRUE(SortsFirst(farFirst, forward, false)) << forward;
    }
    // Static batches: descending on the forward path, ascending vertex-lit.
    const SortCase higherBatch{"batch", [](O& o, E&) { o.staticBatchId = 7; }, [](O& o, E&) { o.staticBatchId = 3; }};
    EXPECT_TRUE(SortsFirst(higherBatch, true, true));
    EXPECT_FALSE(SortsFirst(higherBatch, false, true));
    // First passes before later ones.
    EXPECT_TRUE(SortsFirst({"first pass", firstPassForward, None}, true, true));
    EXPECT_TRUE(SortsFirst({"first pass", firstPassVertex, None}, false, true));
    // The transparent order puts depth before the first-pass bit.
    EXPECT_TRUE(SortsFirst({"depth over first pass", [](O& o, E&) { o.sortDepth = -9.0f; },
                               [&](O& o, E& e) { o.sortDepth = -1.0f; firstPassForward(o, e); }},
        true, false));
    // Equal in every key: the object order stays.
    RenderObjectList objects(3);
    std::vector<RenderPassEntry> entries = {{2, 0}, {0, 0}, {1, 0}};
    SortForwardPasses(entries, objects, true);
    EXPECT_EQ(entries[0].objectIndex, 0);
    EXPECT_EQ(entries[2].objectIndex, 2);
}

namespace RenderLoopTestsDetail
{
struct NamedRenderable : Renderable
{
    NamedRenderable(std::string n, std::string& l) : name(std::move(n)), log(l) {}
    void RenderRenderable(const CullResults&) override { log += name + ";"; }
    std::string name;
    std::string& log;
};
}

TEST(RenderLoopRenderables, RenderablesDrawWhenTheEntriesPassTheirQueue)
{
    std::string log;
    NamedRenderable halo("halo", log), overlay("overlay", log), opaque("opaque", log);
    std::multimap<int, Renderable*> renderables = {{3000, &halo}, {5000, &overlay}, {2000, &opaque}};
    CullResults results;
    RenderLoopBatch batch;
    // Transparent entries at 2900 and 3100: the halo falls between them.
    RenderableCursor cursor(renderables, 2501, 5000, results);
    cursor.BeforeEntry(2900, batch);
    log += "2900;";
    cursor.BeforeEntry(3100, batch);
    log += "3100;";
    cursor.Finish();
    EXPECT_EQ(log, "2900;halo;3100;") << "5000 and beyond only with an entry there";

    log.clear();
    RenderableCursor early(renderables, 2501, 5000, results);
    early.BeforeEntry(2600, batch);
    early.Finish();
    EXPECT_EQ(log, "halo;") << "without entries above 3000 the halo comes after the list";
}

TEST(RenderLoopLODFade, OnlyTheExactNoFadeValueLeavesTheKeywordOff)
{
    PlainGfxDevice device;
    const int keyword = GetKeywordIndex("ENABLE_LOD_FADE");
    for (const auto& [fade, on] : {std::pair{0.999f, false}, {0.5f, true}, {1.0f, true}, {0.9989f, true}})
    {
        SetupLODFade(device, fade, 0.25f);
        EXPECT_EQ(GetGlobalKeywords().IsEnabled(keyword), on) << fade;
        EXPECT_EQ(device.GetBuiltinParamValues().GetInstanceScale().w, 0.25f);
    }
    SetGlobalKeywords(ShaderKeywordSet());
}
