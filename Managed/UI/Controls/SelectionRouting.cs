// How directional moves leave a control: a search along allowed axes, or a
// fixed target per direction.
using System;

namespace NuvraEngine.UI
{
    [Serializable]
    public struct SelectionRouting
    {
        [SerializeField] private SelectionRouteMode routeMode;
        [SerializeField] private InteractiveControl upTarget;
        [SerializeField] private InteractiveControl downTarget;
        [SerializeField] private InteractiveControl leftTarget;
        [SerializeField] private InteractiveControl rightTarget;

        public SelectionRouteMode RouteMode { get { return routeMode; } set { routeMode = value; } }
        public InteractiveControl UpTarget { get { return upTarget; } set { upTarget = value; } }
        public InteractiveControl DownTarget { get { return downTarget; } set { downTarget = value; } }
        public InteractiveControl LeftTarget { get { return leftTarget; } set { leftTarget = value; } }
        public InteractiveControl RightTarget { get { return rightTarget; } set { rightTarget = value; } }

        public static SelectionRouting Default
        {
            get
            {
                SelectionRouting routing = new SelectionRouting();
                routing.routeMode = SelectionRouteMode.AllDirections;
                return routing;
            }
        }
    }
}
