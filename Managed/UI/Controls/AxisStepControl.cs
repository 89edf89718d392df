// A control that holds a value along one axis of its own (a slider, a scroll
// bar): a directional move along that axis steps the value unless a
// neighbour takes the move, and with every direction routed the control keeps
// its own axis for itself and hands only the other one on.
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public abstract class AxisStepControl : InteractiveControl
    {
        // The control's axis and whether its value grows toward the left or
        // the bottom.
        protected abstract bool StepsHorizontally { get; }
        protected abstract bool StepsReversed { get; }

        // One key step up (+1) or down (-1), reported as a change.
        protected abstract void StepValue(int sign);

        public override void HandleMove(MoveEventData eventData)
        {
            if (!IsActive() || !CanInteract())
            {
                base.HandleMove(eventData);
                return;
            }
            bool horizontal = StepsHorizontally;
            int toward = StepsReversed ? -1 : 1;
            switch (eventData.moveDirection)
            {
                case AxisDirection.Left:
                    if (horizontal && NeighbourLeft() == null)
                        StepValue(-toward);
                    else
                        base.HandleMove(eventData);
                    break;
                case AxisDirection.Right:
                    if (horizontal && NeighbourRight() == null)
                        StepValue(toward);
                    else
                        base.HandleMove(eventData);
                    break;
                case AxisDirection.Up:
                    if (!horizontal && NeighbourUp() == null)
                        StepValue(toward);
                    else
                        base.HandleMove(eventData);
                    break;
                case AxisDirection.Down:
                    if (!horizontal && NeighbourDown() == null)
                        StepValue(-toward);
                    else
                        base.HandleMove(eventData);
                    break;
            }
        }

        private bool RoutesAlong(bool horizontalAxis)
        {
            return Routing.RouteMode == SelectionRouteMode.AllDirections && StepsHorizontally == horizontalAxis;
        }

        public override InteractiveControl NeighbourLeft()
        {
            return RoutesAlong(true) ? null : base.NeighbourLeft();
        }

        public override InteractiveControl NeighbourRight()
        {
            return RoutesAlong(true) ? null : base.NeighbourRight();
        }

        public override InteractiveControl NeighbourUp()
        {
            return RoutesAlong(false) ? null : base.NeighbourUp();
        }

        public override InteractiveControl NeighbourDown()
        {
            return RoutesAlong(false) ? null : base.NeighbourDown();
        }

        // After a change of direction: the control's own rect (and everything
        // under it) is turned or mirrored so the new direction keeps its look.
        protected void FlipLayoutAfterDirectionChange(bool wasHorizontal, bool wasReversed)
        {
            var rect = transform as RectTransform;
            if (StepsHorizontally != wasHorizontal)
                RectTransformUtility.SwapLayoutAxes(rect, true, true);
            if (StepsReversed != wasReversed)
                RectTransformUtility.MirrorLayoutOnAxis(rect, StepsHorizontally ? 0 : 1, true, true);
        }
    }
}
