// A dial of ten pieces that lights value mod 10 of them and turns to one of
// its two faces for every five steps.
using System.Collections.Generic;
using NuvraEngine;

public class StepDialView : MonoBehaviour
{
    public const float TurnSpan = 1.2f;

    public List<UIWidget> pieces = new List<UIWidget>();
    public int pieceCount = 10;
    public Transform dial;
    public UIWidget depthWidget;
    public List<GameObject> anchors = new List<GameObject>();

    // The pieces not lit: a light blue, which reads on the windows' dark
    // plates as the lit pieces' white does.
    public static readonly Color UnlitColor = new Color(0.35f, 0.6f, 1f, 1f);

    public static int LitPieces(int value) { return ((value % 10) + 10) % 10; }

    public static float FaceAngle(int value) { return (value / 5) % 2 == 1 ? 0f : 180f; }

    public void Show(int value)
    {
        int lit = LitPieces(value);
        for (int i = 0; i < pieces.Count; i++)
            if (pieces[i] != null) pieces[i].color = i < lit ? Color.white : UnlitColor;
        if (dial == null) return;
        MotionTween.TurnToward(dial.gameObject, MotionTween.MakeArgs("orientation", new Vector3(0f, FaceAngle(value), 0f),
            "span", TurnSpan, "curve", MotionTween.EaseKind.ExpoOut, "uselocal", true));
    }

    // The same, with only as many pieces shown as the value can reach: a cap
    // under the piece count hides the pieces past it, so the dial never
    // shows more steps than there are to make.
    public void Show(int value, int cap)
    {
        for (int i = 0; i < pieces.Count; i++)
            if (pieces[i] != null) pieces[i].gameObject.SetActive(cap <= 0 || cap >= pieces.Count || i < cap);
        Show(value);
    }

    public void SetDepth()
    {
        if (depthWidget != null && dial != null) depthWidget.depth = -(int)dial.localPosition.z;
        foreach (UIWidget p in pieces) if (p != null) p.color = UnlitColor;
    }

    public void Follow()
    {
        for (int i = 0; i < pieces.Count && i < anchors.Count; i++)
        {
            if (pieces[i] == null || anchors[i] == null) continue;
            Transform t = pieces[i].transform;
            t.position = anchors[i].transform.position;
            t.localScale = anchors[i].transform.localScale;
            pieces[i].depth = -(int)t.localPosition.z;
        }
    }

    public void ResetAngle(float y)
    {
        if (dial != null) dial.localEulerAngles = new Vector3(0f, y, 0f);
    }
}
