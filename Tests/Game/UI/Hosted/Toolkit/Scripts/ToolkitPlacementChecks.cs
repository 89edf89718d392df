// Where a widget's geometry is placed once its window rests: a sprite
// refilled (its alpha changed) in a frame in which the window above its
// panel stands scaled, as while it eases in, and then comes back to rest,
// is drawn from where it rests, vertex for vertex as a twin made at rest.
// Placed from the scaled frame's matrices it would keep their rounding, and
// a picture whose texels fall on pixel edges would show a pixel shifted on
// the runs in which the change came in such a frame.
// Logs "toolkit placement checks: N, M failed".
using NuvraEngine;

namespace ToolkitTest
{
    public class ToolkitPlacementChecks : MonoBehaviour
    {
        private const int HiddenLayer = 29;
        public UISpriteSheet sheet;
        private int step;
        private int checks;
        private int failed;
        private GameObject window;
        private GameObject path;
        private UIAtlasSprite eased, twin;

        private void Check(bool ok, string what)
        {
            checks++;
            if (ok) return;
            failed++;
            Debug.Log("toolkit check failed: " + what);
        }

        // A node's picture as a scaled path holds it: half a pixel off the
        // grid, at a scale that puts its corners between pixels.
        private UIAtlasSprite Picture()
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(path, sheet, "star");
            s.gameObject.layer = HiddenLayer;
            s.SetDimensions(64, 64);
            s.cachedTransform.localPosition = new Vector3(-105f, 300f, 0f);
            return s;
        }

        private static string Differs(UIWidgetGeometry a, UIWidgetGeometry b)
        {
            if (a.transformedVerts.size != b.transformedVerts.size) return a.transformedVerts.size + " vertices, not " + b.transformedVerts.size;
            for (int i = 0; i < a.transformedVerts.size; i++)
            {
                Vector3 p = a.transformedVerts[i], q = b.transformedVerts[i];
                if (p.x != q.x || p.y != q.y || p.z != q.z)
                    return "vertex " + i + " at " + p.x.ToString("R") + ", " + p.y.ToString("R") + " not " + q.x.ToString("R") + ", " + q.y.ToString("R");
            }
            return null;
        }

        private void Update()
        {
            step++;
            switch (step)
            {
                case 1:
                    window = UIToolkitUtil.AddChild(gameObject, false);
                    window.layer = HiddenLayer;
                    GameObject po = UIToolkitUtil.AddChild(window, false);
                    po.layer = HiddenLayer;
                    po.AddComponent<UIPanel>();
                    path = UIToolkitUtil.AddChild(po, false);
                    path.layer = HiddenLayer;
                    path.transform.localPosition = new Vector3(0f, -330f, 0f);
                    path.transform.localScale = new Vector3(0.7f, 0.7f, 0.7f);
                    eased = Picture();
                    break;
                case 3:
                    // The window scaled as an easing holds it for a frame,
                    // and the picture refilled in that frame.
                    window.transform.localScale = new Vector3(0.9137f, 0.9137f, 1f);
                    window.transform.localPosition = new Vector3(13.71f, -7.93f, 0f);
                    eased.alpha = 0.5f;
                    break;
                case 4:
                    window.transform.localScale = Vector3.one;
                    window.transform.localPosition = Vector3.zero;
                    break;
                case 7:
                    twin = Picture();
                    break;
                case 10:
                {
                    string differs = Differs(eased.geometry, twin.geometry);
                    Check(eased.geometry.transformedVerts.size == 4 && differs == null,
                          "the picture refilled while its window stood scaled is placed where it rests: " + differs);
                    UIToolkitUtil.Destroy(window);
                    Debug.Log("toolkit placement checks: " + checks + ", " + failed + " failed");
                    enabled = false;
                    break;
                }
            }
        }
    }
}
