// Watches the scroll case: logs every change of its slider, the frames in
// which the list keeps moving after a drag is let go, and the frame the list
// comes back to rest at its top edge after being pulled past it.
namespace NuvraEngine.UI.PlayerFixture
{
    public class ScrollReport : MonoBehaviour
    {
        public ScrollArea area;
        public ValueSlider slider;
        private bool wasDragging;
        private int coastFrames = -1;
        private float lastY;
        private bool pulledPastTop;

        private void Start()
        {
            slider.ValueChanged.AddHandler(v => Debug.Log("ui slider value " + v + " frame " + Time.frameCount));
            lastY = area.ContentRect.anchoredPosition.y;
        }

        private void Update()
        {
            float y = area.ContentRect.anchoredPosition.y;
            bool dragging = area.DragInProgress;
            if (wasDragging && !dragging)
            {
                coastFrames = 0;
                Debug.Log("ui scroll released at " + Mathf.Round(y) + " frame " + Time.frameCount);
            }
            else if (coastFrames >= 0 && coastFrames < 3)
            {
                if (y != lastY)
                    coastFrames++;
                else
                    coastFrames = 3 + 1;
                if (coastFrames == 3)
                    Debug.Log("ui scroll kept moving 3 frames after release, at " + Mathf.Round(y));
            }
            if (y < -1f)
                pulledPastTop = true;
            if (pulledPastTop && !dragging && Mathf.Abs(y) < 0.5f)
            {
                pulledPastTop = false;
                Debug.Log("ui scroll sprang back to the top frame " + Time.frameCount);
            }
            wasDragging = dragging;
            lastY = y;
        }
    }
}
