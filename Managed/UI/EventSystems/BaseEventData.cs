// The data every handler receives: the hub that made it and whether a
// handler used the event.
namespace NuvraEngine.EventSystems
{
    public class BaseEventData
    {
        private readonly UIEventHub m_Hub;
        private bool m_Used;

        public BaseEventData(UIEventHub hub)
        {
            m_Hub = hub;
        }

        public UIEventHub hub
        {
            get { return m_Hub; }
        }

        public bool used
        {
            get { return m_Used; }
        }

        public void Reset()
        {
            m_Used = false;
        }

        public void Use()
        {
            m_Used = true;
        }

        public InputProcessor currentInputProcessor
        {
            get { return m_Hub.activeProcessor; }
        }

        // Setting it changes the hub's selection with this data, so the
        // deselect and select events carry it.
        public GameObject selectedObject
        {
            get { return m_Hub.selected; }
            set { m_Hub.SetSelectedObject(value, this); }
        }
    }
}
