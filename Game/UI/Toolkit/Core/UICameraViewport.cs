// Makes a second camera draw into the screen rectangle between two marker
// objects of the UI, scaling its orthographic size with the rectangle's
// height so that what it shows keeps its pixel scale.
using NuvraEngine;

public class UICameraViewport : MonoBehaviour
{
    public Camera sourceCamera;
    public Transform topLeftCorner;
    public Transform bottomRightCorner;
    [System.NonSerialized] private Camera ownCamera;
    public float fullSize = 1f;

    private void Start()
    {
        ownCamera = GetComponent<Camera>();
        if (sourceCamera == null) sourceCamera = Camera.main;
    }

    private void Update()
    {
        if (topLeftCorner == null || bottomRightCorner == null || sourceCamera == null || ownCamera == null) return;
        Vector3 a = sourceCamera.WorldToScreenPoint(topLeftCorner.position);
        Vector3 b = sourceCamera.WorldToScreenPoint(bottomRightCorner.position);
        float w = Screen.width, h = Screen.height;
        Rect r = new Rect(a.x / w, b.y / h, (b.x - a.x) / w, (a.y - b.y) / h);
        float size = fullSize * r.height;
        Rect now = ownCamera.rect;
        if (now.x != r.x || now.y != r.y || now.width != r.width || now.height != r.height) ownCamera.rect = r;
        if (ownCamera.orthographicSize != size) ownCamera.orthographicSize = size;
    }
}
