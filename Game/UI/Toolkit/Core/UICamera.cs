// The toolkit's event camera: it turns pointers and keys into toolkit events
// on the widget under them. So far only the list of event cameras and the
// look-up by layer that panels and the utilities use; input processing and
// raycasts join this class with the rest of the event camera.
using NuvraEngine;

public partial class UICamera : MonoBehaviour
{
    public enum RaycastMode
    {
        World3D = 0,
        UI3D = 1,
        World2D = 2,
        UI2D = 3,
    }

    // The enabled event cameras, highest camera depth first.
    public static UIBufferList<UICamera> eventCameras = new UIBufferList<UICamera>();

    public RaycastMode raycastMode = RaycastMode.UI3D;
    private Camera mCam;

    public Camera ownCamera
    {
        get
        {
            if (mCam == null) mCam = GetComponent<Camera>();
            return mCam;
        }
    }

    private static int CompareByDepth(UICamera a, UICamera b)
    {
        float da = a.ownCamera != null ? a.ownCamera.depth : 0f;
        float db = b.ownCamera != null ? b.ownCamera.depth : 0f;
        if (da < db) return 1;
        if (da > db) return -1;
        return 0;
    }

    // The first event camera whose camera draws the layer.
    public static UICamera FindCameraForLayer(int layer)
    {
        int mask = 1 << (layer & 31);
        for (int i = 0; i < eventCameras.size; ++i)
        {
            UICamera uic = eventCameras.buffer[i];
            Camera cam = uic != null ? uic.ownCamera : null;
            if (cam != null && (cam.cullingMask & mask) != 0) return uic;
        }
        return null;
    }

    protected virtual void OnEnable()
    {
        eventCameras.Add(this);
        eventCameras.Sort(CompareByDepth);
    }

    protected virtual void OnDisable()
    {
        eventCameras.Remove(this);
    }
}
