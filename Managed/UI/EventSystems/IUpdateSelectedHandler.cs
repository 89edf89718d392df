namespace NuvraEngine.EventSystems
{
    // Sent when every frame, to the selected object.
    public interface IUpdateSelectedHandler : IEventSystemHandler
    {
        void HandleUpdateSelected(BaseEventData eventData);
    }
}
