// The coroutine of a drag selection held outside a text entry field: while
// the pointer stays outside, the selection grows toward it a character
// (one line) at a time, 0.05 s (0.1 s) of game time apart.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class DragScrollRoutine : IEnumerator<object>
    {
        private readonly TextEntryField field;
        private readonly PointerEventData data;
        private object current;
        private int state;

        public DragScrollRoutine(TextEntryField field, PointerEventData data)
        {
            this.field = field;
            this.data = data;
        }

        public object Current { get { return current; } }
        object IEnumerator.Current { get { return current; } }

        public bool MoveNext()
        {
            int resumeAt = state;
            state = -1;
            if (resumeAt != 0 && resumeAt != 1)
                return false;
            float wait = field.DragScrollStep(data);
            if (wait < 0f)
                return false;
            current = new WaitForSeconds(wait);
            state = 1;
            return true;
        }

        public void Dispose()
        {
            state = -1;
        }

        public void Reset()
        {
            throw new NotSupportedException();
        }
    }
}
