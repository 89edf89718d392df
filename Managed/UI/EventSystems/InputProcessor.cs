// The base of the components that turn one kind of device input into UI
// events. Processors sit on the hub's game object; the hub ticks them all,
// activates one and lets it process.
using System.Collections.Generic;

namespace NuvraEngine.EventSystems
{
    public abstract class InputProcessor : UIComponent
    {
        protected List<RaycastResult> hitListCache = new List<RaycastResult>();
        private MoveEventData moveEventData;
        private UIEventHub m_Hub;
        private BaseEventData baseEventData;

        protected InputProcessor()
        {
        }

        public UIEventHub hub
        {
            get { return m_Hub; }
        }

        public virtual bool IsSupported()
        {
            return true;
        }

        public virtual void UpdateState()
        {
        }

        public virtual void Activate()
        {
        }

        public virtual void Deactivate()
        {
        }

        public virtual bool WantsActivation()
        {
            return enabled && gameObject.activeInHierarchy;
        }

        public virtual bool IsPointerOverObject(int pointerId)
        {
            return false;
        }

        protected virtual BaseEventData AcquireBaseEventData()
        {
            if (baseEventData == null)
                baseEventData = new BaseEventData(m_Hub);
            baseEventData.Reset();
            return baseEventData;
        }

        protected virtual MoveEventData AcquireMoveEventData(float x, float y, float deadZone)
        {
            if (moveEventData == null)
                moveEventData = new MoveEventData(m_Hub);
            moveEventData.Reset();
            moveEventData.axisInput = new Vector2(x, y);
            moveEventData.moveDirection = DirectionFromAxes(x, y, deadZone);
            return moveEventData;
        }

        public abstract void Process();

        protected override void OnEnable()
        {
            base.OnEnable();
            m_Hub = GetComponent<UIEventHub>();
            if (m_Hub != null)
                m_Hub.RefreshProcessors();
        }

        protected override void OnDisable()
        {
            if (m_Hub != null)
                m_Hub.RefreshProcessors();
            base.OnDisable();
        }

        public static RaycastResult FirstHitWithObject(List<RaycastResult> results)
        {
            for (int i = 0; i < results.Count; ++i)
            {
                if (results[i].hitObject != null)
                    return results[i];
            }
            return new RaycastResult();
        }

        public static AxisDirection DirectionFromAxes(float x, float y)
        {
            return DirectionFromAxes(x, y, 0.6f);
        }

        // Below the dead zone nothing; the larger axis wins, the vertical one
        // on a tie.
        public static AxisDirection DirectionFromAxes(float x, float y, float deadZone)
        {
            if (x * x + y * y < deadZone * deadZone)
                return AxisDirection.None;
            if (Mathf.Abs(y) < Mathf.Abs(x))
                return x > 0f ? AxisDirection.Right : AxisDirection.Left;
            return y > 0f ? AxisDirection.Up : AxisDirection.Down;
        }

        // The nearest object both are below, or null in different hierarchies.
        public static GameObject CommonAncestor(GameObject a, GameObject b)
        {
            if (a == null || b == null)
                return null;
            for (Transform ta = a.transform; ta != null; ta = ta.parent)
            {
                for (Transform tb = b.transform; tb != null; tb = tb.parent)
                {
                    if (ta == tb)
                        return ta.gameObject;
                }
            }
            return null;
        }

        // All exits are sent before any enter; the shared part of the two
        // chains gets neither.
        protected void UpdateHoverTarget(PointerEventData eventData, GameObject newTarget)
        {
            if (newTarget == eventData.hoverTarget)
                return;
            GameObject common = CommonAncestor(eventData.hoverTarget, newTarget);
            Transform stop = common != null ? common.transform : null;
            if (eventData.hoverTarget != null)
            {
                for (Transform t = eventData.hoverTarget.transform; t != null; t = t.parent)
                {
                    if (stop != null && t == stop)
                        break;
                    HandlerDispatch.Execute(t.gameObject, eventData, HandlerDispatch.pointerExitFunctor);
                }
            }
            if (newTarget != null)
            {
                for (Transform t = newTarget.transform; t != null; t = t.parent)
                {
                    if (stop != null && t == stop)
                        break;
                    HandlerDispatch.Execute(t.gameObject, eventData, HandlerDispatch.pointerEnterFunctor);
                }
            }
            eventData.hoverTarget = newTarget;
        }
    }
}
