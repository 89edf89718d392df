using NuvraEngine;
using NUnit.Framework;

// An image whose rectangle, border and texture size are fixed by the test.
public class FixedImage : UIImageBase
{
    public Vector4 rect = new Vector4(0f, 0f, 10f, 10f);
    public Vector4 fixedBorder;
    public Vector2 texture = new Vector2(100f, 100f);

    public FixedImage(Type t) { mType = t; }

    public Flip Flipped { set { mFlip = value; } }
    public override Vector4 drawingDimensions { get { return rect; } }
    public override Vector4 border { get { return fixedBorder; } }
    protected override Vector2 textureSize { get { return texture; } }
}

[TestFixture]
public class UIImageGeometryTests
{
    private UIBufferList<Vector3> verts;
    private UIBufferList<Vector2> uvs;
    private UIBufferList<Color32> cols;

    [SetUp]
    public void Lists()
    {
        verts = new UIBufferList<Vector3>();
        uvs = new UIBufferList<Vector2>();
        cols = new UIBufferList<Color32>();
    }

    private void Fill(FixedImage image, Rect outer, Rect inner)
    {
        image.Fill(verts, uvs, cols, outer, inner);
    }

    private static readonly Rect Whole = new Rect(0f, 0f, 1f, 1f);

    [Test]
    public void ASimpleImageIsOneQuadInCornerOrder()
    {
        FixedImage image = new FixedImage(UIImageBase.Type.Simple) { rect = new Vector4(-5f, -3f, 5f, 3f) };
        Fill(image, new Rect(0.25f, 0.5f, 0.25f, 0.5f), Whole);
        Assert.AreEqual(new[] { new Vector3(-5f, -3f, 0f), new Vector3(-5f, 3f, 0f), new Vector3(5f, 3f, 0f), new Vector3(5f, -3f, 0f) },
            verts.ToArray());
        Assert.AreEqual(new[] { new Vector2(0.25f, 0.5f), new Vector2(0.25f, 1f), new Vector2(0.5f, 1f), new Vector2(0.5f, 0.5f) },
            uvs.ToArray());
        Assert.AreEqual(4, cols.size);
    }

    [Test]
    public void DrawingUVsFollowTheFlip()
    {
        FixedImage image = new FixedImage(UIImageBase.Type.Simple) { Flipped = UIImageBase.Flip.Both };
        Fill(image, new Rect(0.1f, 0.2f, 0.3f, 0.4f), Whole);
        Vector4 u = image.drawingUVs;
        ToolkitFixture.AreNear(new[] { 0.4f, 0.6f, 0.1f, 0.2f }, new[] { u.x, u.y, u.z, u.w }, 1e-6f);
    }

    [Test]
    public void ASlicedImageWithoutBorderIsTheSimpleQuad()
    {
        Fill(new FixedImage(UIImageBase.Type.Sliced), Whole, Whole);
        Assert.AreEqual(4, verts.size);
    }

    // Borders of 8 + 8 on 10 units cross; nothing is clamped.
    [TestCase(UIImageBase.RegionMode.Stretched, 36)]
    [TestCase(UIImageBase.RegionMode.Hidden, 32)]
    public void SlicedBordersThatCrossAreDrawnAsTheyAre(UIImageBase.RegionMode centre, int vertices)
    {
        FixedImage image = new FixedImage(UIImageBase.Type.Sliced) { fixedBorder = new Vector4(8f, 2f, 8f, 2f) };
        image.centerMode = centre;
        Fill(image, Whole, new Rect(0.08f, 0.02f, 0.84f, 0.96f));
        Assert.AreEqual(vertices, verts.size);
        // The middle column runs from x 8 back to x 2.
        Assert.AreEqual(new[] { 8f, 2f }, new[] { verts[12].x, verts[14].x });
        ToolkitFixture.AreNear(new[] { 0.08f, 0.92f }, new[] { uvs[12].x, uvs[14].x }, 1e-6f);
    }

    [Test]
    public void MinimumSizeOfASlicedImageIsItsEvenBorderSum()
    {
        FixedImage image = new FixedImage(UIImageBase.Type.Sliced) { fixedBorder = new Vector4(5f, 0f, 4f, 1f) };
        Assert.AreEqual(new[] { 10, 2 }, new[] { image.minWidth, image.minHeight });
        Assert.AreEqual(2, new FixedImage(UIImageBase.Type.Simple) { fixedBorder = new Vector4(5f, 0f, 4f, 0f) }.minWidth);
    }

    // A flip mirrors the image along its axis: a sliced image's first
    // column (or row) is the far border's size and shows the texture's far
    // edge, and tiles start from the far edge of the tile's picture.
    [TestCase(UIImageBase.Flip.Horizontal, 6f, 3f, 1f, 0f, 0.7f, 0.2f, 0.7f, 0.2f, 0.3f, 0.6f)]
    [TestCase(UIImageBase.Flip.Vertical, 2f, 9f, 0f, 1f, 0.1f, 0.7f, 0.1f, 0.7f, 0.5f, 0.3f)]
    public void AFlipMirrorsSlicesAndTiles(UIImageBase.Flip flip, float cornerX, float cornerY, float outerU, float outerV,
                                           float innerU, float innerV, float tileU0, float tileV0, float tileU1, float tileV1)
    {
        Rect inner = new Rect(0.1f, 0.2f, 0.6f, 0.5f);
        FixedImage sliced = new FixedImage(UIImageBase.Type.Sliced)
            { rect = new Vector4(0f, 0f, 40f, 40f), fixedBorder = new Vector4(2f, 3f, 6f, 9f), Flipped = flip };
        Fill(sliced, Whole, inner);
        Assert.AreEqual(36, verts.size);
        ToolkitFixture.AreNear(new[] { cornerX, cornerY, outerU, outerV, innerU, innerV },
                               new[] { verts[2].x, verts[2].y, uvs[0].x, uvs[0].y, uvs[2].x, uvs[2].y }, 1e-6f);

        // A 60 x 50 tile on 40 x 40: one tile, cut on both axes.
        Lists();
        Fill(new FixedImage(UIImageBase.Type.Tiled) { rect = new Vector4(0f, 0f, 40f, 40f), Flipped = flip }, Whole, inner);
        Assert.AreEqual(4, verts.size);
        ToolkitFixture.AreNear(new[] { tileU0, tileV0, tileU1, tileV1 }, new[] { uvs[0].x, uvs[0].y, uvs[2].x, uvs[2].y }, 1e-5f);
    }

    [Test]
    public void TilesStartBottomLeftAndOnlyTheLastIsCut()
    {
        // A 10-pixel tile (0.1 of 100) across 35 units and one tile high.
        FixedImage image = new FixedImage(UIImageBase.Type.Tiled) { rect = new Vector4(0f, 0f, 35f, 10f) };
        Rect tile = new Rect(0.2f, 0.4f, 0.1f, 0.1f);
        Fill(image, tile, tile);
        Assert.AreEqual(16, verts.size);
        Assert.AreEqual(new[] { 30f, 35f }, new[] { verts[12].x, verts[14].x });
        ToolkitFixture.AreNear(new[] { 0.2f, 0.25f }, new[] { uvs[12].x, uvs[14].x }, 1e-6f);
        ToolkitFixture.AreNear(new[] { 0.3f, 0.5f }, new[] { uvs[10].x, uvs[10].y }, 1e-6f);
    }

    [Test]
    public void TinyTilesAreRefusedButPerRegionTilesItsCentreWithUnitTiles()
    {
        Rect pixel = new Rect(0.5f, 0.5f, 0.01f, 0.01f);
        FixedImage tiled = new FixedImage(UIImageBase.Type.Tiled) { rect = new Vector4(0f, 0f, 4f, 4f) };
        Fill(tiled, pixel, pixel);
        Assert.AreEqual(0, verts.size, "a 1 x 1 tile is refused");

        FixedImage regions = new FixedImage(UIImageBase.Type.PerRegion)
        {
            rect = new Vector4(0f, 0f, 6f, 5f),
            fixedBorder = new Vector4(1f, 1f, 1f, 1f),
        };
        regions.centerMode = UIImageBase.RegionMode.Tiled;
        Fill(regions, new Rect(0.49f, 0.49f, 0.03f, 0.03f), pixel);
        // 8 stretched border cells and a 4 x 3 centre of unit tiles.
        Assert.AreEqual((8 + 12) * 4, verts.size);
    }

    [Test]
    public void PerRegionSidesFollowTheirOwnModes()
    {
        FixedImage image = new FixedImage(UIImageBase.Type.PerRegion)
        {
            rect = new Vector4(0f, 0f, 30f, 30f),
            fixedBorder = new Vector4(5f, 5f, 5f, 5f),
        };
        image.leftMode = UIImageBase.RegionMode.Hidden;
        image.topMode = UIImageBase.RegionMode.Tiled;
        image.centerMode = UIImageBase.RegionMode.Hidden;
        // An inner 10 x 10 pixel region: the top edge gets two tiles.
        Fill(image, new Rect(0f, 0f, 0.2f, 0.2f), new Rect(0.05f, 0.05f, 0.1f, 0.1f));
        Assert.AreEqual((4 + 2 + 1 + 1) * 4, verts.size);
    }

    [Test]
    public void AWidgetStopsAtItsQuadLimit()
    {
        FixedImage image = new FixedImage(UIImageBase.Type.PerRegion)
        {
            rect = new Vector4(0f, 0f, 2000f, 2000f),
            fixedBorder = new Vector4(1f, 1f, 1f, 1f),
        };
        image.centerMode = UIImageBase.RegionMode.Tiled;
        Fill(image, new Rect(0f, 0f, 0.03f, 0.03f), new Rect(0.01f, 0.01f, 0.01f, 0.01f));
        Assert.AreEqual((UIImageBase.MaxQuads - 1) * 4, verts.size);
        Assert.Less(verts.size, UIRenderBatch.MaxVertices, "the batch draws it");
    }
}
