// Lets scene data react to UI events without code: it answers every handler
// interface and runs the callbacks of each entry of the event's kind, in
// list order. With no entries it still takes every event, so a walk up the
// hierarchy stops here.
using System.Collections.Generic;

namespace NuvraEngine.EventSystems
{
    public class EventRelay : MonoBehaviour, IPointerEnterHandler, IPointerExitHandler, IPointerDownHandler,
        IPointerUpHandler, IPointerClickHandler, IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler,
        IEndDragHandler, IDropHandler, IScrollHandler, IUpdateSelectedHandler, ISelectHandler, IDeselectHandler,
        IMoveHandler, ISubmitHandler, ICancelHandler
    {
        [SerializeField] private List<RelayEntry> entries;

        protected EventRelay()
        {
        }

        public List<RelayEntry> Entries { get { return entries; } set { entries = value; } }

        // The bound is the count at the start; a callback that adds or removes
        // entries changes what later indices read, never the bound.
        private void Relay(RelayEventKind kind, BaseEventData data)
        {
            if (entries == null)
                return;
            int count = entries.Count;
            for (int i = 0; i < count && i < entries.Count; ++i)
            {
                RelayEntry entry = entries[i];
                if (entry != null && entry.kind == kind && entry.callback != null)
                    entry.callback.Raise(data);
            }
        }

        public virtual void HandlePointerEnter(PointerEventData eventData) { Relay(RelayEventKind.PointerEnter, eventData); }
        public virtual void HandlePointerExit(PointerEventData eventData) { Relay(RelayEventKind.PointerExit, eventData); }
        public virtual void HandleDrag(PointerEventData eventData) { Relay(RelayEventKind.Drag, eventData); }
        public virtual void HandleDrop(PointerEventData eventData) { Relay(RelayEventKind.Drop, eventData); }
        public virtual void HandlePointerDown(PointerEventData eventData) { Relay(RelayEventKind.PointerDown, eventData); }
        public virtual void HandlePointerUp(PointerEventData eventData) { Relay(RelayEventKind.PointerUp, eventData); }
        public virtual void HandlePointerClick(PointerEventData eventData) { Relay(RelayEventKind.PointerClick, eventData); }
        public virtual void HandleSelect(BaseEventData eventData) { Relay(RelayEventKind.Select, eventData); }
        public virtual void HandleDeselect(BaseEventData eventData) { Relay(RelayEventKind.Deselect, eventData); }
        public virtual void HandleScroll(PointerEventData eventData) { Relay(RelayEventKind.Scroll, eventData); }
        public virtual void HandleMove(MoveEventData eventData) { Relay(RelayEventKind.Move, eventData); }
        public virtual void HandleUpdateSelected(BaseEventData eventData) { Relay(RelayEventKind.UpdateSelected, eventData); }
        public virtual void HandleInitializePotentialDrag(PointerEventData eventData)
        {
            Relay(RelayEventKind.InitializePotentialDrag, eventData);
        }
        public virtual void HandleBeginDrag(PointerEventData eventData) { Relay(RelayEventKind.BeginDrag, eventData); }
        public virtual void HandleEndDrag(PointerEventData eventData) { Relay(RelayEventKind.EndDrag, eventData); }
        public virtual void HandleSubmit(BaseEventData eventData) { Relay(RelayEventKind.Submit, eventData); }
        public virtual void HandleCancel(BaseEventData eventData) { Relay(RelayEventKind.Cancel, eventData); }
    }
}
