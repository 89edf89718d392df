// Run-time off-mesh connections: added across cells and searched through,
// dropped with their tiles, priced, and stored connections opened, closed
// and walked in both directions.
#include "Tests/Runtime/Navigation/NavTestSupport.h"

namespace NavDynamicLinkStoreTests
{
// Two cells of 4 x 4 whose quads stop short of the shared border, so no
// portal joins them: x 0 to 3 and x 5 to 8.
const char* const kSeparateCells = R"(
set origin 0 0 0 tile 4 4 maxpolys 4
agent height 2 radius 0.5 climb 0.4
tile 0 0
  v 0 0 0
  v 0 0 4
  v 3 0 4
  v 3 0 0
  p 0 1 2 3
tile 1 0
  v 5 0 0
  v 5 0 4
  v 8 0 4
  v 8 0 0
  p 0 1 2 3
)";

// The quads share no portal, so a path found here can cross only through the run-time connection.
// The steps depend on order: the last ones detach the start tile, after which the connection's
// reference resolves to nothing, so checks that need it belong before that.
TEST(NavDynamicLinkStore, AConnectionAcrossCellsCarriesPathsAndGoesWithItsTiles)
{
    LoadedMesh loaded(Describe(kSeparateCells));
    ASSERT_EQ(loaded.status, kNavSuccess);
    const uint32_t counter = loaded.mesh->changeCounter();
    // The first quad ends at x 3 and the second begins at x 5, so both ends lie on the surface and
    // the span between them is 2.5 units.
    const float start[3] = { 2.75f, 0.0f, 2.0f };
    const float end[3] = { 5.25f, 0.0f, 2.0f };
    const NavPolyRef ref = loaded.mesh->addDynamicConnection(start, end, 42, 1, 2);
    ASSERT_NE(ref, 0u);
    EXPECT_EQ(loaded.mesh->decodePolyIdPoly(ref), 1u);  // polygon count 1 + connection 0
    // Adding a connection counts as one mesh change.
    EXPECT_EQ(loaded.mesh->changeCounter(), counter + 1);
    uint32_t user = 0;
    EXPECT_EQ(loaded.mesh->offMeshConnectionUserId(ref, user), kNavSuccess);
    EXPECT_EQ(user, 42u);

    const NavPolyRef from = loaded.PolyAt(1.0f, 2.0f);
    const NavPolyRef to = loaded.PolyAt(7.0f, 2.0f);
    const float a[3] = { 1.0f, 0.0f, 2.0f };
    const float b[3] = { 7.0f, 0.0f, 2.0f };
    const dtQueryFilter all = AllWalkable();
    // The search runs in stages: beginning it reports only progress, and a single continue call is
    // enough to finish this small one.
    ASSERT_EQ(loaded.query->beginPathSearch(from, to, a, b, all), kNavInProgress);
    EXPECT_EQ(loaded.query->continuePathSearch(100, nullptr), kNavSuccess);
    NavPolyRef path[8];
    int count = 0;
    EXPECT_EQ(loaded.query->endPathSearch(path, &count, 8), kNavSuccess);
    // The path is from, the connection, then to. The assertion is fatal because path[1] is read
    // next.
    ASSERT_EQ(count, 3);
    EXPECT_EQ(path[1], ref);
    // Travelled from the far side the end points come out swapped.
    float s[3], e[3];
    // The first argument names the polygon the traveller leaves. Leaving from the far quad puts
    // the stored end, 5.25, into s.
    EXPECT_EQ(loaded.mesh->offMeshEndPoints(to, ref, s, e), kNavSuccess);
    EXPECT_EQ(s[0], 5.25f);
    EXPECT_EQ(e[0], 2.75f);
    // Layer 2 excluded: the connection is not walkable.
    const dtQueryFilter noJump = dtQueryFilter::AllLayers(~4u);
    // The mask ~4u clears bit 2, the bit of the connection's layer, since 1 << 2 = 4.
    EXPECT_FALSE(loaded.query->passesFilter(ref, noJump));

    // Pricing: a negative cost is stored as none.
    EXPECT_EQ(loaded.mesh->setOffMeshConnectionCost(ref, -5.0f), kNavSuccess);
    EXPECT_EQ(loaded.mesh->dynamicConnectionFromRef(ref)->costOverride, -1.0f);
    EXPECT_EQ(loaded.mesh->setOffMeshConnectionCost(ref, 7.0f), kNavSuccess);
    // The span is only 2.5 units long, so 7 is the override itself and not a price made from the
    // length.
    EXPECT_EQ(loaded.query->stepCostOf(ref, all), 7.0f);

    // Removing the start tile drops the end tile's back link as well.
    const dtMeshTile* endTile = loaded.mesh->findTileAtLayer(1, 0, 0);
    // The back link has to be seen before the detach, otherwise the null check afterwards would
    // prove nothing.
    ASSERT_NE(loaded.mesh->firstDynamicLink(endTile, to), nullptr);
    EXPECT_EQ(loaded.mesh->detachTile(loaded.mesh->tileRefOf(loaded.mesh->findTileAtLayer(0, 0, 0)), nullptr, nullptr),
        kNavSuccess);
    EXPECT_EQ(loaded.mesh->firstDynamicLink(endTile, to), nullptr);
    // Detaching the tile takes the connection record with it, unlike removeDynamicConnection,
    // which leaves a record that can still be looked up.
    EXPECT_EQ(loaded.mesh->dynamicConnectionFromRef(ref), nullptr);
}

TEST(NavDynamicLinkStore, EndsMustLieWithinTheAgentRadiusOfTheSurface)
{
    LoadedMesh loaded(Describe(kSeparateCells));
    const float end[3] = { 5.25f, 0.0f, 2.0f };
    // The quad ends at x 3 and the agent radius is 0.5, so 3.5 is exactly on the limit and
    // accepted, while 3.51 is just past it.
    const float near[3] = { 3.5f, 0.0f, 2.0f };
    const float far[3] = { 3.51f, 0.0f, 2.0f };
    // This point is straight above the quad, but 0.5 up exceeds the climb of 0.4. It is refused
    // although 0.5 would pass as a sideways distance.
    const float high[3] = { 2.0f, 0.5f, 2.0f };
    const float outside[3] = { -1.0f, 0.0f, 2.0f };
    // The end point is valid in all four calls, so the start point alone decides the result. A
    // refusal returns reference 0.
    EXPECT_EQ(loaded.mesh->addDynamicConnection(far, end, 0, 0, 0), 0u);
    EXPECT_EQ(loaded.mesh->addDynamicConnection(high, end, 0, 0, 0), 0u);
    EXPECT_EQ(loaded.mesh->addDynamicConnection(outside, end, 0, 0, 0), 0u);
    EXPECT_NE(loaded.mesh->addDynamicConnection(near, end, 0, 0, 0), 0u);
}

TEST(NavDynamicLinkStore, AReferenceThatWouldSpillIntoTheTileBitsIsRefused)
{
    // One polygon and room for 2: polygon index 1 holds the only connection.
    NavBakeDescription description = MakeGridMesh(1, 1, 4.0f);
    // Two polygons need one index bit. The quad takes index 0 and the connection index 1, so a
    // second connection would need index 2, which no longer fits in that bit.
    description.maxPolys = 2;
    LoadedMesh loaded(description);
    const float a[3] = { 1.0f, 0.0f, 1.0f };
    const float b[3] = { 3.0f, 0.0f, 3.0f };
    const NavPolyRef first = loaded.mesh->addDynamicConnection(a, b, 0, 0, 0);
    EXPECT_EQ(loaded.mesh->decodePolyIdPoly(first), 1u);
    EXPECT_EQ(loaded.mesh->addDynamicConnection(a, b, 0, 0, 0), 0u);
    loaded.mesh->removeDynamicConnection(first);
    // Removal keeps the record and marks it free with a first link of -1. The next add takes the
    // slot again and returns the same reference.
    EXPECT_EQ(loaded.mesh->dynamicConnectionFromRef(first)->firstLink, -1);
    EXPECT_EQ(loaded.mesh->addDynamicConnection(a, b, 0, 0, 0), first);
}

TEST(NavDynamicLinkStore, StoredConnectionsOpenCloseAndSwapTheirEnds)
{
    LoadedMesh loaded(MakeIslandsMesh(4.0f, 4.0f, true, true));
    const dtMeshTile* tile = loaded.mesh->tileAtIndex(0);
    const NavPolyRef connection = loaded.mesh->offMeshConnectionRef(0, 0);
    EXPECT_EQ(loaded.mesh->offMeshConnectionIndex(connection), 0);
    EXPECT_EQ(loaded.mesh->setOffMeshConnectionActive(connection, 0), kNavSuccess);
    // Closing works by emptying the polygon's layer mask, so a filter has no bit left to match.
    EXPECT_EQ(tile->polys[2].layerMask, 0u);
    EXPECT_FALSE(loaded.query->passesFilter(connection, AllWalkable()));
    EXPECT_EQ(loaded.mesh->setOffMeshConnectionActive(connection, 1), kNavSuccess);
    // Opening brings back 1 << 2 = 4. The emptied mask holds no trace of the layer, so it must be
    // recovered from elsewhere.
    EXPECT_EQ(tile->polys[2].layerMask, 4u);
    // The user value and active flag start out opposite to what is expected, so outputs left
    // unwritten would fail the checks.
    uint32_t user = 1;
    uint16_t linkType = 1;
    bool active = false;
    EXPECT_TRUE(loaded.mesh->offMeshConnectionInfo(connection, user, linkType, active));
    EXPECT_TRUE(active);
    EXPECT_EQ(user, 0u);

    const NavPolyRef left = loaded.PolyAt(1.0f, 2.0f);
    const NavPolyRef right = loaded.PolyAt(11.0f, 2.0f);
    float s[3], e[3];
    // Both directions use one stored connection. From the left island the ends come in stored
    // order, 3 then 9, and from the right island they are swapped.
    EXPECT_EQ(loaded.mesh->offMeshEndPoints(left, connection, s, e), kNavSuccess);
    EXPECT_EQ(s[0], 3.0f);
    EXPECT_EQ(e[0], 9.0f);
    EXPECT_EQ(loaded.mesh->offMeshEndPoints(right, connection, s, e), kNavSuccess);
    EXPECT_EQ(s[0], 9.0f);
    EXPECT_EQ(e[0], 3.0f);
    // A ground polygon is no stored connection.
    EXPECT_EQ(loaded.mesh->setOffMeshConnectionActive(left, 1), kNavFailure);
    EXPECT_EQ(loaded.mesh->setOffMeshConnectionCost(left, 1.0f), kNavFailure);
}
}
