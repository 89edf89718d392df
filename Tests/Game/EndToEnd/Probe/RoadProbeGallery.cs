// With NUVRA_ROAD_GALLERY set, the window gallery runs on the member's role
// once the main menu has first settled: every window of the game opened
// from the menu with the role's data from the local servers. The road's end
// is its "gallery.done" mark; until then the gallery keeps the road from
// rest.
using System;
using NuvraEngine;

public partial class RoadProbe
{
    private bool galleryAsked = !string.IsNullOrEmpty(Environment.GetEnvironmentVariable("NUVRA_ROAD_GALLERY"));
    private bool galleryRunning;

    private void WatchGallery()
    {
        if (!galleryAsked || !marks.Contains("MainMenuWindow.settled.1")) return;
        galleryAsked = false;
        galleryRunning = true;
        Debug.Log("probe: the gallery opens every window on the role");
        WindowGalleryDriver.StartOnRole(gameObject, delegate
        {
            galleryRunning = false;
            Mark("gallery.done");
        });
    }

    private string GalleryBusy()
    {
        return galleryRunning ? "the gallery opens its windows" : null;
    }
}
