// Plays one tween at a time as a coroutine of a host behaviour; a new tween
// stops the running one without applying its end.
using System.Collections;

namespace NuvraEngine.UI
{
    public class TweenDriver<T> where T : struct, ITweenable
    {
        private MonoBehaviour host;
        private IEnumerator running;

        public void Init(MonoBehaviour coroutineHost)
        {
            host = coroutineHost;
        }

        public void StartTween(T tween)
        {
            if (host == null)
            {
                Debug.LogWarning("A tween was started before its driver had a coroutine host");
                return;
            }
            if (running != null)
            {
                host.StopCoroutine(running);
                running = null;
            }
            if (!host.gameObject.activeInHierarchy)
            {
                tween.ApplyAt(1f);
                return;
            }
            running = new TweenPlayRoutine<T>(tween);
            host.StartCoroutine(running);
        }
    }
}
