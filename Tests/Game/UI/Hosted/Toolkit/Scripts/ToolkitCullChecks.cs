// Culling through the panels' own frame pass: a widget's "visible by panel"
// flag after the frame it was placed, moved or carried in. A shader-clipped
// panel with the region (0, 0, 300, 200) sits under a carrier in the root;
// each step moves something in an update and the next update reads the
// flags the panels' late pass left. The carrier leaves the screen (where the
// root panel culls) and comes back after a query of the panel in the same
// update, as the event camera's hover raycast makes, so a clip rectangle
// kept from before the move would cull what was carried in.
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
                    break;
                case 3:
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
                    UIToolkitUtil.Destroy(carrier);
                    Debug.Log("toolkit cull checks: " + checks + ", " + failed + " failed");
                    enabled = false;
                    break;
            }
        }
    }
}
