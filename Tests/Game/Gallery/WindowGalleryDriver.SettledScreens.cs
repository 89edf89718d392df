// What the gallery waits on before it presses or pictures: the menu's
// begin, and the bare screen.
//
// A menu that has opened but not yet begun (its start-up data still on
// its way) is opened again by the load's end, which closes every window
// above it: a control pressed before then loses its window while it
// opens. The menu's controls are pressed once it has begun and nothing
// is awaited.
//
// The bare screen every window's picture is held against. On a role the
// screen behind the hidden menu is one colour; the last press before it
// (a window closing, its picture still loading) can leave something
// there for a few frames on a loaded machine, and a bare picture taken
// then would make an empty window look as though it drew something. The
// picture is taken once no window but the menu stands, nothing is awaited
// or loading and the screen shows that one colour; a screen that never
// comes bare is said so and kept as it is.
using System.Collections;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private Texture2D bareScreen;

    private IEnumerator UntilTheMenuBegun(WindowManager windows)
    {
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; StillWaiting(f, wall); f++)
        {
            MainMenuWindow menu = Home(windows) as MainMenuWindow;
            if (menu != null && menu.runBegins > 0 && !Awaiting()) yield break;
            yield return null;
        }
    }

    private IEnumerator TakeTheBareScreen(WindowManager windows, WindowBase home)
    {
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; ; f++)
        {
            yield return null;
            yield return new WaitForEndOfFrame();
            Texture2D shot = ScreenShots.Shot();
            bool quiet = !onRole || (windows != null && OpenWindows(windows).TrueForAll(w => w == home) &&
                                     !Awaiting() && BundleLoader.loadsPending == 0);
            if (!onRole || (quiet && OneColour(shot)))
            {
                bareScreen = shot;
                yield break;
            }
            if (!StillWaiting(f, wall))
            {
                string standing = "";
                if (windows != null)
                    foreach (WindowBase w in OpenWindows(windows))
                        if (w != home) standing += (standing.Length > 0 ? ", " : "") + w.GetType().Name;
                Debug.Log(tag + "the screen behind the menu never came bare" + (standing.Length > 0 ? "; standing: " + standing : ""));
                bareScreen = shot;
                yield break;
            }
            DestroyEngineObject(shot);
        }
    }

    private static bool OneColour(Texture2D shot)
    {
        Color32[] pixels = shot.GetPixels32();
        for (int i = 1; i < pixels.Length; i++)
            if (pixels[i].r != pixels[0].r || pixels[i].g != pixels[0].g || pixels[i].b != pixels[0].b) return false;
        return true;
    }
}
