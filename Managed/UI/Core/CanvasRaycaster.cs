// The raycaster of a canvas: which of its graphics lie under a pointer,
// topmost first, optionally blocked by colliders in front of the canvas.
using System.Collections.Generic;
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class CanvasRaycaster : EventRaycaster
    {
        private static readonly List<Graphic> sortedHits = new List<Graphic>();
        private static readonly System.Comparison<Graphic> byDepthDescending = (a, b) => b.Depth().CompareTo(a.Depth());

        private Canvas cachedCanvas;
        private readonly List<Graphic> hitGraphics = new List<Graphic>();

        [SerializeField]
        private bool skipBackFacing = true;

        [SerializeField]
        private RaycastBlockerKind blockerKinds = RaycastBlockerKind.None;

        [SerializeField]
        private int blockerMask = -1;

        protected CanvasRaycaster()
        {
        }

        public bool SkipBackFacing { get { return skipBackFacing; } set { skipBackFacing = value; } }
        public RaycastBlockerKind BlockerKinds { get { return blockerKinds; } set { blockerKinds = value; } }
        public int BlockerMask { get { return blockerMask; } set { blockerMask = value; } }

        public Canvas GetCanvas()
        {
            if (cachedCanvas == null)
                cachedCanvas = GetComponent<Canvas>();
            return cachedCanvas;
        }

        // Without a canvas the raycaster ranks last and reports nothing.
        public override int DrawPriority()
        {
            Canvas canvas = GetCanvas();
            return canvas != null && canvas.renderMode == RenderMode.ScreenSpaceOverlay ? canvas.renderOrder : int.MaxValue;
        }

        public override int SortPriority()
        {
            Canvas canvas = GetCanvas();
            return canvas != null && canvas.renderMode == RenderMode.ScreenSpaceOverlay ? canvas.sortingOrder : int.MaxValue;
        }

        public override Camera EventCamera()
        {
            Canvas canvas = GetCanvas();
            if (canvas == null || canvas.renderMode == RenderMode.ScreenSpaceOverlay)
                return null;
            Camera world = canvas.worldCamera;
            if (canvas.renderMode == RenderMode.ScreenSpaceCamera && world == null)
                return null;
            return world != null ? world : Camera.main;
        }

        public override void Raycast(PointerEventData eventData, List<RaycastResult> results)
        {
            Canvas canvas = GetCanvas();
            if (canvas == null)
                return;
            Vector2 position = eventData.position;
            Vector2 viewport;
            Camera camera = EventCamera();
            if (camera == null)
                viewport = new Vector2(position.x / Screen.width, position.y / Screen.height);
            else
            {
                Vector3 v = camera.ScreenToViewportPoint(new Vector3(position.x, position.y, 0f));
                viewport = new Vector2(v.x, v.y);
            }
            if (viewport.x < 0f || viewport.x > 1f || viewport.y < 0f || viewport.y > 1f)
                return;

            float hitLimit = float.MaxValue;
            if (canvas.renderMode != RenderMode.ScreenSpaceOverlay && blockerKinds != RaycastBlockerKind.None && EventCamera() != null)
            {
                camera = EventCamera();
                Ray ray = camera.ScreenPointToRay(new Vector3(position.x, position.y, 0f));
                float reach = camera.farClipPlane - camera.nearClipPlane;
                if (blockerKinds == RaycastBlockerKind.Colliders3D || blockerKinds == RaycastBlockerKind.AllColliders)
                {
                    RaycastHit[] hits = Physics.RaycastAll(ray, reach, blockerMask);
                    if (hits.Length > 0 && hits[0].distance < hitLimit)
                        hitLimit = hits[0].distance;
                }
                if (blockerKinds == RaycastBlockerKind.Colliders2D || blockerKinds == RaycastBlockerKind.AllColliders)
                {
                    RaycastHit2D[] hits = Physics2D.GetRayIntersectionAll(ray, reach, blockerMask);
                    if (hits.Length > 0 && hits[0].fraction * reach < hitLimit)
                        hitLimit = hits[0].fraction * reach;
                }
            }

            hitGraphics.Clear();
            CollectHits(canvas, EventCamera(), position, hitGraphics);
            for (int i = 0; i < hitGraphics.Count; ++i)
            {
                Graphic graphic = hitGraphics[i];
                camera = EventCamera();
                bool keep = true;
                if (skipBackFacing)
                {
                    Vector3 facing = graphic.transform.rotation * Vector3.forward;
                    Vector3 view = camera == null ? Vector3.forward : camera.transform.rotation * Vector3.forward;
                    keep = Vector3.Dot(view, facing) > 0f;
                }
                if (!keep)
                    continue;
                float distance = camera == null || canvas.renderMode == RenderMode.ScreenSpaceOverlay
                    ? 0f : Vector3.Distance(camera.transform.position, canvas.transform.position);
                // A NaN on either side also counts as below the limit.
                if (!(distance >= hitLimit))
                {
                    results.Add(new RaycastResult
                    {
                        hitObject = graphic.gameObject,
                        raycaster = this,
                        distance = distance,
                        order = results.Count,
                        depth = graphic.Depth(),
                    });
                }
            }
        }

        // The graphics of the canvas under the point, highest depth first.
        public static void CollectHits(Canvas canvas, Camera camera, Vector2 point, List<Graphic> into)
        {
            IList<Graphic> candidates = CanvasGraphicIndex.GraphicsOf(canvas);
            sortedHits.Clear();
            for (int i = 0; i < candidates.Count; ++i)
            {
                Graphic graphic = candidates[i];
                if (graphic.Depth() == -1)
                    continue;
                if (RectTransformUtility.RectangleContainsScreenPoint(graphic.GetRectTransform(), point, camera) &&
                    graphic.AcceptsHit(point, camera))
                    sortedHits.Add(graphic);
            }
            sortedHits.Sort(byDepthDescending);
            into.AddRange(sortedHits);
        }
    }
}
