// Components that can veto a pointer hit on the canvas graphics of their
// object and of the objects below it.
namespace NuvraEngine
{
    public interface IRaycastLocationFilter
    {
        bool IsRaycastLocationAccepted(Vector2 screenPoint, Camera eventCamera);
    }
}
