// The scene component that runs the UI event system: each frame it lets
// every input processor on its object refresh, picks the one that handles
// input and lets it process; it owns the selection and sorts the hits of a
// pointer raycast topmost first. One hub is in charge at a time.
using System.Collections.Generic;
using System.Text;

namespace NuvraEngine.EventSystems
{
    public class UIEventHub : UIComponent
    {
        private static UIEventHub s_Current;
        private static readonly System.Comparison<RaycastResult> resultComparer = CompareResults;

        private readonly List<InputProcessor> processors = new List<InputProcessor>();
        private InputProcessor m_ActiveProcessor;

        [SerializeField]
        private GameObject firstSelected;

        private GameObject m_Selected;
        private GameObject m_PreviousSelected;
        private BaseEventData m_SharedBaseEventData;

        [SerializeField]
        private bool navigationEventsEnabled = true;

        [SerializeField]
        private int dragThreshold = 5;

        private bool m_SelectionInProgress;

        protected UIEventHub()
        {
        }

        public static UIEventHub Current
        {
            get { return s_Current; }
            set { s_Current = value; }
        }

        public InputProcessor activeProcessor { get { return m_ActiveProcessor; } }
        public GameObject firstSelectedObject { get { return firstSelected; } }
        public GameObject selected { get { return m_Selected; } }
        public GameObject previousSelected { get { return m_PreviousSelected; } }
        public bool selectionInProgress { get { return m_SelectionInProgress; } }

        public bool NavigationEventsEnabled
        {
            get { return navigationEventsEnabled; }
            set { navigationEventsEnabled = value; }
        }

        public int DragThreshold
        {
            get { return dragThreshold; }
            set { dragThreshold = value; }
        }

        public BaseEventData sharedBaseEventData
        {
            get
            {
                if (m_SharedBaseEventData == null)
                    m_SharedBaseEventData = new BaseEventData(this);
                return m_SharedBaseEventData;
            }
        }

        // The processors of this object that are alive and active.
        public void RefreshProcessors()
        {
            processors.Clear();
            GetComponents(processors);
            for (int i = processors.Count - 1; i >= 0; --i)
            {
                if (processors[i] == null || !processors[i].IsActive())
                    processors.RemoveAt(i);
            }
        }

        public void SetSelectedObject(GameObject selection)
        {
            SetSelectedObject(selection, sharedBaseEventData);
        }

        // A change made from inside a select or deselect handler is refused.
        // A handler that throws leaves no change in progress; the exception
        // goes on to the caller.
        public void SetSelectedObject(GameObject selection, BaseEventData eventData)
        {
            if (m_SelectionInProgress)
            {
                Debug.LogError("Attempting to select " + selection + " while already selecting an object.");
                return;
            }
            m_SelectionInProgress = true;
            try
            {
                if (selection != m_Selected)
                {
                    HandlerDispatch.Execute(m_Selected, eventData, HandlerDispatch.deselectFunctor);
                    m_PreviousSelected = m_Selected;
                    m_Selected = selection;
                    HandlerDispatch.Execute(m_Selected, eventData, HandlerDispatch.selectFunctor);
                }
            }
            finally
            {
                m_SelectionInProgress = false;
            }
        }

        public void RaycastAll(PointerEventData eventData, List<RaycastResult> results)
        {
            results.Clear();
            List<EventRaycaster> raycasters = RaycasterRegistry.All();
            for (int i = 0; i < raycasters.Count; ++i)
            {
                EventRaycaster raycaster = raycasters[i];
                if (raycaster == null || !raycaster.enabled)
                    continue;
                raycaster.Raycast(eventData, results);
            }
            results.Sort(resultComparer);
        }

        // Camera depth, the raycasters' sort and draw priorities and the hit
        // depth descending; then distance and order ascending, a NaN first.
        public static int CompareResults(RaycastResult a, RaycastResult b)
        {
            if (a.raycaster != b.raycaster)
            {
                Camera ca = a.raycaster != null ? a.raycaster.EventCamera() : null;
                Camera cb = b.raycaster != null ? b.raycaster.EventCamera() : null;
                if (ca != null && cb != null && ca.depth != cb.depth)
                    return ca.depth < cb.depth ? 1 : -1;
                int sa = a.raycaster != null ? a.raycaster.SortPriority() : int.MaxValue;
                int sb = b.raycaster != null ? b.raycaster.SortPriority() : int.MaxValue;
                if (sa != sb)
                    return sb.CompareTo(sa);
                int da = a.raycaster != null ? a.raycaster.DrawPriority() : int.MaxValue;
                int db = b.raycaster != null ? b.raycaster.DrawPriority() : int.MaxValue;
                if (da != db)
                    return db.CompareTo(da);
            }
            if (a.depth != b.depth)
                return b.depth.CompareTo(a.depth);
            int byDistance = a.distance.CompareTo(b.distance);
            if (byDistance != 0)
                return byDistance;
            return a.order.CompareTo(b.order);
        }

        public bool IsPointerOverObject()
        {
            return IsPointerOverObject(-1);
        }

        public bool IsPointerOverObject(int pointerId)
        {
            return m_ActiveProcessor != null && m_ActiveProcessor.IsPointerOverObject(pointerId);
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            if (s_Current == null)
                s_Current = this;
        }

        protected override void OnDisable()
        {
            if (m_ActiveProcessor != null)
            {
                m_ActiveProcessor.Deactivate();
                m_ActiveProcessor = null;
            }
            if (s_Current == this)
                s_Current = null;
            base.OnDisable();
        }

        private void Update()
        {
            FrameUpdate();
        }

        protected virtual void FrameUpdate()
        {
            if (s_Current != this)
                return;
            for (int i = 0; i < processors.Count; ++i)
            {
                if (processors[i] != null)
                    processors[i].UpdateState();
            }
            bool switched = false;
            for (int i = 0; i < processors.Count; ++i)
            {
                InputProcessor processor = processors[i];
                if (processor != null && processor.IsSupported() && processor.WantsActivation())
                {
                    if (m_ActiveProcessor != processor)
                    {
                        SwitchProcessor(processor);
                        switched = true;
                    }
                    break;
                }
            }
            if (m_ActiveProcessor == null)
            {
                for (int i = 0; i < processors.Count; ++i)
                {
                    InputProcessor processor = processors[i];
                    if (processor != null && processor.IsSupported())
                    {
                        SwitchProcessor(processor);
                        switched = true;
                        break;
                    }
                }
            }
            if (!switched && m_ActiveProcessor != null)
                m_ActiveProcessor.Process();
        }

        private void SwitchProcessor(InputProcessor processor)
        {
            if (m_ActiveProcessor == processor)
                return;
            if (m_ActiveProcessor != null)
                m_ActiveProcessor.Deactivate();
            if (processor != null)
                processor.Activate();
            m_ActiveProcessor = processor;
        }

        public override string ToString()
        {
            var text = new StringBuilder();
            text.AppendLine("<b>Selected:</b>" + m_Selected);
            text.AppendLine("<b>Previously selected:</b>" + m_PreviousSelected);
            text.AppendLine();
            text.AppendLine();
            text.AppendLine(m_ActiveProcessor != null ? m_ActiveProcessor.ToString() : "No input processor is active");
            return text.ToString();
        }
    }
}
