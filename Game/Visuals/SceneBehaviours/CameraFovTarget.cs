// Keeps the field of view its camera starts with, and sets a new one on
// request (a tween steps it by name).
using NuvraEngine;

public class CameraFovTarget : MonoBehaviour
{
    public const string SetFieldOfViewName = "SetFieldOfView";

    public Camera targetCamera;
    public float savedFieldOfView;
    public float spare;

    public void Start() { Init(); }

    public void Init()
    {
        targetCamera = GetComponent<Camera>();
        if (targetCamera != null) savedFieldOfView = targetCamera.fieldOfView;
    }

    public void SetFieldOfView(float degrees)
    {
        if (targetCamera != null) targetCamera.fieldOfView = degrees;
    }

    public void Restore() { }

    public void Release() { }
}
