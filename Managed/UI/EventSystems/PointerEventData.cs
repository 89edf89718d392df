// The state of one pointer (a mouse button or a finger), refilled by its
// input processor every frame and handed to every pointer handler.
using System.Text;

namespace NuvraEngine.EventSystems
{
    public class PointerEventData : BaseEventData
    {
        private GameObject m_PressTarget;
        private GameObject m_HoverTarget;
        private GameObject m_PreviousPressTarget;
        private GameObject m_PressHitObject;
        private GameObject m_DragTarget;
        private RaycastResult m_CurrentHit;
        private RaycastResult m_PressHit;
        private bool m_ClickPending;
        private int m_PointerId = -1;
        private Vector2 m_Position;
        private Vector2 m_Delta;
        private Vector2 m_PressPoint;
        private Vector3 m_HitWorldPoint;
        private Vector3 m_HitWorldNormal;
        private float m_LastClickTime;
        private int m_RepeatCount;
        private Vector2 m_WheelDelta;
        private bool m_DragThresholdEnabled = true;
        private bool m_IsDragging;
        private PointerButton m_Button = PointerButton.Left;

        public PointerEventData(UIEventHub hub) : base(hub)
        {
        }

        // A change keeps the old target as the previous one; the same target
        // again changes nothing.
        public GameObject pressTarget
        {
            get { return m_PressTarget; }
            set
            {
                if (m_PressTarget == value)
                    return;
                m_PreviousPressTarget = m_PressTarget;
                m_PressTarget = value;
            }
        }

        public GameObject hoverTarget { get { return m_HoverTarget; } set { m_HoverTarget = value; } }
        public GameObject previousPressTarget { get { return m_PreviousPressTarget; } set { m_PreviousPressTarget = value; } }
        public GameObject pressHitObject { get { return m_PressHitObject; } set { m_PressHitObject = value; } }
        public GameObject dragTarget { get { return m_DragTarget; } set { m_DragTarget = value; } }
        public RaycastResult currentHit { get { return m_CurrentHit; } set { m_CurrentHit = value; } }
        public RaycastResult pressHit { get { return m_PressHit; } set { m_PressHit = value; } }
        public bool clickPending { get { return m_ClickPending; } set { m_ClickPending = value; } }
        public int pointerId { get { return m_PointerId; } set { m_PointerId = value; } }
        public Vector2 position { get { return m_Position; } set { m_Position = value; } }
        public Vector2 delta { get { return m_Delta; } set { m_Delta = value; } }
        public Vector2 pressPoint { get { return m_PressPoint; } set { m_PressPoint = value; } }
        public Vector3 hitWorldPoint { get { return m_HitWorldPoint; } set { m_HitWorldPoint = value; } }
        public Vector3 hitWorldNormal { get { return m_HitWorldNormal; } set { m_HitWorldNormal = value; } }
        public float lastClickTime { get { return m_LastClickTime; } set { m_LastClickTime = value; } }
        public int repeatCount { get { return m_RepeatCount; } set { m_RepeatCount = value; } }
        public Vector2 wheelDelta { get { return m_WheelDelta; } set { m_WheelDelta = value; } }
        public bool dragThresholdEnabled { get { return m_DragThresholdEnabled; } set { m_DragThresholdEnabled = value; } }
        public bool isDragging { get { return m_IsDragging; } set { m_IsDragging = value; } }
        public PointerButton button { get { return m_Button; } set { m_Button = value; } }

        public bool IsMoving()
        {
            return m_Delta.squaredLength > 0f;
        }

        public bool IsScrolling()
        {
            return m_WheelDelta.squaredLength > 0f;
        }

        public Camera hoverCamera
        {
            get { return m_CurrentHit.raycaster == null ? null : m_CurrentHit.raycaster.EventCamera(); }
        }

        public Camera pressCamera
        {
            get { return m_PressHit.raycaster == null ? null : m_PressHit.raycaster.EventCamera(); }
        }

        public override string ToString()
        {
            var text = new StringBuilder();
            text.AppendLine("<b>Position</b>: " + m_Position);
            text.AppendLine("<b>delta</b>: " + m_Delta);
            text.AppendLine("<b>clickPending</b>: " + m_ClickPending);
            text.AppendLine("<b>hoverTarget</b>: " + m_HoverTarget);
            text.AppendLine("<b>pressTarget</b>: " + m_PressTarget);
            text.AppendLine("<b>previousPressTarget</b>: " + m_PreviousPressTarget);
            text.AppendLine("<b>dragTarget</b>: " + m_DragTarget);
            text.AppendLine("<b>dragThresholdEnabled</b>: " + m_DragThresholdEnabled);
            return text.ToString();
        }
    }
}
