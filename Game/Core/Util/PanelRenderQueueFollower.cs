// Keeps a renderer's material in the render queue just above the UI panel
// that holds it, so an effect inside a window draws over the window's
// widgets and follows the panel when its batches change, in the frame the
// panels assign their queues. The material is written only when the queue
// changes.
using NuvraEngine;

public class PanelRenderQueueFollower : BehaviourBase
{
    public UIPanel panel;
    public Renderer targetRenderer;
    public int queueOffset;
    [System.NonSerialized] public int lastQueue;

    public void Start()
    {
        if (panel == null) panel = UIPanel.FindPanel(transform, false);
        if (targetRenderer == null) targetRenderer = GetComponent<Renderer>();
        if (panel == null || targetRenderer == null) Destroy(this);
    }

    public void OnEnable() { UIPanel.queuesAssigned += Follow; }

    public void OnDisable() { UIPanel.queuesAssigned -= Follow; }

    public void Update() { Follow(); }

    private void Follow()
    {
        if (this == null || panel == null || targetRenderer == null) return;
        int queue = QueueFor(panel.queueStart, panel.batchList.size, queueOffset);
        if (queue == lastQueue) return;
        lastQueue = queue;
        targetRenderer.material.renderQueue = queue;
    }

    // The panel's first queue, one per batch, then the offset.
    public static int QueueFor(int start, int batches, int offset) { return start + batches + offset; }
}
