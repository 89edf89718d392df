// The base of every behaviour of the UI package. It turns the engine's
// life-cycle and layout notification messages into virtual operations and
// remembers whether it sits between an enable and a disable.
namespace NuvraEngine.EventSystems
{
    public class UIComponent : MonoBehaviour
    {
        private bool enableReceived;

        protected UIComponent()
        {
        }

        protected virtual void OnCanvasGroupChanged()
        {
        }

        protected virtual void OnDidApplyAnimationProperties()
        {
        }

        protected virtual void OnTransformParentChanged()
        {
        }

        protected virtual void OnBeforeTransformParentChanged()
        {
        }

        protected virtual void OnRectTransformDimensionsChange()
        {
        }

        // Enabled, told so, and on an object active in the hierarchy; tested
        // in that order.
        public virtual bool IsActive()
        {
            return enabled && enableReceived && gameObject.activeInHierarchy;
        }

        protected virtual void OnDestroy()
        {
        }

        protected virtual void OnDisable()
        {
            enableReceived = false;
        }

        protected virtual void Start()
        {
        }

        protected virtual void OnEnable()
        {
            enableReceived = true;
        }

        protected virtual void Awake()
        {
        }

        // A component whose native object was destroyed equals null.
        public bool IsDestroyed()
        {
            return this == null;
        }
    }
}
