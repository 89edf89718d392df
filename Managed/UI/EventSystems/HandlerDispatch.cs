// Finds the components that handle one kind of UI event on a game object
// (or up its parent chain) and calls them. Every event the hub and the input
// processors send goes through here.
using System;
using System.Collections.Generic;
using NuvraEngine.UI;

namespace NuvraEngine.EventSystems
{
    public static class HandlerDispatch
    {
        public delegate void EventFunction<T1>(T1 handler, BaseEventData eventData);

        private static readonly EventFunction<IPointerEnterHandler> s_PointerEnter =
            (h, d) => h.HandlePointerEnter(CheckedData<PointerEventData>(d));
        private static readonly EventFunction<IPointerExitHandler> s_PointerExit =
            (h, d) => h.HandlePointerExit(CheckedData<PointerEventData>(d));
        private static readonly EventFunction<IPointerDownHandler> s_PointerDown =
            (h, d) => h.HandlePointerDown(CheckedData<PointerEventData>(d));
        private static readonly EventFunction<IPointerUpHandler> s_PointerUp =
            (h, d) => h.HandlePointerUp(CheckedData<PointerEventData>(d));
        private static readonly EventFunction<IPointerClickHandler> s_PointerClick =
            (h, d) => h.HandlePointerClick(CheckedData<PointerEventData>(d));
        private static readonly EventFunction<IInitializePotentialDragHandler> s_InitializePotentialDrag =
            (h, d) => h.HandleInitializePotentialDrag(CheckedData<PointerEventData>(d));
        private static readonly EventFunction<IBeginDragHandler> s_BeginDrag =
            (h, d) => h.HandleBeginDrag(CheckedData<PointerEventData>(d));
        private static readonly EventFunction<IDragHandler> s_Drag = (h, d) => h.HandleDrag(CheckedData<PointerEventData>(d));
        private static readonly EventFunction<IEndDragHandler> s_EndDrag =
            (h, d) => h.HandleEndDrag(CheckedData<PointerEventData>(d));
        private static readonly EventFunction<IDropHandler> s_Drop = (h, d) => h.HandleDrop(CheckedData<PointerEventData>(d));
        private static readonly EventFunction<IScrollHandler> s_Scroll =
            (h, d) => h.HandleScroll(CheckedData<PointerEventData>(d));
        private static readonly EventFunction<IUpdateSelectedHandler> s_UpdateSelected = (h, d) => h.HandleUpdateSelected(d);
        private static readonly EventFunction<ISelectHandler> s_Select = (h, d) => h.HandleSelect(d);
        private static readonly EventFunction<IDeselectHandler> s_Deselect = (h, d) => h.HandleDeselect(d);
        private static readonly EventFunction<IMoveHandler> s_Move = (h, d) => h.HandleMove(CheckedData<MoveEventData>(d));
        private static readonly EventFunction<ISubmitHandler> s_Submit = (h, d) => h.HandleSubmit(d);
        private static readonly EventFunction<ICancelHandler> s_Cancel = (h, d) => h.HandleCancel(d);

        private static readonly RecyclePool<List<IEventSystemHandler>> handlerListPool =
            new RecyclePool<List<IEventSystemHandler>>(null, list => list.Clear());

        // Each hierarchy walk borrows a chain of its own, so a handler that
        // dispatches again cannot refill the chain under a running walk.
        private static readonly RecyclePool<List<Transform>> chainPool =
            new RecyclePool<List<Transform>>(list => { if (list.Capacity < 30) list.Capacity = 30; }, list => list.Clear());

        public static EventFunction<IPointerEnterHandler> pointerEnterFunctor { get { return s_PointerEnter; } }
        public static EventFunction<IPointerExitHandler> pointerExitFunctor { get { return s_PointerExit; } }
        public static EventFunction<IPointerDownHandler> pointerDownFunctor { get { return s_PointerDown; } }
        public static EventFunction<IPointerUpHandler> pointerUpFunctor { get { return s_PointerUp; } }
        public static EventFunction<IPointerClickHandler> pointerClickFunctor { get { return s_PointerClick; } }
        public static EventFunction<IInitializePotentialDragHandler> initializePotentialDragFunctor { get { return s_InitializePotentialDrag; } }
        public static EventFunction<IBeginDragHandler> beginDragFunctor { get { return s_BeginDrag; } }
        public static EventFunction<IDragHandler> dragFunctor { get { return s_Drag; } }
        public static EventFunction<IEndDragHandler> endDragFunctor { get { return s_EndDrag; } }
        public static EventFunction<IDropHandler> dropFunctor { get { return s_Drop; } }
        public static EventFunction<IScrollHandler> scrollFunctor { get { return s_Scroll; } }
        public static EventFunction<IUpdateSelectedHandler> updateSelectedFunctor { get { return s_UpdateSelected; } }
        public static EventFunction<ISelectHandler> selectFunctor { get { return s_Select; } }
        public static EventFunction<IDeselectHandler> deselectFunctor { get { return s_Deselect; } }
        public static EventFunction<IMoveHandler> moveFunctor { get { return s_Move; } }
        public static EventFunction<ISubmitHandler> submitFunctor { get { return s_Submit; } }
        public static EventFunction<ICancelHandler> cancelFunctor { get { return s_Cancel; } }

        // The data as the class a handler takes; anything else is refused
        // before the handler runs.
        public static T CheckedData<T>(BaseEventData data) where T : class
        {
            T checkedData = data as T;
            if (checkedData == null)
                throw new ArgumentException(string.Format("Invalid type: {0} passed to event expecting {1}",
                    data == null ? "null" : data.GetType().ToString(), typeof(T)));
            return checkedData;
        }

        // root's transform, then its parents up to the scene root.
        public static void ParentChain(GameObject root, IList<Transform> chain)
        {
            chain.Clear();
            if (root == null)
                return;
            for (Transform t = root.transform; t != null; t = t.parent)
                chain.Add(t);
        }

        // Calls every handler of target alone, in component order; true when
        // there was at least one.
        public static bool Execute<T>(GameObject target, BaseEventData eventData, EventFunction<T> functor)
            where T : IEventSystemHandler
        {
            List<IEventSystemHandler> handlers = handlerListPool.Take();
            try
            {
                HandlersOn<T>(target, handlers);
                for (int i = 0; i < handlers.Count; ++i)
                    functor((T)handlers[i], eventData);
                return handlers.Count > 0;
            }
            finally
            {
                handlerListPool.Give(handlers);
            }
        }

        // Only the first object from root upward that handles the event gets
        // it; that object is returned (null when none did).
        public static GameObject ExecuteUpHierarchy<T>(GameObject root, BaseEventData eventData, EventFunction<T> functor)
            where T : IEventSystemHandler
        {
            List<Transform> chain = chainPool.Take();
            try
            {
                ParentChain(root, chain);
                for (int i = 0; i < chain.Count; ++i)
                {
                    GameObject target = chain[i].gameObject;
                    if (Execute(target, eventData, functor))
                        return target;
                }
                return null;
            }
            finally
            {
                chainPool.Give(chain);
            }
        }

        // A component that implements T; a behaviour only while enabled.
        private static bool WouldSendTo<T>(Component component) where T : IEventSystemHandler
        {
            if (!(component is T))
                return false;
            Behaviour behaviour = component as Behaviour;
            return behaviour == null || behaviour.enabled;
        }

        public static void HandlersOn<T>(GameObject target, IList<IEventSystemHandler> results) where T : IEventSystemHandler
        {
            if (results == null)
                throw new ArgumentException("The result list of a handler query cannot be null", "results");
            if (target == null || !target.activeInHierarchy)
                return;
            List<Component> components = ComponentListPool.Take();
            target.GetComponents(typeof(Component), components);
            for (int i = 0; i < components.Count; ++i)
            {
                if (WouldSendTo<T>(components[i]))
                    results.Add(components[i] as IEventSystemHandler);
            }
            ComponentListPool.Give(components);
        }

        public static bool CanHandle<T>(GameObject target) where T : IEventSystemHandler
        {
            List<IEventSystemHandler> handlers = handlerListPool.Take();
            HandlersOn<T>(target, handlers);
            bool any = handlers.Count > 0;
            handlerListPool.Give(handlers);
            return any;
        }

        // The first object from root upward that handles T, or null.
        public static GameObject HandlerObjectFor<T>(GameObject root) where T : IEventSystemHandler
        {
            if (root == null)
                return null;
            for (Transform t = root.transform; t != null; t = t.parent)
            {
                if (CanHandle<T>(t.gameObject))
                    return t.gameObject;
            }
            return null;
        }
    }
}
