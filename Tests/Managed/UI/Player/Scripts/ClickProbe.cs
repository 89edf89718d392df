// Logs the presses, clicks, moves and selection the event system sends to
// its object: "ui probe down <button>", "ui probe click repeat <n>" (the
// press's click count), "ui probe move
// <direction> at <time>", "ui probe selected", "ui probe enter|exit",
// "ui probe scroll <delta>", with the frame. At slideAtFrame (when above 0)
// it moves itself under the still mouse: "ui probe slid".
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI.PlayerFixture
{
    public class ClickProbe : MonoBehaviour, IPointerDownHandler, IPointerClickHandler, IMoveHandler, ISelectHandler,
        IPointerEnterHandler, IPointerExitHandler, IScrollHandler
    {
        public int slideAtFrame;
        public Vector2 slideTo;

        private void Update()
        {
            if (slideAtFrame > 0 && Time.frameCount == slideAtFrame)
            {
                ((RectTransform)transform).anchoredPosition = slideTo;
                Log("slid");
            }
        }

        public void HandlePointerExit(PointerEventData eventData)
        {
            Log("exit");
        }

        public void HandleScroll(PointerEventData eventData)
        {
            Log("scroll " + eventData.wheelDelta.x + "," + eventData.wheelDelta.y);
        }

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
