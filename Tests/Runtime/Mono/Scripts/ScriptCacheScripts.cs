// Script classes whose callback and message signatures the method-cache
// tests check: good and bad shapes, coroutines, hidden methods and classes
// that are not valid script classes.
using System.Collections;
using NuvraEngine;

namespace NuvraTests
{
    public class PlainStart : MonoBehaviour
    {
        void Start() {}
        void Update() {}
        void OnDestroy() {}
    }

    public class CoroutineStart : MonoBehaviour
    {
        IEnumerator Start() { yield return null; }
    }

    public class BadCallbacks : MonoBehaviour
    {
        void Update(int frame) {}
        IEnumerator LateUpdate() { yield return null; }
        void FixedUpdate() {}
    }

    public class AudioFilters : MonoBehaviour
    {
        void OnAudioFilterRead(float[] data, int channels) {}
    }

    public class BadAudioFilter : MonoBehaviour
    {
        void OnAudioFilterRead(float[] data) {}
    }

    public class WrongAudioFilterTypes : MonoBehaviour
    {
        void OnAudioFilterRead(int[] data, int channels) {}
    }

    public class GoodMessages : MonoBehaviour
    {
        void OnApplicationPause(bool paused) {}
        void OnLevelWasLoaded(int level) {}
        void OnTriggerEnter(object other) {}
    }

    public class SwappedMessages : MonoBehaviour
    {
        void OnApplicationPause(int paused) {}
        void OnLevelWasLoaded(bool level) {}
        void OnTriggerEnter(int other) {}
        void OnApplicationQuit(int code) {}
        void OnBecameVisible(int a, int b) {}
    }

    public class UpdatingBase : MonoBehaviour
    {
        public void Update() {}
        public void Awake() {}
    }

    public class HidingDerived : UpdatingBase
    {
        public new void Update() {}
    }

    public abstract class AbstractScript : MonoBehaviour {}

    public class GenericScript<T> : MonoBehaviour {}

    public class NotAScript {}

    public class DataAsset : ScriptableObject
    {
        void OnEnable() {}
    }
}
