namespace NuvraEngine.EventSystems
{
    // Sent when a directional move.
    public interface IMoveHandler : IEventSystemHandler
    {
        void HandleMove(MoveEventData eventData);
    }
}
