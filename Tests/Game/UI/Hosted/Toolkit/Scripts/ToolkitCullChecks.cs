// Culling through the panels' own frame pass: a widget's "visible by panel"
// flag after the frame it was placed, moved or carried in. A shader-clipped
// panel with the region (0, 0, 300, 200) sits under a carrier in the root;
// each step moves something in an update and the next update reads the
// flags the panels' late pass left. The carrier leaves the screen (where the
// root panel culls) and comes back after a query of the panel in the same
// update, as the event camera's hover raycast makes, so a clip rectangle
// kept from before the move would cull what was carried in.
// Before the steps, the region's own rules: the point test's edges, faded
// and region-only panels, nested clip counts and the rectangle's rounding;
// after them, the cull hold of a later region change; with the nested
// panels, which of them share a widget's clip chain.
// Logs "toolkit cull checks: N, M failed".
using NuvraEngine;

namespace ToolkitTest
{
    public class ToolkitCullChecks : MonoBehaviour
    {
        public UISpriteSheet sheet;
        private int step;
        private int checks;
        private int failed;
        private GameObject carrier;
        private UIPanel panel;
        private UIAtlasSprite row;
        private UIAtlasSprite[] placed;
        private UIPanel inner, cull;
        private UIAtlasSprite cullWidget, looseWidget;

        private void Check(bool ok, string what)
        {
            checks++;
            if (ok) return;
            failed++;
            Debug.Log("toolkit check failed: " + what);
        }

        private UIAtlasSprite Sprite(GameObject on, float x, float y, int w, int h)
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(on, sheet, "white");
            s.SetDimensions(w, h);
            s.cachedTransform.localPosition = new Vector3(x, y, 0f);
            return s;
        }

        // What the event camera does before the frame's tweens run.
        private void Query() { panel.IsPointVisible(panel.cachedTransform.position); }

        // The region's own rules on panels made for them: the point test's
        // edges, a faded and a region-only panel, nested clip counts and the
        // rectangle's rounding.
        private void RegionChecks(GameObject parent)
        {
            Transform t = panel.cachedTransform;
            Check(panel.IsPointVisible(t.TransformPoint(150f, 100f, 0f)) && !panel.IsPointVisible(t.TransformPoint(150.01f, 0f, 0f)),
                  "the region's corner (150, 100) is inside, (150.01, 0) is not");
            UIPanel faded = UIToolkitUtil.AddChild(parent, false).AddComponent<UIPanel>();
            faded.clipMode = UIPanelClipMode.ShaderClip;
            faded.alpha = 0.0005f;
            UIPanel regionOnly = UIToolkitUtil.AddChild(parent, false).AddComponent<UIPanel>();
            regionOnly.clipMode = UIPanelClipMode.RegionOnly;
            Check(!faded.IsPointVisible(faded.cachedTransform.position) &&
                  regionOnly.IsPointVisible(regionOnly.cachedTransform.TransformPoint(5000f, 0f, 0f)),
                  "a panel at alpha 0.0005 shows no point, a region-only panel every point");
            // Their clip counts are read once they have started (below).
            inner = UIToolkitUtil.AddChild(panel.gameObject, false).AddComponent<UIPanel>();
            inner.clipMode = UIPanelClipMode.ShaderClip;
            cull = UIToolkitUtil.AddChild(panel.gameObject, false).AddComponent<UIPanel>();
            cull.clipMode = UIPanelClipMode.CullRect;
            cull.SetRect(0.4f, 0.6f, 101f, 51f);
            Vector4 r = cull.clipRegion;
            cull.SetRect(0f, 0f, 1f, 1f);
            Check(r == new Vector4(0f, 1f, 100f, 50f) && cull.clipRegion.z == 2f,
                  "the rectangle (0.4, 0.6, 101, 51) is the region " + r + ", and a width of 1 is " + cull.clipRegion.z);
            UIToolkitUtil.Destroy(faded.gameObject);
            UIToolkitUtil.Destroy(regionOnly.gameObject);
            // A widget of the nested cull panel, far outside every region.
            cullWidget = Sprite(cull.gameObject, 1000f, 1000f, 10, 10);
            GameObject loose = new GameObject("Loose");
            loose.SetActive(false);
            looseWidget = loose.AddComponent<UIAtlasSprite>();
        }

        // Which panels share their clip chain with a widget: the walk from
        // the asking panel up reaches the widget's panel through clipped
        // panels only.
        private void ClipChainChecks()
        {
            UIPanel top = UIPanel.FindPanel(transform);
            Check(panel.SharesClipChain(row) && inner.SharesClipChain(row) && cull.SharesClipChain(row),
                  "the clipped panel and both panels nested in it share the clip chain of the clipped panel's row");
            Check(!top.SharesClipChain(row), "the unclipped root above does not share it: its walk stops at once");
            Check(!inner.SharesClipChain(cullWidget) && cull.SharesClipChain(cullWidget),
                  "a sibling panel's widget is not in the inner panel's chain, and is in its own panel's");
            Check(!panel.SharesClipChain(null) && !panel.SharesClipChain(looseWidget),
                  "no widget, and a widget without a panel, share no chain");
            UIToolkitUtil.Destroy(looseWidget.gameObject);
        }

        private void Update()
        {
            step++;
            switch (step)
            {
                case 1:
                    carrier = UIToolkitUtil.AddChild(gameObject, false);
                    GameObject po = UIToolkitUtil.AddChild(carrier, false);
                    panel = po.AddComponent<UIPanel>();
                    panel.clipMode = UIPanelClipMode.ShaderClip;
                    panel.clipRegion = new Vector4(0f, 0f, 300f, 200f);
                    // A row made above the region, and widgets by the edge
                    // cases: touching the right edge from outside, and
                    // wholly right of it.
                    row = Sprite(po, 0f, 400f, 100, 20);
                    placed = new[] { Sprite(po, 200f, 0f, 100, 20), Sprite(po, 400f, 0f, 100, 20) };
                    RegionChecks(po);
                    break;
                case 3:
                    Check(inner.shaderClipCount == 2 && cull.shaderClipCount == 1 && cull.inClippedChain,
                          "nested clip counts " + inner.shaderClipCount + " and " + cull.shaderClipCount + ", not 2 and 1");
                    ClipChainChecks();
                    UIToolkitUtil.Destroy(inner.gameObject);
                    UIToolkitUtil.Destroy(cull.gameObject);
                    Check(!row.isVisibleByPanel, "a row made above the region is culled");
                    Check(placed[0].isVisibleByPanel && !placed[1].isVisibleByPanel,
                          "a widget touching the right edge from outside is visible, one wholly right of it is culled: " +
                          placed[0].isVisibleByPanel + " " + placed[1].isVisibleByPanel);
                    Query();
                    row.cachedTransform.localPosition = Vector3.zero;
                    break;
                case 4:
                    Check(row.isVisibleByPanel, "a row placed into the region draws the next frame");
                    row.cachedTransform.localPosition = new Vector3(0f, -400f, 0f);
                    break;
                case 5:
                    Check(!row.isVisibleByPanel, "a row moved out of the region is culled again");
                    row.cachedTransform.localPosition = Vector3.zero;
                    // The window starts off the screen: the enclosing root
                    // panel culls what its own panel would show.
                    carrier.transform.localPosition = new Vector3(5000f, 0f, 0f);
                    break;
                case 6:
                    Check(!row.isVisibleByPanel && !placed[0].isVisibleByPanel, "off the screen the rows are culled");
                    // It slides in after the frame's first query.
                    Query();
                    carrier.transform.localPosition = Vector3.zero;
                    break;
                case 7:
                    Check(row.isVisibleByPanel && placed[0].isVisibleByPanel && !placed[1].isVisibleByPanel,
                          "a panel carried back on the screen shows its rows as its region does: " + row.isVisibleByPanel + " " +
                          placed[0].isVisibleByPanel + " " + placed[1].isVisibleByPanel);
                    break;
                case 8:
                    Check(row.isVisibleByPanel, "and a frame later still");
                    // The panel was made with the default region, so this is
                    // its region's first change: it holds nothing.
                    panel.clipRegion = new Vector4(0f, 0f, 300f, 202f);
                    break;
                case 9:
                    Check(!placed[1].isVisibleByPanel, "the region's first change holds no culling: the widget right of it is culled");
                    // A later change holds culling for 0.15 s of unscaled time.
                    panel.clipRegion = new Vector4(0f, 0f, 300f, 204f);
                    heldSince = UIUnscaledClock.now;
                    break;
                case 10:
                    Check(placed[1].isVisibleByPanel, "a later region change holds culling: the widget right of the region shows");
                    break;
                default:
                    if (step < 11) break;
                    float held = UIUnscaledClock.now - heldSince;
                    if (held < 0.14f)
                    {
                        if (!placed[1].isVisibleByPanel) { Check(false, "the hold ended early, after " + held + " s"); Finish(); }
                    }
                    else if (held >= 0.15f && !holdOver)
                    {
                        // The panels' late pass of this frame ends the hold.
                        holdOver = true;
                    }
                    else if (holdOver)
                    {
                        Check(!placed[1].isVisibleByPanel, "after 0.15 s the widget right of the region is culled again");
                        Finish();
                    }
                    break;
            }
        }

        private float heldSince;
        private bool holdOver;

        private void Finish()
        {
            UIToolkitUtil.Destroy(carrier);
            Debug.Log("toolkit cull checks: " + checks + ", " + failed + " failed");
            enabled = false;
        }
    }
}
