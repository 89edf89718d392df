// Keeps an orthographic camera at one world unit (times the object's own
// world scale) per screen pixel of its viewport's height.
using NuvraEngine;

public class UICameraPixelSizer : MonoBehaviour
{
    private Camera mCamera;
    private Transform mTransform;

    // The orthographic size for a viewport of the given normalised bottom
    // and height on a screen of the given pixel height.
    public static float SizeFor(float viewportY, float viewportHeight, int screenHeight, float worldScaleY)
    {
        float bottom = viewportY * screenHeight;
        float top = (viewportY + viewportHeight) * screenHeight;
        return (top - bottom) * 0.5f * worldScaleY;
    }

    private void Start()
    {
        mCamera = GetComponent<Camera>();
        mTransform = transform;
        if (mCamera != null) mCamera.orthographic = true;
    }

    // Late, so the size is current before the camera draws.
    private void LateUpdate()
    {
        if (mCamera == null) return;
        Rect r = mCamera.rect;
        float size = SizeFor(r.y, r.height, Screen.height, mTransform.lossyScale.y);
        if (!Mathf.Approximately(mCamera.orthographicSize, size)) mCamera.orthographicSize = size;
    }
}
