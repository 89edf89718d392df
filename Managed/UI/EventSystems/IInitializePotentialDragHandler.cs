namespace NuvraEngine.EventSystems
{
    // Sent when a press, to the object that would be dragged.
    public interface IInitializePotentialDragHandler : IEventSystemHandler
    {
        void HandleInitializePotentialDrag(PointerEventData eventData);
    }
}
