// The coroutine of a text entry field's flashing caret: one step a frame,
// the caret shown at the first, then turned on or off whenever its phase is
// over, until the field stops editing or stops flashing.
using System;
using System.Collections;
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public class FlashRoutine : IEnumerator<object>
    {
        private readonly TextEntryField field;
        private object current;
        private int state;

        public FlashRoutine(TextEntryField field)
        {
            this.field = field;
        }

        public object Current { get { return current; } }
        object IEnumerator.Current { get { return current; } }

        public bool MoveNext()
        {
            int resumeAt = state;
            state = -1;
            if (resumeAt != 0 && resumeAt != 1)
                return false;
            if (!field.FlashStep(resumeAt == 0))
                return false;
            current = null;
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
