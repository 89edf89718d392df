// One hit of a raycaster: what was hit, by whom, and the keys the event hub
// sorts hits by. All zero is the empty result.
namespace NuvraEngine.EventSystems
{
    public struct RaycastResult
    {
        private GameObject m_HitObject;
        public EventRaycaster raycaster;
        public float distance;
        public float order;
        public int depth;

        public GameObject hitObject
        {
            get { return m_HitObject; }
            set { m_HitObject = value; }
        }

        // A destroyed object or raycaster counts as missing.
        public bool IsValid()
        {
            return raycaster != null && hitObject != null;
        }

        public void Clear()
        {
            m_HitObject = null;
            raycaster = null;
            distance = 0f;
            order = 0f;
            depth = 0;
        }

        public override string ToString()
        {
            if (!IsValid())
                return "";
            return "Name: " + hitObject + "\nraycaster: " + raycaster + "\ndistance: " + distance + "\norder: " + order +
                "\ndepth: " + depth;
        }
    }
}
