namespace NuvraEngine
{
    // The script of the hidden object that stands for an open permission
    // request while the user has not answered it. The engine makes and
    // removes the object. On waking it centres a 385 x 155 window on the
    // screen; a screen too small for it denies the request at once, with an
    // error, so a request never waits on a window that cannot be shown.
    internal sealed class UserAuthorizationDialog : MonoBehaviour
    {
        private const int Width = 385;
        private const int Height = 155;

        // Where the window goes, in screen pixels.
        internal Rect windowRect;

        private void Awake()
        {
            int screenWidth = Screen.width;
            int screenHeight = Screen.height;
            if (screenWidth < Width || screenHeight < Height)
            {
                Debug.LogError("The screen is too small to ask for the user's authorization: it needs " + Width + " x " + Height +
                    " pixels. The request is denied.");
                Application.ReplyToUserAuthorizationRequest(false);
            }
            windowRect = new Rect(screenWidth / 2 - 192, screenHeight / 2 - 77, Width, Height);
        }
    }
}
