// Logs the presses, clicks, moves and selection the event system sends to
// its object: "ui probe down <button>", "ui probe click repeat <n>" (the
// press's click count), "ui probe move
// <direction> at <time>", "ui probe selected", with the frame.
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI.PlayerFixture
{
    public class ClickProbe : MonoBehaviour, IPointerDownHandler, IPointerClickHandler, IMoveHandler, ISelectHandler,
        IPointerEnterHandler
    {
        private void Log(string what)
        {
            Debug.Log("ui probe " + what + " frame " + Time.frameCount);
        }

        public void HandlePointerDown(PointerEventData eventData)
        {
            Log("down " + eventData.button);
        }

        public void HandlePointerClick(PointerEventData eventData)
        {
            Log("click repeat " + eventData.repeatCount);
        }

        public void HandleMove(MoveEventData eventData)
        {
            Log("move " + eventData.moveDirection + " at " + Time.unscaledTime.ToString("0.000"));
        }

        public void HandleSelect(BaseEventData eventData)
        {
            Log("selected");
        }

        public void HandlePointerEnter(PointerEventData eventData)
        {
            Log("enter");
        }
    }
}
