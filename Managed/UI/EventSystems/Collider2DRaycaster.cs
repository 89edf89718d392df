// Hits 2D colliders crossed by the event camera's ray through the pointer.
using System.Collections.Generic;

namespace NuvraEngine.EventSystems
{
    public class Collider2DRaycaster : ColliderRaycaster
    {
        protected Collider2DRaycaster()
        {
        }

        public override void Raycast(PointerEventData eventData, List<RaycastResult> results)
        {
            Camera camera = EventCamera();
            if (camera == null)
                return;
            Ray ray = camera.ScreenPointToRay(new Vector3(eventData.position.x, eventData.position.y, 0f));
            float length = camera.farClipPlane - camera.nearClipPlane;
            RaycastHit2D[] hits = Physics2D.GetRayIntersectionAll(ray, length, finalEventMask);
            if (hits.Length > 0)
            {
                eventData.hitWorldPoint = new Vector3(hits[0].point.x, hits[0].point.y, 0f);
                eventData.hitWorldNormal = new Vector3(hits[0].normal.x, hits[0].normal.y, 0f);
            }
            Vector3 cameraPosition = camera.transform.position;
            for (int i = 0; i < hits.Length; ++i)
            {
                Collider2D collider = hits[i].collider;
                Transform placed = collider.attachedRigidbody != null ? collider.attachedRigidbody.transform : collider.transform;
                var result = new RaycastResult
                {
                    hitObject = collider.gameObject,
                    raycaster = this,
                    distance = Vector3.Distance(cameraPosition, placed.position),
                    order = results.Count,
                    depth = 0,
                };
                results.Add(result);
            }
        }
    }
}
