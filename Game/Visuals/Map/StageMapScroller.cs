// The map of one chapter group's stages: each position's node is named
// after its stage and shown only when unlocked, and the map glides so that
// the last unlocked node stands in the middle. The map cannot be dragged
// while it glides; each glide ends exactly on its mark and calls back once.
using System;
using NuvraEngine;

public class StageMapScroller : MonoBehaviour
{
    public const float GlideSpan = 0.5f;
    public const float GlideRate = 13f;

    public StageMapNode[] nodes = new StageMapNode[0];
    public object nodeOwner;
    public UISpringMover spring;
    [NonSerialized] public Action onCentred;
    [NonSerialized] public Vector3 target;
    [NonSerialized] public bool isGliding;
    [NonSerialized] public float glideTime = GlideSpan;
    [NonSerialized] public int currentIndex;
    [NonSerialized] public ChapterGroup chapter;

    public void Init(ChapterGroup chapter, bool[] unlocked, Action centred)
    {
        this.chapter = chapter;
        onCentred = centred;
        for (int i = 0; i < nodes.Length; i++)
        {
            StageMapNode node = nodes[i];
            bool open = unlocked != null && i < unlocked.Length && unlocked[i];
            if (node != null)
            {
                StageSample stage = chapter == null ? null : StageSampleManager.GetInstance().FindSample(chapter.GetStageSid(i + 1));
                if (node.label != null) node.label.text = stage == null ? "" : stage.name;
                node.gameObject.SetActive(open);
            }
            if (open) currentIndex = i;
        }
        CentreOnCurrent();
    }

    public void CentreOnCurrent()
    {
        glideTime = GlideSpan;
        StageMapNode current = currentIndex >= 0 && currentIndex < nodes.Length ? nodes[currentIndex] : null;
        Vector3 p = current == null ? Vector3.zero : current.transform.localPosition;
        target = new Vector3(-p.x, -p.y, transform.localPosition.z);
        isGliding = true;
        SetDragging(false);
        spring = GetComponent<UISpringMover>();
        if (spring != null) Destroy(spring);
    }

    private void SetDragging(bool on)
    {
        UIDragScroller drag = GetComponent<UIDragScroller>();
        if (drag != null) drag.enabled = on;
    }

    public void Update()
    {
        if (!isGliding) return;
        Vector3 p = transform.localPosition;
        bool done = GlideStep(ref p, target, ref glideTime, Time.deltaTime);
        Place(p);
        if (!done) return;
        SetDragging(true);
        isGliding = false;
        if (onCentred != null) onCentred();
    }

    // One frame of the glide: eased toward the mark, and on the mark
    // exactly once the glide's time is up (true then).
    public static bool GlideStep(ref Vector3 position, Vector3 mark, ref float timeLeft, float dt)
    {
        position = Vector3.Lerp(position, mark, dt * GlideRate);
        timeLeft -= dt;
        if (timeLeft > 0f) return false;
        position = mark;
        return true;
    }

    public void SetNodeOwner()
    {
        foreach (StageMapNode node in nodes) if (node != null) node.owner = nodeOwner;
    }

    public void SetLocalPosition(Vector3 p) { Place(p); }

    // The map moves under its clip: a clipped panel on the map keeps its
    // region where it stands on the screen, as the drag scroller keeps it,
    // so the glide shows other nodes rather than carrying the clip along.
    private void Place(Vector3 p)
    {
        Vector3 from = transform.localPosition;
        transform.localPosition = p;
        UIPanel panel = GetComponent<UIPanel>();
        if (panel == null) return;
        Vector2 offset = panel.clipOffset;
        offset.x -= p.x - from.x;
        offset.y -= p.y - from.y;
        panel.clipOffset = offset;
    }

    public void OnNodeEvent() { }
}
