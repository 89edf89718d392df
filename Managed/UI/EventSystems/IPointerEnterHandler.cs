namespace NuvraEngine.EventSystems
{
    // Sent when the pointer starts hovering the object or a child.
    public interface IPointerEnterHandler : IEventSystemHandler
    {
        void HandlePointerEnter(PointerEventData eventData);
    }
}
