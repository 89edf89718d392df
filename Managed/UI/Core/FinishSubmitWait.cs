// The coroutine of a push button's submit: waits the colour fade's length in
// unscaled time, then shows the button's state again.
using System;
using System.Collections;
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public class FinishSubmitWait : IEnumerator<object>
    {
        private readonly PushButton button;
        private float wait;
        private float elapsed;
        private object current;
        private int state;

        public FinishSubmitWait(PushButton button)
        {
            this.button = button;
        }

        public object Current { get { return current; } }
        object IEnumerator.Current { get { return current; } }

        public bool MoveNext()
        {
            int resumeAt = state;
            state = -1;
            switch (resumeAt)
            {
                case 0:
                    wait = button.Tints.FadeSeconds;
                    elapsed = 0f;
                    break;
                case 1:
                    break;
                default:
                    return false;
            }
            if (elapsed < wait)
            {
                elapsed += Time.unscaledDeltaTime;
                current = null;
                state = 1;
                return true;
            }
            button.EndSubmitFlash();
            return false;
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
