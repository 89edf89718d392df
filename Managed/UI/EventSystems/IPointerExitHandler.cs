namespace NuvraEngine.EventSystems
{
    // Sent when the pointer stops hovering it.
    public interface IPointerExitHandler : IEventSystemHandler
    {
        void HandlePointerExit(PointerEventData eventData);
    }
}
