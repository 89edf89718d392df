// The coroutine of a tween driver: one step per frame until the duration has
// passed, then the end value.
using System;
using System.Collections;
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public class TweenPlayRoutine<T> : IEnumerator<object> where T : struct, ITweenable
    {
        private T tween;
        private float elapsed;
        private object current;
        private int state;

        public TweenPlayRoutine(T tween)
        {
            this.tween = tween;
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
                    if (!tween.HasValidTarget())
                        return false;
                    elapsed = 0f;
                    break;
                case 1:
                    break;
                default:
                    return false;
            }
            if (elapsed < tween.GetDuration())
            {
                elapsed += tween.GetIgnoreTimeScale() ? Time.unscaledDeltaTime : Time.deltaTime;
                tween.ApplyAt(Mathf.Clamp01(elapsed / tween.GetDuration()));
                current = null;
                state = 1;
                return true;
            }
            tween.ApplyAt(1f);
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
