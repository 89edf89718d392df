// Scenario groups of the canvas layouts, sprite and text graphics and the
// controls, on the real player loop: layout groups over real rect
// transforms, sprites made from code-drawn textures, texts in the built-in
// face, and controls fed event data as the event hub sends it.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine.EventSystems;
using NuvraEngine.Events;
using NuvraEngine.UI;

namespace NuvraEngine.UI.PlayerFixture
{
    public partial class UIScenarios
    {
        private IEnumerator ControlGroups(string group)
        {
            switch (group)
            {
                case "layouts": return Layouts();
                case "sprites": return Sprites();
                case "text": return Texts();
                case "controls": return Controls();
                case "moves": return Moves();
                case "toggles": return Toggles();
                case "layoutbench": return LayoutBench();
            }
            return ScrollGroups(group);
        }

        private RectTransform MakeRect(string name, Transform parent, Vector2 position, Vector2 size)
        {
            var rect = (RectTransform)Make(name, parent).transform;
            rect.anchoredPosition = position;
            rect.sizeDelta = size;
            return rect;
        }

        // A child's offset from its parent's left and top edges.
        private static Vector2 LeftTop(RectTransform child)
        {
            Rect parent = ((RectTransform)child.parent).rect;
            Rect r = child.rect;
            Vector3 local = child.localPosition;
            float left = local.x + r.x - parent.x;
            float top = (parent.y + parent.height) - (local.y + r.y + r.height);
            return new Vector2(Mathf.Round(left * 1000f) / 1000f, Mathf.Round(top * 1000f) / 1000f);
        }

        private static string Lefts(params RectTransform[] rects)
        {
            var parts = new List<string>();
            foreach (RectTransform r in rects)
                parts.Add(LeftTop(r).x + "/" + r.rect.width);
            return string.Join(",", parts.ToArray());
        }

        private LayoutSizeOverride Sized(RectTransform rect, float desiredWidth, float desiredHeight)
        {
            LayoutSizeOverride size = rect.gameObject.AddComponent<LayoutSizeOverride>();
            size.DesiredWidth = desiredWidth;
            size.DesiredHeight = desiredHeight;
            return size;
        }

        // ---- layouts ----

        private IEnumerator Layouts()
        {
            Canvas canvas = MakeCanvas("LayoutsCanvas");
            RectTransform rowRect = MakeRect("Row", canvas.transform, new Vector2(0f, 300f), new Vector2(400f, 50f));
            RowLayout row = rowRect.gameObject.AddComponent<RowLayout>();
            row.StretchChildWidth = false;
            row.StretchChildHeight = false;
            row.Gap = 10f;
            row.ChildAnchor = TextAnchor.UpperCenter;
            var kids = new RectTransform[3];
            for (int i = 0; i < 3; ++i)
                Sized(kids[i] = MakeRect("Cell" + i, rowRect, Vector2.zero, new Vector2(10f, 10f)), 100f, 30f);
            yield return null;
            Check("a row of three 100-wide children in 400 with gap 10 at upper centre starts at 40",
                Lefts(kids) == "40/100,150/100,260/100", Lefts(kids));
            row.StretchChildWidth = true;
            yield return null;
            Check("stretching, each child gets 100 + 80 / 3 from the left margin",
                LeftTop(kids[0]).x == 0f && Mathf.Abs(kids[0].rect.width - (100f + 80f / 3f)) < 1e-3f, Lefts(kids));
            row.StretchChildWidth = false;
            kids[1].GetComponent<LayoutSizeOverride>().ExcludeFromLayout = true;
            yield return null;
            Check("an excluded child is neither measured nor placed; the others close the gap",
                Lefts(kids[0], kids[2]) == "95/100,205/100", Lefts(kids[0], kids[2]));
            kids[1].GetComponent<LayoutSizeOverride>().ExcludeFromLayout = false;
            kids[2].gameObject.SetActive(false);
            yield return null;
            Check("an inactive child leaves no gap", Lefts(kids[0], kids[1]) == "95/100,205/100", Lefts(kids[0], kids[1]));
            kids[2].gameObject.SetActive(true);
            yield return null;
            row.ChildAnchor = TextAnchor.UpperCenter;
            row.Gap = 10f;
            Check("setting the anchor and gap they already have queues nothing", CanvasRebuildQueue.Instance.LayoutCount == 0,
                "" + CanvasRebuildQueue.Instance.LayoutCount);
            kids[0].GetComponent<LayoutSizeOverride>().DesiredWidth = 100f;
            Check("an override set to its value queues nothing", CanvasRebuildQueue.Instance.LayoutCount == 0,
                "" + CanvasRebuildQueue.Instance.LayoutCount);
            row.ChildAnchor = TextAnchor.MiddleLeft;
            yield return null;
            Check("across the row a non-stretching 30-high child is centred in 50: 10 from the top",
                LeftTop(kids[0]).y == 10f && kids[0].rect.height == 30f, "" + LeftTop(kids[0]) + " " + kids[0].rect.height);

            LayoutSizeOverride minimum = kids[0].GetComponent<LayoutSizeOverride>();
            minimum.MinimumWidth = 300f;
            Check("a minimum of 300 over a desired 100 is seen as desired 300",
                LayoutSizeQuery.DesiredWidthOf(kids[0]) == 300f, "" + LayoutSizeQuery.DesiredWidthOf(kids[0]));
            minimum.MinimumWidth = -1f;

            // The sizer runs before the group on its object: the row takes its
            // desired width first and its children then fill exactly that.
            LayoutAutoSizer sizer = rowRect.gameObject.AddComponent<LayoutAutoSizer>();
            sizer.WidthRule = AutoSizeRule.UseDesired;
            row.ChildAnchor = TextAnchor.UpperCenter;
            yield return null;
            Check("an auto-sizer sizes the row to 320 before the row places its children",
                rowRect.rect.width == 320f && Lefts(kids) == "0/100,110/100,220/100", rowRect.rect.width + " " + Lefts(kids));
            Object.Destroy(sizer);
            yield return null;

            // A text in a row in a column: one entry, for the column.
            RectTransform columnRect = MakeRect("Column", canvas.transform, new Vector2(0f, -200f), new Vector2(300f, 300f));
            ColumnLayout column = columnRect.gameObject.AddComponent<ColumnLayout>();
            column.StretchChildWidth = false;
            column.StretchChildHeight = false;
            RectTransform inner = MakeRect("InnerRow", columnRect, Vector2.zero, new Vector2(10f, 10f));
            inner.gameObject.AddComponent<RowLayout>().StretchChildWidth = false;
            RectTransform textRect = MakeRect("Text", inner, Vector2.zero, new Vector2(10f, 10f));
            textRect.gameObject.AddComponent<CanvasRenderer>();
            TextGraphic text = textRect.gameObject.AddComponent<TextGraphic>();
            text.Typeface = Resources.GetBuiltinResource<Font>("Arial.ttf");
            yield return null;
            yield return null;
            text.Content = "Nested";
            Check("a text in a row in a column queues one layout entry", CanvasRebuildQueue.Instance.LayoutCount == 1,
                "" + CanvasRebuildQueue.Instance.LayoutCount);
            yield return null;
            Check("and the column lays the row out to the text's width",
                inner.rect.width > 10f && Mathf.Abs(inner.rect.width - text.DesiredWidth) < 0.01f,
                inner.rect.width + " " + text.DesiredWidth);

            // The grid: three fixed columns, seven children from the bottom right.
            RectTransform gridRect = MakeRect("Grid", canvas.transform, new Vector2(0f, 0f), new Vector2(300f, 300f));
            CellGridLayout grid = gridRect.gameObject.AddComponent<CellGridLayout>();
            grid.CountRule = GridCountConstraint.FixedColumns;
            grid.FixedCount = 3;
            grid.FirstCorner = GridStartCorner.BottomRight;
            var cells = new RectTransform[7];
            for (int i = 0; i < 7; ++i)
            {
                cells[i] = MakeRect("GridCell" + i, gridRect, Vector2.zero, new Vector2(5f, 5f));
                Sized(cells[i], 40f, 40f);
            }
            yield return null;
            Check("fixed columns 3 from the bottom right: child 0 in the bottom-right cell, child 6 alone at the top right",
                LeftTop(cells[0]) == new Vector2(200f, 200f) && LeftTop(cells[2]) == new Vector2(0f, 200f) &&
                    LeftTop(cells[6]) == new Vector2(200f, 0f) && cells[3].rect.width == 100f,
                LeftTop(cells[0]) + " " + LeftTop(cells[2]) + " " + LeftTop(cells[6]) + " " + cells[3].rect.width);
            grid.CountRule = GridCountConstraint.Free;
            grid.FixedCount = 0;
            yield return null;
            Check("a free grid reports ceil(sqrt 7) = 3 columns as its desired width and one as its minimum",
                grid.DesiredWidth == 300f && grid.MinimumWidth == 100f, grid.DesiredWidth + " " + grid.MinimumWidth);
            grid.CountRule = GridCountConstraint.FixedColumns;
            yield return null;
            Check("a fixed count of zero lays the grid out without failing", errors.Count == 0, string.Join("; ", errors.ToArray()));

            // The aspect keeper acts at once.
            RectTransform parentRect = MakeRect("AspectParent", canvas.transform, Vector2.zero, new Vector2(400f, 200f));
            RectTransform kept = MakeRect("Kept", parentRect, Vector2.zero, new Vector2(300f, 10f));
            AspectKeeper keeper = kept.gameObject.AddComponent<AspectKeeper>();
            keeper.WidthPerHeight = 2f;
            keeper.Mode = AspectKeepMode.WidthDrivesHeight;
            Check("width drives height at ratio 2: 300 wide is 150 high at once", kept.rect.height == 150f, "" + kept.rect.height);
            keeper.WidthPerHeight = 1f;
            keeper.Mode = AspectKeepMode.FitInsideParent;
            Check("fit inside a 400 x 200 parent at ratio 1: 200 x 200",
                kept.rect.width == 200f && kept.rect.height == 200f, kept.rect.width + "x" + kept.rect.height);
            keeper.Mode = AspectKeepMode.CoverParent;
            Check("cover it: 400 x 400", kept.rect.width == 400f && kept.rect.height == 400f, kept.rect.width + "x" + kept.rect.height);
            keeper.enabled = false;
            keeper.WidthPerHeight = 4f;
            Check("a disabled keeper changes nothing when its ratio changes", kept.rect.height == 400f, "" + kept.rect.height);

            // The auto-sizer keeps its anchors: 0.2-0.8 of a 500-wide parent.
            RectTransform wide = MakeRect("WideParent", canvas.transform, Vector2.zero, new Vector2(500f, 100f));
            RectTransform fitted = MakeRect("Fitted", wide, Vector2.zero, Vector2.zero);
            fitted.anchorMin = new Vector2(0.2f, 0.5f);
            fitted.anchorMax = new Vector2(0.8f, 0.5f);
            Sized(fitted, 400f, 20f);
            fitted.gameObject.AddComponent<LayoutAutoSizer>().WidthRule = AutoSizeRule.UseDesired;
            yield return null;
            Check("a desired width of 400 under 0.2-0.8 anchors of 500 gives a size delta of 100",
                Mathf.Abs(fitted.sizeDelta.x - 100f) < 1e-3f && fitted.sizeDelta.y == 0f, "" + fitted.sizeDelta);
        }

        // ---- sprites ----

        // An 8 x 8 texture opaque in its left half, clear in its right half.
        private static Texture2D HalfOpaque(bool readable)
        {
            var texture = new Texture2D(8, 8);
            var pixels = new Color32[64];
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    pixels[y * 8 + x] = x < 4 ? new Color32(255, 255, 255, 255) : new Color32(255, 255, 255, 0);
            texture.SetPixels32(pixels);
            texture.Apply(false, !readable);
            return texture;
        }

        private SpriteGraphic MakeSprite(string name, Transform parent, Vector2 position, Vector2 size, Sprite sprite,
            SpriteDrawMode mode)
        {
            RectTransform rect = MakeRect(name, parent, position, size);
            rect.gameObject.AddComponent<CanvasRenderer>();
            SpriteGraphic graphic = rect.gameObject.AddComponent<SpriteGraphic>();
            graphic.SourceSprite = sprite;
            graphic.DrawMode = mode;
            rect.gameObject.AddComponent<VertexRecorder>();
            return graphic;
        }

        // The screen point at a local point measured from the rect's lower
        // left corner (an overlay canvas: screen pixels are world units).
        private static Vector2 ScreenAt(SpriteGraphic graphic, float x, float y)
        {
            RectTransform rect = graphic.GetRectTransform();
            Rect r = rect.rect;
            Vector3 world = rect.TransformPoint(new Vector3(r.x + x, r.y + y, 0f));
            return new Vector2(world.x, world.y);
        }

        private IEnumerator Sprites()
        {
            Canvas canvas = MakeCanvas("SpritesCanvas");
            Texture2D texture = HalfOpaque(true);
            Sprite plain = Sprite.Create(texture, new Rect(0f, 0f, 8f, 8f), new Vector2(0.5f, 0.5f), 100f, 0,
                SpriteMeshType.FullRect, Vector4.zero);
            Sprite framed = Sprite.Create(texture, new Rect(0f, 0f, 8f, 8f), new Vector2(0.5f, 0.5f), 100f, 0,
                SpriteMeshType.FullRect, new Vector4(2f, 2f, 2f, 2f));

            SpriteGraphic stretch = MakeSprite("Stretch", canvas.transform, new Vector2(-150f, 300f), new Vector2(200f, 100f),
                plain, SpriteDrawMode.Stretch);
            SpriteGraphic sliced = MakeSprite("Sliced", canvas.transform, new Vector2(150f, 300f), new Vector2(200f, 100f),
                framed, SpriteDrawMode.NineSlice);
            SpriteGraphic tiled = MakeSprite("Tiled", canvas.transform, new Vector2(-150f, 100f), new Vector2(200f, 100f),
                framed, SpriteDrawMode.Repeat);
            yield return null;
            Check("with the alpha test off every point is accepted",
                stretch.IsRaycastLocationAccepted(ScreenAt(stretch, 150f, 50f), null), "");
            stretch.MinHitAlpha = 0.5f;
            sliced.MinHitAlpha = 0.5f;
            tiled.MinHitAlpha = 0.5f;
            Check("stretch: the opaque left half hits, the clear right half does not",
                stretch.IsRaycastLocationAccepted(ScreenAt(stretch, 50f, 50f), null) &&
                    !stretch.IsRaycastLocationAccepted(ScreenAt(stretch, 150f, 50f), null), "");
            Check("nine-slice: the stretched middle maps back into the sprite's middle pixels",
                sliced.IsRaycastLocationAccepted(ScreenAt(sliced, 50f, 50f), null) &&
                    !sliced.IsRaycastLocationAccepted(ScreenAt(sliced, 150f, 50f), null) &&
                    sliced.IsRaycastLocationAccepted(ScreenAt(sliced, 1f, 50f), null) &&
                    !sliced.IsRaycastLocationAccepted(ScreenAt(sliced, 199f, 50f), null), "");
            Check("repeat: points one tile apart sample the same pixel",
                tiled.IsRaycastLocationAccepted(ScreenAt(tiled, 11f, 50f), null) &&
                    tiled.IsRaycastLocationAccepted(ScreenAt(tiled, 15f, 50f), null) &&
                    !tiled.IsRaycastLocationAccepted(ScreenAt(tiled, 13f, 50f), null) &&
                    !tiled.IsRaycastLocationAccepted(ScreenAt(tiled, 17f, 50f), null), "");

            Texture2D sealedTexture = HalfOpaque(false);
            Sprite sealedSprite = Sprite.Create(sealedTexture, new Rect(0f, 0f, 8f, 8f), new Vector2(0.5f, 0.5f), 100f, 0,
                SpriteMeshType.FullRect, Vector4.zero);
            SpriteGraphic sealedGraphic = MakeSprite("Sealed", canvas.transform, new Vector2(150f, 100f), new Vector2(200f, 100f),
                sealedSprite, SpriteDrawMode.Stretch);
            sealedGraphic.MinHitAlpha = 0.5f;
            errors.Clear();
            bool accepted = sealedGraphic.IsRaycastLocationAccepted(ScreenAt(sealedGraphic, 150f, 50f), null);
            Check("an unreadable texture is reported and the point accepted, never blocking input",
                accepted && errors.Count == 1 && errors[0].Contains("not readable"), accepted + " " + string.Join("; ", errors.ToArray()));
            errors.Clear();

            Check("nine-slice and repeat prefer the border's size, stretch the sprite's",
                sliced.DesiredWidth == 4f && tiled.DesiredHeight == 4f && stretch.DesiredWidth == 8f &&
                    stretch.StretchWidth == -1f && stretch.MinimumWidth == 0f,
                sliced.DesiredWidth + " " + tiled.DesiredHeight + " " + stretch.DesiredWidth);
            Check("four vertices stretched, 36 sliced, tiles and borders repeated",
                stretch.GetComponent<VertexRecorder>().last.Count == 4 && sliced.GetComponent<VertexRecorder>().last.Count == 36 &&
                    tiled.GetComponent<VertexRecorder>().last.Count == 4 * (49 * 24 + 2 * 24 + 2 * 49 + 4),
                stretch.GetComponent<VertexRecorder>().last.Count + " " + sliced.GetComponent<VertexRecorder>().last.Count + " " +
                    tiled.GetComponent<VertexRecorder>().last.Count);

            stretch.DrawMode = (SpriteDrawMode)4;
            yield return null;
            Check("a draw mode of 4 from a damaged file draws nothing and reports nothing",
                stretch.GetComponent<VertexRecorder>().last.Count == 0 && errors.Count == 0, "" +
                    stretch.GetComponent<VertexRecorder>().last.Count);
            stretch.DrawMode = SpriteDrawMode.Stretch;

            stretch.FillStart = 2;
            stretch.FillShape = FillShape.RadialHalf;
            Check("a new fill shape starts from 0", stretch.FillStart == 0, "" + stretch.FillStart);
            stretch.FillStart = 3;
            stretch.FillShape = FillShape.RadialHalf;
            Check("the same shape keeps the start", stretch.FillStart == 3, "" + stretch.FillStart);
            stretch.FillFraction = 1.5f;
            float high = stretch.FillFraction;
            stretch.FillFraction = -0.2f;
            Check("the fill fraction is kept within 0..1", high == 1f && stretch.FillFraction == 0f, high + " " + stretch.FillFraction);
            yield return null;
            stretch.FillFraction = 0f;
            Check("setting the stored fraction again marks nothing", !stretch.VerticesDirty, "dirty");

            GameObject holder = GameObject.Find("SpriteRepairHolder");
            SpriteGraphic loaded = holder != null ? holder.GetComponent<SpriteRepairProbe>().repaired : null;
            Check("a stored start of 2 on a horizontal fill and a fraction of 1.5 load as 0 and 1",
                loaded != null && loaded.FillStart == 0 && loaded.FillFraction == 1f,
                loaded == null ? "no probe" : loaded.FillStart + " " + loaded.FillFraction);
            var rows = new[] { new { shape = FillShape.Horizontal, start = 2, kept = 0 },
                new { shape = FillShape.RadialHalf, start = 3, kept = 3 }, new { shape = FillShape.RadialFull, start = 4, kept = 0 },
                new { shape = FillShape.RadialQuarter, start = -1, kept = 0 }, new { shape = FillShape.Vertical, start = 1, kept = 1 } };
            foreach (var row in rows)
            {
                stretch.FillShape = row.shape;
                stretch.FillStart = row.start;
                stretch.OnAfterDeserialize();
                Check("load repair of start " + row.start + " for " + row.shape, stretch.FillStart == row.kept, "" + stretch.FillStart);
            }

            SpriteGraphic bare = MakeSprite("Bare", canvas.transform, new Vector2(0f, -100f), new Vector2(20f, 10f), null,
                SpriteDrawMode.NineSlice);
            yield return null;
            Check("without a sprite the plain rect is drawn with the white texture",
                bare.GetComponent<VertexRecorder>().last.Count == 4 && bare.DrawTexture() == Texture2D.whiteTexture, "");
            Sprite wide = Sprite.Create(texture, new Rect(0f, 0f, 8f, 4f), new Vector2(0.5f, 0.5f), 50f, 0,
                SpriteMeshType.FullRect, Vector4.zero);
            bare.SourceSprite = wide;
            Check("pixels per unit: the sprite's density over the canvas's reference", bare.PixelsPerUnit == 0.5f,
                "" + bare.PixelsPerUnit);
            RectTransform bareRect = bare.GetRectTransform();
            bareRect.anchorMin = new Vector2(0.25f, 0.25f);
            bareRect.anchorMax = new Vector2(0.75f, 0.75f);
            bare.MatchNativeSize();
            Check("native size: the sprite's pixels over pixels per unit, both anchors at the former minimum",
                bareRect.sizeDelta == new Vector2(16f, 8f) && bareRect.anchorMax == new Vector2(0.25f, 0.25f), "" + bareRect.sizeDelta);
            // Effects edit the list after the graphic, in component order.
            RectTransform effected = MakeRect("Effected", canvas.transform, new Vector2(0f, -250f), new Vector2(40f, 20f));
            effected.gameObject.AddComponent<CanvasRenderer>();
            effected.gameObject.AddComponent<SpriteGraphic>();
            EdgeOutlineEffect outline = effected.gameObject.AddComponent<EdgeOutlineEffect>();
            PositionToUvEffect toUv = effected.gameObject.AddComponent<PositionToUvEffect>();
            VertexRecorder seen = effected.gameObject.AddComponent<VertexRecorder>();
            outline.ShadowOffset = new Vector2(1000f, -5f);
            yield return null;
            Check("an outline gives five copies of the quad, the offset kept within 600, positions copied to the second uv",
                seen.last.Count == 20 && outline.ShadowOffset == new Vector2(600f, -5f) &&
                    seen.last[0].uv1 == new Vector2(seen.last[0].position.x, seen.last[0].position.y) &&
                    seen.last[16].position.x == -20f,
                seen.last.Count + " " + outline.ShadowOffset);
            outline.enabled = false;
            yield return null;
            Check("disabling an effect rebuilds the graphic without it", seen.last.Count == 4, "" + seen.last.Count);
            toUv.enabled = false;

            // The texture graphic: one quad, an odd pixel width ending short.
            RectTransform pictured = MakeRect("Pictured", canvas.transform, new Vector2(200f, -250f), new Vector2(100f, 100f));
            pictured.gameObject.AddComponent<CanvasRenderer>();
            TextureGraphic picture = pictured.gameObject.AddComponent<TextureGraphic>();
            VertexRecorder pictureSeen = pictured.gameObject.AddComponent<VertexRecorder>();
            picture.SourceTexture = new Texture2D(64, 64);
            yield return null;
            Check("a 64 x 64 texture in a 100 x 100 rect around its centre: (-50, -50) to (50, 50), uv 0 to 1",
                pictureSeen.last.Count == 4 && pictureSeen.last[0].position == new Vector3(-50f, -50f, 0f) &&
                    pictureSeen.last[2].position == new Vector3(50f, 50f, 0f) && pictureSeen.last[2].uv0 == Vector2.one,
                pictureSeen.last.Count > 0 ? pictureSeen.last[0].position + " " + pictureSeen.last[2].position : "none");
            picture.SourceTexture = new Texture2D(63, 64);
            yield return null;
            Check("a 63-wide texture ends at (63 / 64 - 0.5) x width", Mathf.Abs(pictureSeen.last[2].position.x -
                (63f / 64f - 0.5f) * 100f) < 1e-4f, "" + pictureSeen.last[2].position);
            picture.SourceTexture = null;
            picture.MatchNativeSize();
            Check("without a texture it is the white texture's size", pictured.sizeDelta ==
                new Vector2(Texture2D.whiteTexture.width, Texture2D.whiteTexture.height), "" + pictured.sizeDelta);

            Sprite gone = Sprite.Create(texture, new Rect(0f, 0f, 4f, 4f), new Vector2(0.5f, 0.5f));
            bare.ActiveSprite = gone;
            Object.Destroy(gone);
            yield return null;
            Check("a destroyed override is ignored", bare.ActiveSprite == wide, "" + bare.ActiveSprite);
        }

        // ---- text ----

        private TextGraphic MakeText(string name, Transform parent, Vector2 size, string content)
        {
            RectTransform rect = MakeRect(name, parent, Vector2.zero, size);
            rect.gameObject.AddComponent<CanvasRenderer>();
            TextGraphic text = rect.gameObject.AddComponent<TextGraphic>();
            text.Typeface = Resources.GetBuiltinResource<Font>("Arial.ttf");
            text.Content = content;
            return text;
        }

        private IEnumerator Texts()
        {
            Canvas canvas = MakeCanvas("TextCanvas");
            Font face = Resources.GetBuiltinResource<Font>("Arial.ttf");
            Check("the built-in face is a dynamic font", face != null && face.dynamic, "" + face);
            RectTransform rowRect = MakeRect("TextRow", canvas.transform, Vector2.zero, new Vector2(600f, 100f));
            rowRect.gameObject.AddComponent<RowLayout>();
            TextGraphic text = MakeText("Text", rowRect, new Vector2(100f, 40f), "Hello");
            yield return null;
            yield return null;
            Check("a text lays its string out into glyph quads", text.GetCanvasRenderer() != null && !text.VerticesDirty, "");
            text.Content = "";
            Check("clearing a text asks for new vertices only", text.VerticesDirty && CanvasRebuildQueue.Instance.LayoutCount == 0,
                text.VerticesDirty + " " + CanvasRebuildQueue.Instance.LayoutCount);
            yield return null;
            text.Content = null;
            Check("null on an empty text does nothing", !text.VerticesDirty, "dirty");
            text.Content = "Hello again";
            Check("a new string asks for vertices and layout", text.VerticesDirty && CanvasRebuildQueue.Instance.LayoutCount == 1,
                "" + CanvasRebuildQueue.Instance.LayoutCount);
            yield return null;

            canvas.scaleFactor = 2f;
            yield return null;
            TextGenerationSettings settings = text.GenerationSettingsFor(new Vector2(100f, 40f));
            Check("on a canvas scaled by 2 a 14-pixel text is generated at 28 and scaled back by half",
                text.GlyphPixelsPerUnit == 2f && settings.fontSize == 28 && settings.extents.x > 200f && settings.extents.x < 200.01f,
                text.GlyphPixelsPerUnit + " " + settings.fontSize + " " + settings.extents);
            float scaledWidth = text.DesiredWidth;
            canvas.scaleFactor = 1f;
            yield return null;
            float plainWidth = text.DesiredWidth;
            Check("the desired width is in canvas units at either scale", Mathf.Abs(scaledWidth - plainWidth) < 2f && plainWidth > 20f,
                scaledWidth + " " + plainWidth);

            TextGraphic wrapped = MakeText("Wrapped", canvas.transform, new Vector2(400f, 40f),
                "A sentence long enough to wrap onto several lines when it is narrow");
            float wideHeight = wrapped.DesiredHeight;
            wrapped.GetRectTransform().sizeDelta = new Vector2(100f, 40f);
            float narrowHeight = wrapped.DesiredHeight;
            Check("the desired height follows the arranged width", narrowHeight > wideHeight * 2f, wideHeight + " " + narrowHeight);
            Check("a text reports no stretch and no minimum", wrapped.StretchWidth == -1f && wrapped.MinimumHeight == 0f, "");
            Check("anchor pivots: upper left (0, 1), lower right (1, 0), out of range (0, 0)",
                TextGraphic.AnchorPivot(TextAnchor.UpperLeft) == new Vector2(0f, 1f) &&
                    TextGraphic.AnchorPivot(TextAnchor.LowerRight) == new Vector2(1f, 0f) &&
                    TextGraphic.AnchorPivot((TextAnchor)9) == Vector2.zero, "");

            // New glyphs rebuild the font texture inside this text's own populate.
            wrapped.Content = "\u00c6\u00d8\u00c5 \u00e6\u00f8\u00e5 \u00df\u00f0\u00fe " + Time.frameCount;
            yield return null;
            Check("a rebuild caused by its own populate does not dirty it again", !wrapped.VerticesDirty && !wrapped.IsPopulating, "");

            int users = FontUserRegistry.UserCount(face);
            Font.FontTextureRebuildCallback before = face.textureRebuildCallback;
            int callbacks = before == null ? 0 : before.GetInvocationList().Length;
            wrapped.enabled = false;
            Check("a disabled text leaves the font's users", FontUserRegistry.UserCount(face) == users - 1, "" + FontUserRegistry.UserCount(face));
            wrapped.enabled = true;
            Check("and comes back without a second callback on the font",
                FontUserRegistry.UserCount(face) == users && face.textureRebuildCallback.GetInvocationList().Length == callbacks, "");
            yield return null;
            face.textureRebuildCallback();
            Check("a font texture rebuild dirties every enabled user", text.VerticesDirty && wrapped.VerticesDirty, "");
            yield return null;

            Font sizeless = new Font();
            Check("a font made empty by a script is a bitmap font without size", !sizeless.dynamic && sizeless.fontSize == 0,
                sizeless.dynamic + " " + sizeless.fontSize);
            TextGraphic damaged = MakeText("Sizeless", canvas.transform, new Vector2(100f, 40f), "abc");
            damaged.Typeface = sizeless;
            damaged.TextSize = 16;
            Check("a bitmap font of no size is drawn at its glyphs' size, not scaled to infinity",
                damaged.GlyphPixelsPerUnit == 1f, "" + damaged.GlyphPixelsPerUnit);
            damaged.TextSize = 0;
            Check("a text size of 0 on a bitmap font: one glyph pixel per unit", damaged.GlyphPixelsPerUnit == 1f, "");
            damaged.enabled = false;
            int usersAfter = FontUserRegistry.UserCount(face);

            RectTransform noFaceRect = MakeRect("NoFace", canvas.transform, Vector2.zero, new Vector2(100f, 40f));
            noFaceRect.gameObject.AddComponent<CanvasRenderer>();
            TextGraphic noFace = noFaceRect.gameObject.AddComponent<TextGraphic>();
            noFace.gameObject.AddComponent<VertexRecorder>();
            noFace.Content = "unseen";
            yield return null;
            Check("a text without typeface draws nothing and is nobody's user",
                noFace.GetComponent<VertexRecorder>().uploads == 0 && FontUserRegistry.UserCount(face) == usersAfter, "");
        }

        // ---- controls ----

        private Sprite Swatch(Texture2D texture)
        {
            return Sprite.Create(texture, new Rect(0f, 0f, 2f, 2f), new Vector2(0.5f, 0.5f));
        }

        private T MakeControl<T>(string name, Transform parent, Vector2 position) where T : InteractiveControl
        {
            RectTransform rect = MakeRect(name, parent, position, new Vector2(100f, 40f));
            rect.gameObject.AddComponent<CanvasRenderer>();
            rect.gameObject.AddComponent<SpriteGraphic>();
            return rect.gameObject.AddComponent<T>();
        }

        private static PointerEventData Pointer(UIEventHub hub, PointerButton button, GameObject press)
        {
            var data = new PointerEventData(hub);
            data.button = button;
            data.pressTarget = press;
            return data;
        }

        private IEnumerator Controls()
        {
            GameObject stage = Make("ControlStage", null);
            UIEventHub hub = stage.AddComponent<UIEventHub>();
            Canvas canvas = MakeCanvas("ControlCanvas");
            Texture2D texture = HalfOpaque(true);
            var sprites = new StateSprites();
            sprites.SpriteWhenHighlighted = Swatch(texture);
            sprites.SpriteWhenPressed = Swatch(texture);
            sprites.SpriteWhenDisabled = Swatch(texture);

            PushButton button = MakeControl<PushButton>("Button", canvas.transform, Vector2.zero);
            button.TransitionKind = StateTransitionKind.SpriteSwap;
            button.StateSprites = sprites;
            SpriteGraphic face = button.TargetSpriteGraphic;
            int clicks = 0;
            button.ClickEvent.AddHandler(() => clicks++);
            Check("the target graphic is the object's own", face != null && button.TargetGraphic == face, "");
            Check("an enabled control is listed", InteractiveControl.EnabledControls.Contains(button), "");

            button.HandlePointerEnter(Pointer(hub, PointerButton.Left, null));
            Check("entering highlights", button.CurrentVisualState == ControlVisualState.Highlighted &&
                face.ActiveSprite == sprites.SpriteWhenHighlighted, "" + button.CurrentVisualState);
            button.HandlePointerDown(Pointer(hub, PointerButton.Right, button.gameObject));
            Check("a right press changes nothing", !button.PointerHeld && hub.selected == null &&
                face.ActiveSprite == sprites.SpriteWhenHighlighted, "");
            button.HandlePointerDown(Pointer(hub, PointerButton.Left, button.gameObject));
            Check("a left press selects and shows pressed", button.PointerHeld && hub.selected == button.gameObject &&
                button.CurrentVisualState == ControlVisualState.Pressed && face.ActiveSprite == sprites.SpriteWhenPressed, "");
            button.HandlePointerExit(Pointer(hub, PointerButton.Left, button.gameObject));
            Check("held and dragged off, it shows highlighted", button.CurrentVisualState == ControlVisualState.Highlighted, "" +
                button.CurrentVisualState);
            button.HandlePointerUp(Pointer(hub, PointerButton.Left, button.gameObject));
            Check("released outside: not held, not over, highlighted while selected",
                !button.PointerHeld && !button.PointerOver && button.CurrentVisualState == ControlVisualState.Highlighted, "");
            hub.SetSelectedObject(null);
            Check("and normal once deselected", button.CurrentVisualState == ControlVisualState.Normal && face.ActiveSprite == null, "");

            button.AcceptsInput = false;
            Check("not interactable shows disabled", face.ActiveSprite == sprites.SpriteWhenDisabled, "");
            button.HandlePointerEnter(Pointer(hub, PointerButton.Left, null));
            Check("while it keeps tracking the pointer", button.CurrentVisualState == ControlVisualState.Highlighted &&
                face.ActiveSprite == sprites.SpriteWhenDisabled, "" + button.CurrentVisualState);
            button.HandlePointerClick(Pointer(hub, PointerButton.Left, button.gameObject));
            button.HandleSubmit(new BaseEventData(hub));
            Check("a button that cannot interact neither clicks nor flashes", clicks == 0 &&
                face.ActiveSprite == sprites.SpriteWhenDisabled, "" + clicks);
            button.AcceptsInput = true;
            Check("switched back it shows the tracked state at once", face.ActiveSprite == sprites.SpriteWhenHighlighted, "");
            button.HandlePointerExit(Pointer(hub, PointerButton.Left, null));

            button.HandlePointerClick(Pointer(hub, PointerButton.Right, button.gameObject));
            button.HandlePointerClick(Pointer(hub, PointerButton.Middle, button.gameObject));
            Check("right and middle clicks do not click", clicks == 0, "" + clicks);
            button.HandlePointerClick(Pointer(hub, PointerButton.Left, button.gameObject));
            Check("a left click clicks once", clicks == 1, "" + clicks);
            button.HandleSubmit(new BaseEventData(hub));
            Check("a submit clicks and flashes the pressed look", clicks == 2 && face.ActiveSprite == sprites.SpriteWhenPressed, "");
            float until = Time.unscaledTime + 0.3f;
            while (Time.unscaledTime < until)
                yield return null;
            Check("after the fade time the state shows again", face.ActiveSprite == null, "" + face.ActiveSprite);
            EventAction disabler = () => button.enabled = false;
            button.ClickEvent.AddHandler(disabler);
            button.HandleSubmit(new BaseEventData(hub));
            Check("a listener that disables the button: one click, no flash", clicks == 3 && face.ActiveSprite == null &&
                !InteractiveControl.EnabledControls.Contains(button), clicks + " " + face.ActiveSprite);
            button.ClickEvent.RemoveHandler(disabler);
            button.enabled = true;
            Check("re-enabled it is listed again at the end",
                InteractiveControl.EnabledControls[InteractiveControl.EnabledControls.Count - 1] == button, "");

            InteractiveControl fixedOnly = MakeControl<InteractiveControl>("Unrouted", canvas.transform, new Vector2(0f, 200f));
            SelectionRouting routing = fixedOnly.Routing;
            routing.RouteMode = SelectionRouteMode.NoRouting;
            fixedOnly.Routing = routing;
            fixedOnly.HandlePointerEnter(Pointer(hub, PointerButton.Left, null));
            fixedOnly.HandlePointerDown(Pointer(hub, PointerButton.Left, fixedOnly.gameObject));
            Check("a left press on an unrouted control shows pressed without selecting it",
                fixedOnly.CurrentVisualState == ControlVisualState.Pressed && hub.selected == null, "" + hub.selected);

            Color tinted = new Color(0.2f, 0.3f, 0.4f, 1f);
            ColorBlock tints = fixedOnly.Tints;
            tints.NormalTint = tinted;
            fixedOnly.Tints = tints;
            fixedOnly.enabled = false;
            Color cleared = fixedOnly.TargetGraphic.GetCanvasRenderer().GetColor();
            Check("clearing the state tints plain white at once, not the normal tint", cleared == Color.white, "" + cleared);
            fixedOnly.enabled = true;

            // The canvas group walk, on the group's change notification.
            RectTransform outer = MakeRect("OuterGroup", canvas.transform, new Vector2(0f, -200f), new Vector2(300f, 200f));
            CanvasGroup outerGroup = outer.gameObject.AddComponent<CanvasGroup>();
            RectTransform middle = MakeRect("MiddleGroup", outer, Vector2.zero, new Vector2(300f, 200f));
            CanvasGroup middleGroup = middle.gameObject.AddComponent<CanvasGroup>();
            InteractiveControl grouped = MakeControl<InteractiveControl>("Grouped", middle, Vector2.zero);
            grouped.TransitionKind = StateTransitionKind.SpriteSwap;
            grouped.StateSprites = sprites;
            yield return null;
            outerGroup.interactable = false;
            yield return null;
            Check("a group that blocks interaction above shows the control disabled",
                !grouped.CanInteract() && grouped.TargetSpriteGraphic.ActiveSprite == sprites.SpriteWhenDisabled, "");
            middleGroup.ignoreParentGroups = true;
            yield return null;
            Check("a group between that ignores its parents hides it", grouped.CanInteract(), "");
        }

        // ---- directional moves ----

        private IEnumerator Moves()
        {
            GameObject stage = Make("MoveStage", null);
            UIEventHub hub = stage.AddComponent<UIEventHub>();
            Canvas canvas = MakeCanvas("MoveCanvas");
            InteractiveControl a = MakeControl<InteractiveControl>("A", canvas.transform, Vector2.zero);
            InteractiveControl right = MakeControl<InteractiveControl>("Right", canvas.transform, new Vector2(200f, 0f));
            InteractiveControl rightTwin = MakeControl<InteractiveControl>("RightTwin", canvas.transform, new Vector2(200f, 0f));
            InteractiveControl left = MakeControl<InteractiveControl>("Left", canvas.transform, new Vector2(-200f, 0f));
            InteractiveControl up = MakeControl<InteractiveControl>("Up", canvas.transform, new Vector2(0f, 200f));
            InteractiveControl below = MakeControl<InteractiveControl>("Below", canvas.transform, new Vector2(0f, -300f));
            below.enabled = false;
            yield return null;
            Check("the nearest, straightest control in each direction; equal scores go to the one enabled first",
                a.NeighbourRight() == right && a.NeighbourLeft() == left && a.NeighbourUp() == up, "" + a.NeighbourRight());
            Check("nothing below: a disabled control is not a candidate", a.NeighbourDown() == null, "" + a.NeighbourDown());
            right.AcceptsInput = false;
            Check("a control that cannot interact is never found", a.NeighbourRight() == rightTwin, "" + a.NeighbourRight());
            SelectionRouting off = rightTwin.Routing;
            off.RouteMode = SelectionRouteMode.NoRouting;
            rightTwin.Routing = off;
            Check("nor an unrouted one", a.NeighbourRight() == null, "" + a.NeighbourRight());
            right.AcceptsInput = true;

            // A candidate on the edge point or behind it is never chosen.
            InteractiveControl onEdge = MakeControl<InteractiveControl>("OnEdge", canvas.transform, new Vector2(600f, 600f));
            Check("a control never finds itself and a candidate beside the edge is skipped",
                onEdge.FindNeighbourInDirection(new Vector3(1f, 0f, 0f)) == null, "" + onEdge.FindNeighbourInDirection(Vector3.right));
            Object.Destroy(onEdge.gameObject);

            SelectionRouting routing = a.Routing;
            routing.RouteMode = SelectionRouteMode.LeftRight;
            a.Routing = routing;
            Check("left-right routing: up and down find nothing", a.NeighbourUp() == null && a.NeighbourRight() == right, "");
            routing.RouteMode = SelectionRouteMode.UpDown;
            a.Routing = routing;
            Check("up-down routing: left and right find nothing", a.NeighbourLeft() == null && a.NeighbourUp() == up, "");
            routing.RouteMode = SelectionRouteMode.FixedTargets;
            routing.LeftTarget = up;
            routing.RightTarget = below;
            a.Routing = routing;
            hub.SetSelectedObject(a.gameObject);
            var move = new MoveEventData(hub);
            move.moveDirection = AxisDirection.Left;
            a.HandleMove(move);
            Check("a fixed target is used whatever direction it lies in", hub.selected == up.gameObject, "" + hub.selected);
            hub.SetSelectedObject(a.gameObject);
            move.moveDirection = AxisDirection.Right;
            a.HandleMove(move);
            Check("a disabled fixed target is not selected", hub.selected == a.gameObject, "" + hub.selected);
            move.moveDirection = AxisDirection.Down;
            a.HandleMove(move);
            Check("a null fixed target does nothing", hub.selected == a.gameObject, "" + hub.selected);
            routing.RouteMode = SelectionRouteMode.NoRouting;
            a.Routing = routing;
            move.moveDirection = AxisDirection.Up;
            a.HandleMove(move);
            Check("an unrouted control lets no move leave it", hub.selected == a.gameObject, "" + hub.selected);

            routing.RouteMode = SelectionRouteMode.AllDirections;
            a.Routing = routing;
            below.enabled = true;
            a.transform.localRotation = Quaternion.AngleAxis(90f, new Vector3(0f, 0f, 1f));
            Check("turned a quarter, its left is the screen's down", a.NeighbourLeft() == below, "" + a.NeighbourLeft());
            a.transform.localRotation = Quaternion.identity;
            hub.SetSelectedObject(a.gameObject);
            move.moveDirection = AxisDirection.Right;
            a.HandleMove(move);
            Check("a move selects the neighbour through the hub", hub.selected == right.gameObject, "" + hub.selected);
        }

        // ---- toggles ----

        private IEnumerator Toggles()
        {
            GameObject stage = Make("ToggleStage", null);
            UIEventHub hub = stage.AddComponent<UIEventHub>();
            Canvas canvas = MakeCanvas("ToggleCanvas");
            ToggleSet set = Make("Set", canvas.transform).AddComponent<ToggleSet>();
            var toggles = new Toggle[3];
            var events = new List<string>();
            for (int i = 0; i < 3; ++i)
            {
                toggles[i] = MakeControl<Toggle>("T" + i, canvas.transform, new Vector2(0f, 100f * i));
                string label = "T" + i;
                toggles[i].CheckedChanged.AddHandler(on => events.Add(label + "=" + on));
                toggles[i].Set = set;
            }
            toggles[0].IsChecked = true;
            events.Clear();
            Toggle a = toggles[0], b = toggles[1], c = toggles[2];
            a.HandlePointerClick(Pointer(hub, PointerButton.Left, a.gameObject));
            Check("clicking the only checked member of a set without none keeps it on and says so",
                a.IsChecked && !b.IsChecked && !c.IsChecked && string.Join(",", events.ToArray()) == "T0=True",
                string.Join(",", events.ToArray()));
            events.Clear();
            b.HandlePointerClick(Pointer(hub, PointerButton.Left, b.gameObject));
            Check("clicking another turns the first off before the second reports on",
                b.IsChecked && !a.IsChecked && string.Join(",", events.ToArray()) == "T0=False,T1=True",
                string.Join(",", events.ToArray()));
            events.Clear();
            b.IsChecked = true;
            Check("setting the state it has fires nothing", events.Count == 0, string.Join(",", events.ToArray()));
            b.HandlePointerClick(Pointer(hub, PointerButton.Right, b.gameObject));
            c.HandlePointerClick(Pointer(hub, PointerButton.Right, c.gameObject));
            Check("a right click does not flip", b.IsChecked && !c.IsChecked && events.Count == 0, "");
            c.HandleSubmit(new BaseEventData(hub));
            Check("a submit does", c.IsChecked && !b.IsChecked, "");
            set.AllowNone = true;
            c.HandlePointerClick(Pointer(hub, PointerButton.Left, c.gameObject));
            Check("with none allowed the checked member turns off", !c.IsChecked && !set.AnyChecked(), "");
            set.AllowNone = false;
            a.IsChecked = true;
            b.AcceptsInput = false;
            b.HandlePointerClick(Pointer(hub, PointerButton.Left, b.gameObject));
            Check("a toggle that cannot interact ignores clicks", !b.IsChecked, "");
            events.Clear();
            b.IsChecked = true;
            Check("but code still sets it and its event fires", b.IsChecked && !a.IsChecked &&
                string.Join(",", events.ToArray()) == "T0=False,T1=True", string.Join(",", events.ToArray()));
            b.AcceptsInput = true;
            set.UncheckAll();
            Check("unchecking all leaves every member off and none still not allowed",
                !a.IsChecked && !b.IsChecked && !c.IsChecked && !set.AllowNone, "");

            // Moving a checked toggle into a set that has a checked member.
            ToggleSet other = Make("OtherSet", canvas.transform).AddComponent<ToggleSet>();
            Toggle d = MakeControl<Toggle>("D", canvas.transform, new Vector2(200f, 0f));
            d.Set = other;
            d.IsChecked = true;
            a.IsChecked = true;
            d.Set = set;
            Check("a checked toggle moved into a set unchecks that set's member and stays on",
                d.IsChecked && !a.IsChecked && !other.AnyChecked(), d.IsChecked + " " + a.IsChecked);
            bool threw = false;
            try
            {
                other.OnMemberChecked(d);
            }
            catch (ArgumentException)
            {
                threw = true;
            }
            Check("telling a set about a toggle that is not its member throws", threw, "");
            Check("the checked members, lazily in member order", string.Join(",",
                new List<Toggle>(set.CheckedMembers()).ConvertAll(t => t.name).ToArray()) == "D", "");

            // The checkmark: instant without a transition, 0.1 s of unscaled time with the fade.
            RectTransform markRect = MakeRect("Mark", d.transform, Vector2.zero, new Vector2(20f, 20f));
            markRect.gameObject.AddComponent<CanvasRenderer>();
            SpriteGraphic mark = markRect.gameObject.AddComponent<SpriteGraphic>();
            d.Checkmark = mark;
            yield return null;
            d.CheckmarkTransition = ToggleTransitionKind.None;
            a.IsChecked = true;
            Check("without a transition the checkmark jumps to clear", mark.GetCanvasRenderer().GetAlpha() == 0f,
                "" + mark.GetCanvasRenderer().GetAlpha());
            d.CheckmarkTransition = ToggleTransitionKind.Fade;
            Time.timeScale = 0f;
            d.IsChecked = true;
            yield return null;
            float midway = mark.GetCanvasRenderer().GetAlpha();
            float until = Time.unscaledTime + 0.2f;
            while (Time.unscaledTime < until)
                yield return null;
            float done = mark.GetCanvasRenderer().GetAlpha();
            Time.timeScale = 1f;
            Check("with the fade it comes in over 0.1 s of unscaled time", midway > 0f && midway < 1f && done == 1f,
                midway + " " + done);
        }
        // ---- benchmark, run by hand ----

        private IEnumerator LayoutBench()
        {
            const int kCells = 1000, kFrames = 120;
            GameObject eye = Make("BenchCamera", null);
            Camera camera = eye.AddComponent<Camera>();
            camera.clearFlags = CameraClearFlags.SolidColor;
            BenchQuads gl = eye.AddComponent<BenchQuads>();
            Canvas canvas = MakeCanvas("LayoutBenchCanvas");
            Texture2D texture = HalfOpaque(true);
            Sprite framed = Sprite.Create(texture, new Rect(0f, 0f, 8f, 8f), new Vector2(0.5f, 0.5f), 100f, 0,
                SpriteMeshType.FullRect, new Vector4(2f, 2f, 2f, 2f));
            RectTransform root = MakeRect("Grid", canvas.transform, Vector2.zero, new Vector2(600f, 900f));
            CellGridLayout grid = root.gameObject.AddComponent<CellGridLayout>();
            grid.CellExtent = new Vector2(30f, 20f);
            var cells = new List<RectTransform>();
            var texts = new List<TextGraphic>();
            for (int i = 0; i < kCells; ++i)
            {
                SpriteGraphic cell = MakeSprite("Cell" + i, root, Vector2.zero, new Vector2(30f, 20f), framed, SpriteDrawMode.NineSlice);
                cells.Add(cell.GetRectTransform());
                texts.Add(MakeText("Label", cell.transform, new Vector2(30f, 20f), "Cell " + i.ToString("D5")));
            }
            for (int i = 0; i < 10; ++i)
                yield return null;
            int vertices = cells[0].GetComponent<VertexRecorder>().last.Count;

            yield return StartCoroutine(TimeFrames(kFrames, frame =>
                root.sizeDelta = new Vector2((frame & 1) == 0 ? 900f : 600f, 900f)));
            double relaid = Median();

            // The same rects set by a script, the grid switched off.
            grid.enabled = false;
            yield return null;
            yield return StartCoroutine(TimeFrames(kFrames, frame =>
            {
                int columns = (frame & 1) == 0 ? 30 : 20;
                root.sizeDelta = new Vector2(columns * 30f, 900f);
                for (int i = 0; i < cells.Count; ++i)
                {
                    cells[i].PlaceAgainstParentEdge(RectEdge.Left, (i % columns) * 30f, 30f);
                    cells[i].PlaceAgainstParentEdge(RectEdge.Top, (i / columns) * 20f, 20f);
                }
            }));
            double direct = Median();

            yield return StartCoroutine(TimeFrames(kFrames, frame =>
            {
                for (int i = 0; i < texts.Count; ++i)
                    texts[i].MarkVerticesDirty();
            }));
            double unchangedTexts = Median();
            yield return StartCoroutine(TimeFrames(kFrames, frame =>
            {
                for (int i = 0; i < texts.Count; ++i)
                    texts[i].Content = ((frame & 1) == 0 ? "Cell " : "Item ") + i.ToString("D5");
            }));
            double changedTexts = Median();
            yield return StartCoroutine(TimeFrames(kFrames, null));
            double idle = Median();

            canvas.enabled = false;
            for (int i = 0; i < kCells; ++i)
            {
                var at = new Vector2((i % 30) * 30f, (i / 30) * 20f);
                for (int q = 0; q < vertices / 4; ++q)
                    gl.rects.Add(new Rect(at.x, at.y, 30f, 20f));
            }
            gl.drawing = true;
            yield return StartCoroutine(TimeFrames(kFrames, null));
            double rawGL = Median();
            gl.drawing = false;

            Debug.Log(string.Format("ui layout bench: median frame of a {0}-cell grid of nine-slice sprites with ten-character " +
                "texts re-laid-out after the root is resized {1:F3} ms; the same rects set by a script {2:F3} ms; raw GL " +
                "drawing the sprites' {3} vertices {4:F3} ms", kCells, relaid, direct, kCells * vertices, rawGL));
            Debug.Log(string.Format("ui layout bench: {0} unchanged texts rebuilt {1:F3} ms, the same texts with a new string " +
                "each frame {2:F3} ms, nothing changing {3:F3} ms", kCells, unchangedTexts, changedTexts, idle));
            Check("layout bench ran", true, "");
        }
    }
}
