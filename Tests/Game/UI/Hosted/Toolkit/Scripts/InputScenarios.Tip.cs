// The shared hover tip, placed from its prefab: shown and faded in by the
// timeline's frames, and pushed back onto a screen without a camera.
using NuvraEngine;

namespace ToolkitTest
{
    public partial class InputScenarios
    {
        private UIHoverTip tip;

        private void BuildTip()
        {
            GameObject prefab = Resources.Load("Toolkit/hoverTip") as GameObject;
            Check(prefab != null && prefab.GetComponent<UIHoverTip>() != null, "the shared hover tip prefab loads");
            if (prefab == null) return;
            tip = UIToolkitUtil.AddChild(root.gameObject, prefab).GetComponent<UIHoverTip>();
        }

        // The shared option popup opens its list from the common sheet.
        private void SharedPopupCheck()
        {
            GameObject prefab = Resources.Load("Toolkit/optionPopup") as GameObject;
            UIOptionPopup p = prefab != null ? prefab.GetComponent<UIOptionPopup>() : null;
            Check(p != null && p.spriteSheet == sheet && p.bitmapFont == font, "the shared option popup prefab loads with the common sheet and font");
            if (p == null) return;
            GameObject placed = UIToolkitUtil.AddChild(root.gameObject, prefab);
            placed.transform.localPosition = new Vector3(6000f, 0f, 0f);
            UIOptionPopup popup = placed.GetComponent<UIOptionPopup>();
            popup.items.AddRange(new[] { "One", "Two" });
            popup.Open();
            Check(popup.isOpen, "the shared option popup opens its list");
            popup.Close();
            NuvraEngine.Object.Destroy(placed);
        }

        // Without a camera, a tip near the right edge ends at the edge; an
        // empty text hides it at once.
        private void TipChecks()
        {
            Camera cam = tip.viewCamera;
            Vector2 pointer = UICamera.lastPointerPosition;
            tip.viewCamera = null;
            UICamera.lastPointerPosition = new Vector2(Screen.width - 50f, 300f);
            UIHoverTip.ShowText("a tip wider than fifty pixels");
            Check(UIHoverTip.isShown && tip.tipSize.x > 50f && tip.tipPosition.x == Screen.width * 0.5f - tip.tipSize.x,
                  "a tip near the right edge is pushed left to end at it: " + tip.tipPosition.x + " for " + tip.tipSize.x);
            Check(tip.background.width == Mathf.RoundToInt(tip.tipSize.x) && tip.tipSize.x > tip.label.printedSize.x,
                  "the background takes the text and its margins");
            UIHoverTip.ShowText("");
            Check(!UIHoverTip.isShown, "an empty text hides the tip at once");
            tip.viewCamera = cam;
            UICamera.lastPointerPosition = pointer;
        }

        private void ReportTip()
        {
            Color c = tip.label.color;
            Say("hover tip shown " + UIHoverTip.isShown + " alpha " + tip.currentAlpha.ToString("0.000", System.Globalization.CultureInfo.InvariantCulture) +
                " drawn " + c.a.ToString("0.000", System.Globalization.CultureInfo.InvariantCulture));
        }
    }
}
