// Hits 3D colliders along the event camera's ray through the pointer.
using System.Collections.Generic;

namespace NuvraEngine.EventSystems
{
    public class ColliderRaycaster : EventRaycaster
    {
        private static readonly System.Comparison<RaycastHit> byDistance = (a, b) => a.distance.CompareTo(b.distance);

        private Camera cachedCamera;

        [SerializeField]
        private int eventMask = -1;

        protected ColliderRaycaster()
        {
        }

        public int EventMask
        {
            get { return eventMask; }
            set { eventMask = value; }
        }

        // The camera on this object, else the main camera.
        public override Camera EventCamera()
        {
            if (cachedCamera == null)
                cachedCamera = GetComponent<Camera>();
            return cachedCamera != null ? cachedCamera : Camera.main;
        }

        public virtual int Depth()
        {
            Camera camera = EventCamera();
            return camera != null ? (int)camera.depth : 0xFFFFFF;
        }

        public int finalEventMask
        {
            get
            {
                Camera camera = EventCamera();
                return camera != null ? camera.cullingMask & eventMask : -1;
            }
        }

        public override void Raycast(PointerEventData eventData, List<RaycastResult> results)
        {
            Camera camera = EventCamera();
            if (camera == null)
                return;
            Ray ray = camera.ScreenPointToRay(new Vector3(eventData.position.x, eventData.position.y, 0f));
            float length = camera.farClipPlane - camera.nearClipPlane;
            RaycastHit[] hits = Physics.RaycastAll(ray, length, finalEventMask);
            if (hits.Length > 1)
                System.Array.Sort(hits, byDistance);
            if (hits.Length > 0)
            {
                eventData.hitWorldPoint = hits[0].point;
                eventData.hitWorldNormal = hits[0].normal;
            }
            for (int i = 0; i < hits.Length; ++i)
            {
                var result = new RaycastResult
                {
                    hitObject = hits[i].collider.gameObject,
                    raycaster = this,
                    distance = hits[i].distance,
                    order = results.Count,
                    depth = 0,
                };
                results.Add(result);
            }
        }
    }
}
