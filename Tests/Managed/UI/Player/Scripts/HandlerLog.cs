// Logs every pointer and selection event its object receives, one line each:
// "ui handler <event> <object> frame <n>".
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI.PlayerFixture
{
    public class HandlerLog : MonoBehaviour, IPointerEnterHandler, IPointerExitHandler, IPointerDownHandler,
        IPointerUpHandler, IPointerClickHandler, IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler,
        IEndDragHandler, IDropHandler, ISelectHandler, IDeselectHandler
    {
        private void Say(string what)
        {
            Debug.Log("ui handler " + what + " " + gameObject.name + " frame " + Time.frameCount);
        }

        public void HandlePointerEnter(PointerEventData eventData) { Say("enter"); }
        public void HandlePointerExit(PointerEventData eventData) { Say("exit"); }
        public void HandlePointerDown(PointerEventData eventData) { Say("down"); }
        public void HandlePointerUp(PointerEventData eventData) { Say("up"); }
        public void HandlePointerClick(PointerEventData eventData) { Say("click"); }
        public void HandleInitializePotentialDrag(PointerEventData eventData) { Say("potential-drag"); }
        public void HandleBeginDrag(PointerEventData eventData) { Say("begin-drag"); }
        public void HandleDrag(PointerEventData eventData) { Say("drag " + eventData.position.x + "," + eventData.position.y); }
        public void HandleEndDrag(PointerEventData eventData) { Say("end-drag"); }
        public void HandleDrop(PointerEventData eventData) { Say("drop"); }
        public void HandleSelect(BaseEventData eventData) { Say("select"); }
        public void HandleDeselect(BaseEventData eventData) { Say("deselect"); }
    }
}
