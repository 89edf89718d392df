// A raycaster tells the hub which of its objects lie under a pointer. It is
// in the registry exactly while it is enabled.
using System.Collections.Generic;

namespace NuvraEngine.EventSystems
{
    public abstract class EventRaycaster : UIComponent
    {
        protected EventRaycaster()
        {
        }

        public virtual int DrawPriority()
        {
            return int.MaxValue;
        }

        public virtual int SortPriority()
        {
            return int.MaxValue;
        }

        public virtual int Priority()
        {
            return 0;
        }

        public abstract Camera EventCamera();

        public abstract void Raycast(PointerEventData eventData, List<RaycastResult> results);

        protected override void OnEnable()
        {
            base.OnEnable();
            RaycasterRegistry.Add(this);
        }

        protected override void OnDisable()
        {
            RaycasterRegistry.Remove(this);
            base.OnDisable();
        }

        public override string ToString()
        {
            return "Name: " + gameObject + "\neventCamera: " + EventCamera() + "\nsortPriority: " + SortPriority() +
                "\ndrawPriority: " + DrawPriority();
        }
    }
}
