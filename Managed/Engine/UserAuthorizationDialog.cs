namespace NuvraEngine
{
    // The script of the hidden object that stands for an open permission
    // request while the user has not answered it. The engine makes and
    // removes the object. On waking it centres a 385 x 155 window on the
    // screen; a screen too small for it denies the request at once, with an
    // error, so a request never waits on a window that cannot be shown. The
    // window says what is asked for and offers three answers: deny, always
    // allow, allow this time.
    internal sealed class UserAuthorizationDialog : MonoBehaviour
    {
        private const int Width = 385;
        private const int Height = 155;

        private static readonly Color Grey = new Color(0.9f, 0.9f, 0.9f, 1f);

        // The picture beside the heading; null when the built-in one is missing.
        internal Texture2D icon;
        // Where the window goes, in screen pixels.
        internal Rect windowRect;

        // The skin's backgrounds, looked up once; a missing one is null.
        private GUISkin m_Skin;
        private Texture2D m_Window;
        private Texture2D m_WindowOn;
        private Texture2D m_Button;
        private Texture2D m_ButtonHover;
        private Texture2D m_ButtonActive;

        private void Awake()
        {
            icon = BuiltinTexture("UserAuthorizationIcon.png");
            m_Window = BuiltinTexture("GameSkin/window.png");
            m_WindowOn = BuiltinTexture("GameSkin/window on.png");
            m_Button = BuiltinTexture("GameSkin/button.png");
            m_ButtonHover = BuiltinTexture("GameSkin/button hover.png");
            m_ButtonActive = BuiltinTexture("GameSkin/button active.png");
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

        // The window is drawn with a skin of its own, made once: the engine
        // runs the window's function after OnGUI returns, so the skin lives as
        // long as the dialog. The caller's skin is put back after each pass.
        private void OnGUI()
        {
            GUISkin previous = GUI.skin;
            if (m_Skin == null)
                m_Skin = CreateSkin();
            GUI.skin = m_Skin;
            try
            {
                GUI.Window(0, windowRect, DrawWindow, "");
            }
            finally
            {
                GUI.skin = previous;
            }
        }

        private void OnDestroy()
        {
            if (m_Skin != null)
                DestroyImmediate(m_Skin);
        }

        private GUISkin CreateSkin()
        {
            GUISkin skin = (GUISkin)ScriptableObject.CreateInstance("GUISkin");

            GUIStyle window = skin.window;
            window.normal.background = m_Window;
            window.onNormal.background = m_WindowOn;
            window.normal.textColor = Color.white;
            window.onNormal.textColor = Color.white;
            window.border = new RectOffset(8, 8, 18, 8);
            window.padding = new RectOffset(12, 12, 16, 10);
            window.margin = new RectOffset(0, 0, 0, 0);
            window.overflow = new RectOffset(10, 10, 20, 10);
            window.alignment = TextAnchor.UpperCenter;
            window.contentOffset = new Vector2(0f, -18f);

            GUIStyle label = skin.label;
            label.normal.textColor = Grey;
            label.padding = new RectOffset(2, 2, 2, 2);
            label.margin = new RectOffset(4, 4, 2, 2);
            label.alignment = TextAnchor.UpperLeft;
            label.wordWrap = true;

            GUIStyle button = skin.button;
            button.normal.background = m_Button;
            button.hover.background = m_ButtonHover;
            button.active.background = m_ButtonActive;
            button.normal.textColor = Grey;
            button.hover.textColor = Color.white;
            button.active.textColor = Color.white;
            button.border = new RectOffset(6, 6, 6, 4);
            button.padding = new RectOffset(6, 6, 4, 4);
            button.margin = new RectOffset(4, 4, 4, 4);
            button.overflow = new RectOffset(0, 0, 0, 1);
            button.alignment = TextAnchor.MiddleCenter;
            button.fixedHeight = 26f;
            return skin;
        }

        private static Texture2D BuiltinTexture(string name)
        {
            return Resources.GetBuiltinResource(typeof(Texture2D), name) as Texture2D;
        }

        private void DrawWindow(int windowID)
        {
            int mode = (int)Application.GetUserAuthorizationRequestMode();

            GUI.color = new Color(0.9f, 0.9f, 0.9f, 0.7f);
            GUILayout.BeginHorizontal();
            GUILayout.Label(icon);
            GUILayout.Label("Permission request");
            GUILayout.EndHorizontal();

            string request = RequestText(mode);
            if (request == null)
                return;
            GUILayout.Label(request);

            GUI.color = Color.white;
            GUILayout.BeginHorizontal();
            if (GUILayout.Button("Deny"))
                Application.ReplyToUserAuthorizationRequest(false);
            if (GUILayout.Button("Always allow"))
                Application.ReplyToUserAuthorizationRequest(true, true);
            GUILayout.Space(5f);
            if (GUILayout.Button("Allow"))
                Application.ReplyToUserAuthorizationRequest(true);
            GUILayout.EndHorizontal();
        }

        // Null for a mode that asks for neither the camera nor the microphone.
        private static string RequestText(int mode)
        {
            switch (mode)
            {
                case 1:
                    return "This application asks to use your camera.";
                case 2:
                    return "This application asks to use your microphone.";
                case 3:
                    return "This application asks to use your camera and microphone.";
                default:
                    return null;
            }
        }
    }
}
