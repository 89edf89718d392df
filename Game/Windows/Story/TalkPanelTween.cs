// The four moves of a talk speaker panel, each over 0.2 s: in from the
// left, from the right, from below and from above, fading in; a leaving
// move runs the same path out, fading out. The panel's laid-out place is
// where every move starts or ends.
using System.Collections;
using NuvraEngine;

public class TalkPanelTween : MonoBehaviour
{
    public const float Span = 0.2f;
    public const float Distance = 400f;

    [System.NonSerialized] public Vector3 home;
    [System.NonSerialized] public bool homeKept;
    [System.NonSerialized] public int lastKind;
    [System.NonSerialized] public bool lastEntering;

    // Where a move of a kind lies off the panel's place; an unknown kind
    // does not move.
    public static Vector3 OffsetOf(int kind)
    {
        switch (kind)
        {
            case 1: return new Vector3(-Distance, 0f, 0f);
            case 2: return new Vector3(Distance, 0f, 0f);
            case 3: return new Vector3(0f, -Distance, 0f);
            case 4: return new Vector3(0f, Distance, 0f);
        }
        return Vector3.zero;
    }

    void Awake() { KeepHome(); }

    private void KeepHome()
    {
        if (homeKept) return;
        home = transform.localPosition;
        homeKept = true;
    }

    public void Play(int kind, bool entering)
    {
        KeepHome();
        lastKind = kind;
        lastEntering = entering;
        StopCoroutine("Move");
        if (!gameObject.activeInHierarchy)
        {
            Place(entering ? 1f : 0f, kind);
            return;
        }
        StartCoroutine("Move", entering);
    }

    private IEnumerator Move(object entering)
    {
        bool inward = (bool)entering;
        int kind = lastKind;
        for (float t = 0f; t < Span; t += Time.deltaTime)
        {
            float k = t / Span;
            Place(inward ? k : 1f - k, kind);
            yield return null;
        }
        Place(inward ? 1f : 0f, kind);
    }

    // At 1 the panel stands at its place, fully shown; at 0 at the move's
    // far end, faded out.
    private void Place(float shown, int kind)
    {
        transform.localPosition = home + OffsetOf(kind) * (1f - shown);
        foreach (Component c in gameObject.GetComponentsInChildren(typeof(UIWidget), true))
            ((UIWidget)c).alpha = shown;
    }
}
