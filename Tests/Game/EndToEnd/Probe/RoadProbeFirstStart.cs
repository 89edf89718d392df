// With NUVRA_GALLERY_FIRST_START set, the road of a new player's first
// start hands the gallery each frame, which pictures the windows of the way
// in and the tutorial as the player meets them, and tells its sums as the
// road quits. Each window pictured is marked "gallery.pictured.<Window>".
using System;
using NuvraEngine;

public partial class RoadProbe
{
    private readonly bool firstStartGallery = !string.IsNullOrEmpty(Environment.GetEnvironmentVariable("NUVRA_GALLERY_FIRST_START"));

    private void WatchFirstStartGallery()
    {
        if (!firstStartGallery) return;
        WindowGalleryDriver.WatchFirstStart(gameObject, _roadChannelSettled() != 0);
        for (string pictured = WindowGalleryDriver.NextPictured(); pictured != null; pictured = WindowGalleryDriver.NextPictured())
            Mark("gallery.pictured." + pictured);
    }

    private void EndFirstStartGallery()
    {
        if (firstStartGallery) WindowGalleryDriver.EndFirstStart();
    }
}
