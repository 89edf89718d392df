namespace NuvraEngine.EventSystems
{
    // A directional move: the raw axis input and the direction it gives.
    public class MoveEventData : BaseEventData
    {
        private Vector2 m_AxisInput;
        private AxisDirection m_MoveDirection = AxisDirection.None;

        public MoveEventData(UIEventHub hub) : base(hub)
        {
        }

        public Vector2 axisInput
        {
            get { return m_AxisInput; }
            set { m_AxisInput = value; }
        }

        public AxisDirection moveDirection
        {
            get { return m_MoveDirection; }
            set { m_MoveDirection = value; }
        }
    }
}
