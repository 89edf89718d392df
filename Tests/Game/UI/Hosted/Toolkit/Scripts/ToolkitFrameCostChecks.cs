// What an unchanged frame costs the panels, read from their own work counts
// (on a layer no camera draws, beside the events stage): a static panel of sprites and a
// bitmap-font label fills no vertex, transforms no geometry and rebuilds,
// refills, uploads or sorts nothing in its second frame and after; a
// clipped list scrolled the way the drag scroller scrolls it (the panel
// moved one way, the clip offset the other) by less than takes a row across
// the region's edge moves its batch and its clip range and nothing else;
// and a label given a new text refills only its own batch.
// Logs "toolkit frame cost checks: N, M failed".
using NuvraEngine;

namespace ToolkitTest
{
    public class ToolkitFrameCostChecks : MonoBehaviour
    {
        private const int HiddenLayer = 29;
        public UISpriteSheet sheet;
        private int step;
        private int checks;
        private int failed;
        private GameObject carrier;
        private UIPanel still, list;
        private UITextLabel label;
        private UIPanelWorkCounts stillBefore, listBefore;
        private Vector3 batchBefore;
        private Vector4 clipBefore;

        private void Check(bool ok, string what)
        {
            checks++;
            if (ok) return;
            failed++;
            Debug.Log("toolkit check failed: " + what);
        }

        private UIPanel Panel(string name, float x)
        {
            GameObject po = UIToolkitUtil.AddChild(carrier, false);
            po.name = name;
            po.layer = HiddenLayer;
            po.transform.localPosition = new Vector3(x, 0f, 0f);
            return po.AddComponent<UIPanel>();
        }

        private void Sprite(UIPanel on, string name, float x, float y)
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(on.gameObject, sheet, name);
            s.SetDimensions(40, 16);
            s.cachedTransform.localPosition = new Vector3(x, y, 0f);
        }

        private void Update()
        {
            step++;
            switch (step)
            {
                case 1:
                    // On a layer no camera draws, so nothing here shows in a
                    // frame or takes a touch; on the screen, so the root panel
                    // culls none of it.
                    carrier = UIToolkitUtil.AddChild(gameObject, false);
                    carrier.name = "FrameCost";
                    carrier.layer = HiddenLayer;
                    still = Panel("Still", 0f);
                    Check(sheet.GetComponent<UIFontAsset>() != null, "the sheet carries its bitmap font");
                    for (int i = 0; i < 6; i++) Sprite(still, i % 2 == 0 ? "white" : "star", i * 50f, 0f);
                    label = UIToolkitUtil.CreateWidget<UITextLabel>(still.gameObject);
                    label.bitmapFont = sheet.GetComponent<UIFontAsset>();
                    label.overflowMode = UITextLabel.Overflow.GrowBoth;
                    label.text = "12345";
                    label.cachedTransform.localPosition = new Vector3(0f, 40f, 0f);
                    // Rows 20 apart from -50 to 130 in a region 200 high from
                    // -100 to 100: scrolled by 5, no row crosses an edge.
                    list = Panel("List", 0f);
                    list.clipMode = UIPanelClipMode.ShaderClip;
                    list.clipRegion = new Vector4(0f, 0f, 300f, 200f);
                    for (int i = 0; i < 10; i++) Sprite(list, "white", 0f, -50f + i * 20f);
                    break;
                case 4:
                    stillBefore = still.workCounts;
                    listBefore = list.workCounts;
                    break;
                case 6:
                {
                    UIPanelWorkCounts s = still.workCounts.Since(stillBefore), l = list.workCounts.Since(listBefore);
                    Check(still.batchList.size == 1 && list.batchList.size == 1,
                          "the sprites and the label of the sheet's font draw in one batch, and so does the list: " +
                          still.batchList.size + ", " + list.batchList.size);
                    Check(s.isNothing, "two frames of a static panel cost nothing: " + s);
                    Check(l.isNothing, "two frames of a still list cost nothing: " + l);
                    listBefore = list.workCounts;
                    batchBefore = list.batchList[0].cachedTransform.position;
                    clipBefore = list.batchClipRange;
                    list.cachedTransform.localPosition += new Vector3(0f, 5f, 0f);
                    list.clipOffset = new Vector2(0f, -5f);
                    break;
                }
                case 7:
                {
                    UIPanelWorkCounts l = list.workCounts.Since(listBefore);
                    Check(l.widgetFills == 0 && l.geometryTransforms == 0 && l.fullRebuilds == 0 && l.batchRefills == 0 &&
                          l.meshUploads == 0 && l.widgetSorts == 0,
                          "a list scrolled by its clip offset keeps its geometry: " + l);
                    Vector3 moved = list.batchList[0].cachedTransform.position - batchBefore;
                    Vector3 local = list.cachedTransform.parent.InverseTransformVector(moved);
                    Check(Mathf.Abs(local.y - 5f) < 0.01f && Mathf.Abs(local.x) < 0.01f,
                          "its batch moved with the panel by (0, 5), not " + local);
                    Check(Mathf.Abs(list.batchClipRange.y - (clipBefore.y - 5f)) < 0.01f,
                          "its clip range moved by the offset: " + clipBefore + " to " + list.batchClipRange);
                    stillBefore = still.workCounts;
                    label.text = "54321";
                    break;
                }
                case 9:
                {
                    UIPanelWorkCounts s = still.workCounts.Since(stillBefore);
                    Check(s.widgetFills == 1 && s.batchRefills == 1 && s.meshUploads == 1 && s.fullRebuilds == 0 &&
                          s.widgetSorts == 0, "a label's new text fills the label alone and refills its batch once: " + s);
                    UIToolkitUtil.Destroy(carrier);
                    Debug.Log("toolkit frame cost checks: " + checks + ", " + failed + " failed");
                    enabled = false;
                    break;
                }
            }
        }
    }
}
