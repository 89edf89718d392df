// Scenario groups of the value slider, the scroll position bar and the
// scroll area on the real player loop: real rect transforms on an overlay
// canvas, pointer data at screen points as the event hub sends it, and the
// frames of the virtual clock for paging, momentum and the spring back.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine.EventSystems;
using NuvraEngine.UI;

namespace NuvraEngine.UI.PlayerFixture
{
    public partial class UIScenarios
    {
        private IEnumerator ScrollGroups(string group)
        {
            switch (group)
            {
                case "sliders": return Sliders();
                case "bars": return Bars();
                case "scrolls": return Scrolls();
                case "scrollbench": return ScrollBench();
                case "scaling": return Scaling();
                case "relay": return Relays();
            }
            return TextEntryGroups(group);
        }

        private static RectTransform Stretch(RectTransform rect)
        {
            rect.anchorMin = Vector2.zero;
            rect.anchorMax = Vector2.one;
            rect.sizeDelta = Vector2.zero;
            rect.anchoredPosition = Vector2.zero;
            return rect;
        }

        // A screen point at an offset from the screen's centre, where the
        // overlay canvas puts its origin.
        private static Vector2 AtCentre(float x, float y)
        {
            return new Vector2(Screen.width / 2f + x, Screen.height / 2f + y);
        }

        private static PointerEventData PressAt(UIEventHub hub, Vector2 screenPoint)
        {
            var data = new PointerEventData(hub);
            data.button = PointerButton.Left;
            data.position = screenPoint;
            return data;
        }

        private static bool Near(float a, float b)
        {
            return Mathf.Abs(a - b) < 1e-3f;
        }

        private static MoveEventData MoveOf(UIEventHub hub, AxisDirection direction)
        {
            var move = new MoveEventData(hub);
            move.moveDirection = direction;
            return move;
        }

        // ---- the value slider ----

        // A 200 x 20 slider at the screen's centre: a fill under a stretched
        // fill track and a 20 x 20 thumb under a stretched thumb track.
        private ValueSlider MakeSlider(string name, Transform parent, Vector2 position, float width,
            out RectTransform fill, out RectTransform thumb)
        {
            RectTransform rect = MakeRect(name, parent, position, new Vector2(width, 20f));
            rect.gameObject.SetActive(false);
            RectTransform fillTrack = Stretch(MakeRect(name + "FillTrack", rect, Vector2.zero, Vector2.zero));
            fill = Stretch(MakeRect(name + "Fill", fillTrack, Vector2.zero, Vector2.zero));
            RectTransform thumbTrack = Stretch(MakeRect(name + "ThumbTrack", rect, Vector2.zero, Vector2.zero));
            thumb = MakeRect(name + "Thumb", thumbTrack, Vector2.zero, new Vector2(20f, 20f));
            ValueSlider slider = rect.gameObject.AddComponent<ValueSlider>();
            slider.FillArea = fill;
            slider.ThumbRect = thumb;
            return slider;
        }

        private IEnumerator Sliders()
        {
            GameObject stage = Make("SliderStage", null);
            UIEventHub hub = stage.AddComponent<UIEventHub>();
            Canvas canvas = MakeCanvas("SliderCanvas");
            RectTransform fill, thumb;
            ValueSlider slider = MakeSlider("Slider", canvas.transform, Vector2.zero, 200f, out fill, out thumb);
            var reports = new List<float>();
            slider.ValueChanged.AddHandler(v => reports.Add(v));
            slider.gameObject.SetActive(true);
            yield return null;
            Check("a new slider holds 1 in 0..1 and enabling it reports nothing",
                slider.Value == 1f && slider.Minimum == 0f && slider.Maximum == 1f && reports.Count == 0, "" + reports.Count);
            Check("at 1 the fill reaches the track's end and the thumb sits at it",
                fill.anchorMax == Vector2.one && thumb.anchorMin.x == 1f && thumb.anchorMax.x == 1f, "" + fill.anchorMax);

            slider.Maximum = 10f;
            reports.Clear();
            slider.IntegerOnly = true;
            slider.Value = 3.6f;
            Check("whole numbers in 0..10: 3.6 stores and reports 4, and a key step is 1",
                slider.Value == 4f && reports.Count == 1 && reports[0] == 4f && slider.KeyStep == 1f,
                slider.Value + " " + string.Join(",", reports.ConvertAll(r => "" + r).ToArray()));
            reports.Clear();
            slider.Value = 4f;
            Check("setting the value it holds reports nothing", reports.Count == 0, "" + reports.Count);
            slider.Minimum = 6f;
            Check("a minimum raised above the value clamps it and reports the new value once",
                slider.Value == 6f && reports.Count == 1 && reports[0] == 6f, reports.Count + " " + slider.Value);
            slider.IntegerOnly = false;
            slider.Minimum = 0f;
            slider.Maximum = 1f;

            slider.Value = 0.5f;
            reports.Clear();
            slider.HandlePointerDown(PressAt(hub, AtCentre(50f, 0f)));
            Check("a left press on the track jumps to the pressed place and selects the slider",
                Near(slider.Value, 0.75f) && reports.Count == 1 && hub.selected == slider.gameObject, "" + slider.Value);
            slider.HandlePointerUp(PressAt(hub, AtCentre(50f, 0f)));
            var right = new PointerEventData(hub) { button = PointerButton.Right, position = AtCentre(-50f, 0f) };
            slider.HandlePointerDown(right);
            slider.HandleDrag(right);
            Check("a right press or drag changes nothing", Near(slider.Value, 0.75f), "" + slider.Value);

            // The thumb at 0.75 is centred 50 right of the slider's centre.
            PointerEventData grab = PressAt(hub, AtCentre(55f, 0f));
            slider.HandlePointerDown(grab);
            Check("a press on the thumb leaves the value", Near(slider.Value, 0.75f), "" + slider.Value);
            grab.position = AtCentre(5f, 0f);
            slider.HandleDrag(grab);
            Check("dragging from there keeps the thumb under the grabbed point: 0.5, its centre 5 left of the pointer",
                Near(slider.Value, 0.5f) && Near(thumb.position.x, AtCentre(0f, 0f).x), slider.Value + " " + thumb.position.x);
            slider.HandlePointerUp(grab);

            slider.Direction = SliderDirection.TowardLeft;
            slider.HandlePointerDown(PressAt(hub, AtCentre(-100f, 0f)));
            Check("toward the left, a press at the track's left end gives fraction 1",
                Near(slider.Fraction, 1f) && fill.anchorMin.x == 0f, "" + slider.Fraction);
            slider.HandlePointerUp(PressAt(hub, AtCentre(-100f, 0f)));
            slider.Value = 0.5f;
            slider.HandleMove(MoveOf(hub, AxisDirection.Right));
            Check("and a right move lowers the value by the key step", Near(slider.Value, 0.4f), "" + slider.Value);
            Check("toward the left the fill grows from the right end",
                Near(fill.anchorMin.x, 0.6f) && fill.anchorMax.x == 1f, fill.anchorMin + " " + fill.anchorMax);
            slider.Direction = SliderDirection.TowardRight;

            // Routing: a control to the right does not take the move along
            // the slider's own axis unless it is a fixed target.
            InteractiveControl neighbour = MakeControl<InteractiveControl>("RightOfSlider", canvas.transform,
                new Vector2(250f, 0f));
            hub.SetSelectedObject(slider.gameObject);
            slider.Value = 0.5f;
            slider.HandleMove(MoveOf(hub, AxisDirection.Right));
            Check("with every direction routed, a right move changes the value though a control lies to the right",
                Near(slider.Value, 0.6f) && hub.selected == slider.gameObject, "" + slider.Value);
            slider.HandleMove(MoveOf(hub, AxisDirection.Up));
            Check("a move across the axis finds no control above and changes nothing", Near(slider.Value, 0.6f), "");
            SelectionRouting fixedRoute = slider.Routing;
            fixedRoute.RouteMode = SelectionRouteMode.FixedTargets;
            fixedRoute.RightTarget = neighbour;
            slider.Routing = fixedRoute;
            slider.HandleMove(MoveOf(hub, AxisDirection.Right));
            Check("with a fixed right target the selection moves instead",
                Near(slider.Value, 0.6f) && hub.selected == neighbour.gameObject, "" + hub.selected);
            SelectionRouting unrouted = slider.Routing;
            unrouted.RouteMode = SelectionRouteMode.NoRouting;
            slider.Routing = unrouted;
            hub.SetSelectedObject(slider.gameObject);
            slider.HandleMove(MoveOf(hub, AxisDirection.Right));
            Check("unrouted, no neighbour is found, so a right move changes the value",
                Near(slider.Value, 0.7f) && hub.selected == slider.gameObject, slider.Value + " " + hub.selected);
            slider.Routing = SelectionRouting.Default;

            slider.Minimum = 0.3f;
            slider.Maximum = 0.3f;
            slider.Value = 0.9f;
            Check("minimum equal to maximum: fraction 0, an empty fill, and any value becomes that number",
                slider.Fraction == 0f && fill.anchorMax.x == 0f && Near(slider.Value, 0.3f),
                slider.Fraction + " " + fill.anchorMax + " " + slider.Value);
            slider.Maximum = 1f;
            slider.Minimum = 0f;

            SpriteGraphic fillSprite = fill.gameObject.AddComponent<SpriteGraphic>();
            fillSprite.DrawMode = SpriteDrawMode.Fill;
            slider.FillArea = null;
            slider.FillArea = fill;
            slider.Value = 0.25f;
            Check("a fill sprite in fill mode keeps full anchors and shows the value as its fill fraction",
                fill.anchorMin == Vector2.zero && fill.anchorMax == Vector2.one && Near(fillSprite.FillFraction, 0.25f),
                fill.anchorMax + " " + fillSprite.FillFraction);

            RectTransform flatFill, flatThumb;
            ValueSlider flat = MakeSlider("Flat", canvas.transform, new Vector2(0f, 200f), 0f, out flatFill, out flatThumb);
            flat.gameObject.SetActive(true);
            flat.Value = 0.5f;
            PointerEventData onFlat = PressAt(hub, AtCentre(0f, 200f));
            flat.HandlePointerDown(onFlat);
            onFlat.position = AtCentre(30f, 200f);
            flat.HandleDrag(onFlat);
            Check("a drag on a track of zero width changes nothing and leaves no NaN",
                flat.Value == 0.5f && !float.IsNaN(flatThumb.anchorMin.x), "" + flat.Value);

            RectTransform turnFill, turnThumb;
            ValueSlider turned = MakeSlider("Turned", canvas.transform, new Vector2(0f, -200f), 200f, out turnFill, out turnThumb);
            RectTransform mark = MakeRect("Mark", turned.transform, new Vector2(50f, 0f), new Vector2(10f, 0f));
            mark.anchorMin = new Vector2(0.2f, 0f);
            mark.anchorMax = new Vector2(0.4f, 1f);
            var turnedRect = (RectTransform)turned.transform;
            turnedRect.pivot = new Vector2(0.25f, 0.5f);
            turned.gameObject.SetActive(true);
            turned.ChangeDirection(SliderDirection.TowardLeft, true);
            Check("turned toward the left with its layout: its own pivot mirrored, a child mirrored in full",
                Near(turnedRect.pivot.x, 0.75f) && turnedRect.anchoredPosition.x == 0f && Near(mark.anchoredPosition.x, -50f) &&
                    Near(mark.anchorMin.x, 0.6f) && Near(mark.anchorMax.x, 0.8f),
                turnedRect.pivot + " " + mark.anchoredPosition + " " + mark.anchorMin + " " + mark.anchorMax);
            turned.ChangeDirection(SliderDirection.TowardBottom, true);
            Check("then toward the bottom: the axes swap, the own size delta with them, the child's anchors too",
                turnedRect.sizeDelta == new Vector2(20f, 200f) && Near(mark.anchoredPosition.y, -50f) &&
                    Near(mark.anchorMin.y, 0.6f) && Near(mark.anchorMax.y, 0.8f) && mark.anchorMin.x == 0f,
                turnedRect.sizeDelta + " " + mark.anchoredPosition + " " + mark.anchorMin + " " + mark.anchorMax);
            turned.ChangeDirection(SliderDirection.TowardTop, false);
            Check("without the layout flag only the direction changes", turned.Direction == SliderDirection.TowardTop &&
                turnedRect.sizeDelta == new Vector2(20f, 200f), "" + turnedRect.sizeDelta);
            Object.Destroy(hub);
            yield return null;
        }

        // ---- the scroll position bar ----

        // A 200 x 20 bar at the screen's centre whose thumb is a child of a
        // stretched track.
        private ScrollPositionBar MakeBar(string name, Transform parent, Vector2 position, out RectTransform thumb)
        {
            RectTransform rect = MakeRect(name, parent, position, new Vector2(200f, 20f));
            rect.gameObject.SetActive(false);
            RectTransform track = Stretch(MakeRect(name + "Track", rect, Vector2.zero, Vector2.zero));
            thumb = Stretch(MakeRect(name + "Thumb", track, Vector2.zero, Vector2.zero));
            ScrollPositionBar bar = rect.gameObject.AddComponent<ScrollPositionBar>();
            bar.ThumbRect = thumb;
            return bar;
        }

        private IEnumerator Bars()
        {
            GameObject stage = Make("BarStage", null);
            UIEventHub hub = stage.AddComponent<UIEventHub>();
            Canvas canvas = MakeCanvas("BarCanvas");
            RectTransform thumb;
            ScrollPositionBar bar = MakeBar("Bar", canvas.transform, Vector2.zero, out thumb);
            var reports = new List<float>();
            bar.PositionChanged.AddHandler(v => reports.Add(v));
            bar.gameObject.SetActive(true);
            yield return null;
            Check("a new bar holds 1 with a thumb of 0.2 and enabling it reports nothing",
                bar.ScrollPosition == 1f && bar.VisibleFraction == 0.2f && reports.Count == 0 &&
                    Near(thumb.anchorMin.x, 0.8f) && thumb.anchorMax.x == 1f, thumb.anchorMin + " " + reports.Count);

            bar.StepCount = 5;
            Check("five steps: a key step is 0.25", bar.KeyStep == 0.25f, "" + bar.KeyStep);
            // 0.3 of the 160 the thumb can travel: its corner at 48, its centre
            // 68 from the track's left end.
            PointerEventData toPoint3 = PressAt(hub, AtCentre(-100f + 68f, 0f));
            bar.HandleBeginDrag(toPoint3);
            bar.HandleDrag(toPoint3);
            Check("five steps: a drag to 0.3 stores 0.3, reads 0.25 and reports 0.25",
                Near(bar.StoredPosition, 0.3f) && bar.ScrollPosition == 0.25f && reports.Count == 1 && reports[0] == 0.25f,
                bar.StoredPosition + " " + bar.ScrollPosition + " " + reports.Count);
            bar.ScrollPosition = 0.25f;
            reports.Clear();
            bar.ScrollPosition = 0.3f;
            Check("stored 0.25, setting 0.3 (stepped 0.25) stores it but reports nothing",
                Near(bar.StoredPosition, 0.3f) && reports.Count == 0, "" + reports.Count);
            bar.StepCount = 0;

            bar.VisibleFraction = 1.5f;
            Check("a thumb length of 1.5 stores 1 and the thumb fills the track",
                bar.VisibleFraction == 1f && thumb.anchorMin == Vector2.zero && thumb.anchorMax == Vector2.one,
                bar.VisibleFraction + " " + thumb.anchorMin + " " + thumb.anchorMax);
            reports.Clear();
            bar.HandleBeginDrag(toPoint3);
            bar.HandleDrag(toPoint3);
            Check("and a track used up by the thumb ignores drags", reports.Count == 0, "" + reports.Count);
            bar.VisibleFraction = 0.2f;

            bar.Direction = BarDirection.TowardBottom;
            bar.ScrollPosition = 0f;
            Check("toward the bottom, position 0 puts the thumb at the top: 0.8..1 along y",
                Near(thumb.anchorMin.y, 0.8f) && thumb.anchorMax.y == 1f && thumb.anchorMin.x == 0f && thumb.anchorMax.x == 1f,
                thumb.anchorMin + " " + thumb.anchorMax);
            bar.Direction = BarDirection.TowardRight;

            // Paging: a press held 90 right of the centre, off the thumb at 0.
            bar.ScrollPosition = 0f;
            reports.Clear();
            PointerEventData hold = PressAt(hub, AtCentre(90f, 0f));
            bar.HandlePointerDown(hold);
            Check("a press on the track pages once at once, toward the pointer",
                Near(bar.ScrollPosition, 0.2f) && bar.PressedOffThumb && bar.RepeatRunning, "" + bar.ScrollPosition);
            for (int i = 0; i < 8; ++i)
                yield return null;
            Check("held, it pages a thumb length each frame until the thumb reaches the pointer, then stops",
                bar.ScrollPosition == 1f && reports.Count == 5 && bar.RepeatRunning, bar.ScrollPosition + " " + reports.Count);
            bar.HandlePointerUp(hold);
            yield return null;
            yield return null;
            Check("released, the repeat ends", !bar.PressedOffThumb && !bar.RepeatRunning, "");

            bar.Direction = BarDirection.TowardLeft;
            bar.ScrollPosition = 0.5f;
            bar.HandlePointerDown(hold);
            float afterPress = bar.ScrollPosition;
            yield return null;
            float afterFrame = bar.ScrollPosition;
            bar.HandlePointerUp(hold);
            Check("toward the left the same press also raises the position, moving the thumb away from the pointer",
                Near(afterPress, 0.7f) && Near(afterFrame, 0.9f) && thumb.anchorMax.x < 0.5f,
                afterPress + " " + afterFrame + " " + thumb.anchorMax);
            yield return null;
            bar.Direction = BarDirection.TowardRight;

            bar.ScrollPosition = 0.5f;
            PointerEventData onThumb = PressAt(hub, AtCentre(10f, 0f));
            bar.HandleBeginDrag(onThumb);
            Check("beginning a drag ends the press repeat", !bar.PressedOffThumb, "");
            onThumb.position = AtCentre(50f, 0f);
            bar.HandleDrag(onThumb);
            Check("a drag begun on the thumb keeps the grabbed point under the pointer: centre 10 left of it",
                Near(bar.ScrollPosition, 0.75f) && Near(thumb.position.x, AtCentre(40f, 0f).x),
                bar.ScrollPosition + " " + thumb.position.x);
            PointerEventData onTrack = PressAt(hub, AtCentre(-20f, 0f));
            bar.HandleBeginDrag(onTrack);
            bar.HandleDrag(onTrack);
            Check("a drag begun on the track centres the thumb on the pointer",
                Near(bar.ScrollPosition, 0.375f) && Near(thumb.position.x, AtCentre(-20f, 0f).x),
                bar.ScrollPosition + " " + thumb.position.x);

            bar.ScrollPosition = 0.5f;
            bar.HandleMove(MoveOf(hub, AxisDirection.Right));
            Check("a right move on a continuous horizontal bar adds 0.1", Near(bar.ScrollPosition, 0.6f), "" + bar.ScrollPosition);

            RectTransform bare = MakeRect("BareBar", canvas.transform, new Vector2(0f, 200f), new Vector2(200f, 20f));
            ScrollPositionBar noThumb = bare.gameObject.AddComponent<ScrollPositionBar>();
            var bareReports = new List<float>();
            noThumb.PositionChanged.AddHandler(v => bareReports.Add(v));
            noThumb.ScrollPosition = 0.4f;
            noThumb.HandleBeginDrag(onTrack);
            noThumb.HandleDrag(onTrack);
            Check("without a thumb the bar cannot be dragged but stores and reports positions",
                Near(noThumb.ScrollPosition, 0.4f) && bareReports.Count == 1, bareReports.Count + " " + noThumb.ScrollPosition);
            Object.Destroy(hub);
            yield return null;
        }

        // ---- the scroll area ----

        // A 100 x 100 viewport at the screen's centre over a 300 x 300 content
        // whose left and top edges lie on the viewport's.
        private ScrollArea MakeArea(string name, Transform parent, OverscrollMode mode, out RectTransform content)
        {
            RectTransform view = MakeRect(name, parent, Vector2.zero, new Vector2(100f, 100f));
            content = MakeRect(name + "Content", view, new Vector2(100f, -100f), new Vector2(300f, 300f));
            ScrollArea area = view.gameObject.AddComponent<ScrollArea>();
            area.ContentRect = content;
            area.Overscroll = mode;
            return area;
        }

        private IEnumerator Scrolls()
        {
            GameObject stage = Make("ScrollStage", null);
            UIEventHub hub = stage.AddComponent<UIEventHub>();
            Canvas canvas = MakeCanvas("ScrollCanvas");
            RectTransform content;
            ScrollArea area = MakeArea("Area", canvas.transform, OverscrollMode.Elastic, out content);
            int reports = 0;
            area.Scrolled.AddHandler(v => reports++);
            yield return null;
            yield return null;
            Vector2 start = content.anchoredPosition;
            Check("content at the left and top edges: fractions 0 across and 1 down",
                Near(area.HorizontalFraction, 0f) && Near(area.VerticalFraction, 1f), "" + area.ScrollFraction);

            PointerEventData drag = PressAt(hub, AtCentre(0f, 0f));
            area.HandleInitializePotentialDrag(drag);
            area.HandleBeginDrag(drag);
            drag.position = AtCentre(100f, 0f);
            area.HandleDrag(drag);
            float pulled = content.anchoredPosition.x - start.x;
            Check("elastic: dragged 100 past the left edge of a 100-wide viewport, it moves 100 * (1 - 1 / 1.55)",
                Mathf.Abs(pulled - 35.48f) < 0.01f, "" + pulled);
            area.HandleEndDrag(drag);
            float until = Time.unscaledTime + 1f;
            while (Time.unscaledTime < until)
                yield return null;
            Check("released, it springs back to the edge", Mathf.Abs(content.anchoredPosition.x - start.x) < 0.5f,
                "" + content.anchoredPosition);

            area.Overscroll = OverscrollMode.Clamped;
            area.HandleBeginDrag(PressAt(hub, AtCentre(0f, 0f)));
            area.HandleDrag(PressAt(hub, AtCentre(100f, -100f)));
            area.HandleEndDrag(PressAt(hub, AtCentre(100f, -100f)));
            var wheel = new PointerEventData(hub) { wheelDelta = new Vector2(0f, 10f) };
            area.HandleScroll(wheel);
            Check("clamped: neither a drag nor the wheel moves the content past an edge",
                content.anchoredPosition == start, "" + content.anchoredPosition);
            yield return null;
            Check("and the frame finds nothing to spring back", content.anchoredPosition == start && area.Momentum == Vector2.zero,
                "" + content.anchoredPosition + " " + area.Momentum);

            area.Overscroll = OverscrollMode.Free;
            area.HandleScroll(wheel);
            Check("the wheel's positive y moves the content down", Near(content.anchoredPosition.y, start.y - 10f),
                "" + content.anchoredPosition);
            yield return null;
            Check("free: content past an edge stays there", Near(content.anchoredPosition.y, start.y - 10f),
                "" + content.anchoredPosition);
            content.anchoredPosition = start;

            area.AllowHorizontal = false;
            area.HandleScroll(new PointerEventData(hub) { wheelDelta = new Vector2(20f, 5f) });
            Check("a vertical-only area turns a mostly horizontal wheel into vertical scrolling",
                content.anchoredPosition.x == start.x && Near(content.anchoredPosition.y, start.y + 20f),
                "" + content.anchoredPosition);
            area.AllowHorizontal = true;
            area.AllowVertical = false;
            area.HandleScroll(new PointerEventData(hub) { wheelDelta = new Vector2(5f, 20f) });
            Check("a horizontal-only area the reverse", Near(content.anchoredPosition.x, start.x - 20f),
                "" + content.anchoredPosition);
            area.AllowVertical = true;
            content.anchoredPosition = start;
            yield return null;

            area.Momentum = new Vector2(100f, 0f);
            float elapsed = 0f;
            while (elapsed < 1f)
            {
                yield return null;
                elapsed += Time.unscaledDeltaTime;
            }
            Check("momentum 100 with decay 0.135 keeps about 13.5 after a second",
                Mathf.Abs(area.Momentum.x - 13.5f) < 1f, "" + area.Momentum);
            area.Momentum = new Vector2(1.05f, 0f);
            yield return null;
            Check("and snaps to 0 below 1", area.Momentum == Vector2.zero, "" + area.Momentum);
            content.anchoredPosition = start;
            area.Overscroll = OverscrollMode.Elastic;
            yield return null;

            RectTransform barRect = MakeRect("AreaBar", canvas.transform, new Vector2(80f, 0f), new Vector2(20f, 100f));
            RectTransform barTrack = Stretch(MakeRect("AreaBarTrack", barRect, Vector2.zero, Vector2.zero));
            RectTransform barThumb = Stretch(MakeRect("AreaBarThumb", barTrack, Vector2.zero, Vector2.zero));
            ScrollPositionBar bar = barRect.gameObject.AddComponent<ScrollPositionBar>();
            bar.Direction = BarDirection.TowardTop;
            bar.ThumbRect = barThumb;
            area.VerticalBar = bar;
            content.anchoredPosition = start + new Vector2(0f, 1f);
            yield return null;
            Check("the frame after the content moves sets the bar: a third shows, 1 unit below the top",
                Near(bar.VisibleFraction, 1f / 3f) && Near(bar.ScrollPosition, 0.995f), bar.VisibleFraction + " " + bar.ScrollPosition);
            area.Momentum = new Vector2(0f, 50f);
            reports = 0;
            bar.ScrollPosition = 0f;
            var corners = new Vector3[4];
            content.FillWorldCorners(corners);
            Check("moving the bar to 0 puts the content's bottom on the viewport's and stops the vertical momentum",
                Near(corners[0].y, AtCentre(0f, -50f).y) && area.Momentum.y == 0f, corners[0] + " " + area.Momentum);
            yield return null;
            Check("the next frame reports the new position once", reports == 1 && Near(area.VerticalFraction, 0f),
                reports + " " + area.VerticalFraction);
            area.Momentum = new Vector2(0f, 40f);
            Vector2 before = content.anchoredPosition;
            area.VerticalFraction = 0.00002f;
            Check("a fraction change of 0.01 units or less moves nothing and keeps the momentum",
                content.anchoredPosition == before && area.Momentum.y == 40f, "" + area.Momentum);
            area.StopMomentum();

            RectTransform fitted;
            ScrollArea fit = MakeArea("Fitted", canvas.transform, OverscrollMode.Elastic, out fitted);
            fitted.sizeDelta = new Vector2(100f, 100f);
            fitted.anchoredPosition = Vector2.zero;
            RectTransform fitRect = MakeRect("FitBar", canvas.transform, new Vector2(0f, -200f), new Vector2(100f, 20f));
            ScrollPositionBar fitBar = fitRect.gameObject.AddComponent<ScrollPositionBar>();
            fitBar.ThumbRect = Stretch(MakeRect("FitThumb", Stretch(MakeRect("FitTrack", fitRect, Vector2.zero, Vector2.zero)),
                Vector2.zero, Vector2.zero));
            fit.HorizontalBar = fitBar;
            yield return null;
            Check("content exactly the viewport's size: fractions 0 by the minimum test and a whole-track thumb",
                fit.ScrollFraction == Vector2.zero && fitBar.VisibleFraction == 1f, fit.ScrollFraction + " " + fitBar.VisibleFraction);

            RectTransform lone = MakeRect("NoContent", canvas.transform, Vector2.zero, new Vector2(100f, 100f));
            ScrollArea empty = lone.gameObject.AddComponent<ScrollArea>();
            empty.HandleBeginDrag(PressAt(hub, AtCentre(0f, 0f)));
            empty.HandleDrag(PressAt(hub, AtCentre(30f, 0f)));
            empty.HandleScroll(wheel);
            yield return null;
            Check("without content the area is not active and ignores drags and the wheel",
                !empty.IsActive() && !empty.DragInProgress, "");

            GameObject plain = new GameObject("PlainViewport");
            made.Add(plain);
            plain.SetActive(false);
            ScrollArea plainArea = plain.AddComponent<ScrollArea>();
            string thrown = "nothing";
            try
            {
                Vector2 unused = plainArea.ScrollFraction;
                thrown = "no error " + unused;
            }
            catch (InvalidCastException)
            {
                thrown = "invalid cast";
            }
            Check("a viewport that is not a rect transform is an invalid cast", thrown == "invalid cast", thrown);
            Object.Destroy(hub);
            yield return null;
        }
    
        // ---- benchmark (not in CI) ----

        private IEnumerator ScrollBench()
        {
            const int kRows = 1000, kFrames = 120;
            GameObject stage = Make("ScrollBenchStage", null);
            UIEventHub hub = stage.AddComponent<UIEventHub>();
            Canvas canvas = MakeCanvas("ScrollBenchCanvas");
            RectTransform view = MakeRect("BenchView", canvas.transform, Vector2.zero, new Vector2(300f, 800f));
            RectTransform content = MakeRect("BenchContent", view, Vector2.zero, new Vector2(300f, kRows * 20f));
            content.anchorMin = content.anchorMax = content.pivot = new Vector2(0.5f, 1f);
            content.anchoredPosition = Vector2.zero;
            for (int i = 0; i < kRows; ++i)
            {
                RectTransform row = MakeRect("Row" + i, content, Vector2.zero, new Vector2(0f, 18f));
                row.anchorMin = new Vector2(0f, 1f);
                row.anchorMax = new Vector2(1f, 1f);
                row.pivot = new Vector2(0.5f, 1f);
                row.anchoredPosition = new Vector2(0f, -20f * i);
                row.gameObject.AddComponent<CanvasRenderer>();
                row.gameObject.AddComponent<SpriteGraphic>();
            }
            RectTransform barRect = MakeRect("BenchBar", view, new Vector2(140f, 0f), new Vector2(20f, 800f));
            RectTransform track = Stretch(MakeRect("BenchTrack", barRect, Vector2.zero, Vector2.zero));
            RectTransform thumb = Stretch(MakeRect("BenchThumb", track, Vector2.zero, Vector2.zero));
            ScrollPositionBar bar = barRect.gameObject.AddComponent<ScrollPositionBar>();
            bar.Direction = BarDirection.TowardTop;
            bar.ThumbRect = thumb;
            BenchScrollArea area = view.gameObject.AddComponent<BenchScrollArea>();
            area.ContentRect = content;
            area.VerticalBar = bar;
            area.AllowHorizontal = false;
            int events = 0;
            area.Scrolled.AddHandler(p => events++);
            for (int i = 0; i < 10; ++i)
                yield return null;

            PointerEventData drag = PressAt(hub, AtCentre(0f, 0f));
            area.HandleInitializePotentialDrag(drag);
            area.HandleBeginDrag(drag);
            yield return StartCoroutine(TimeFrames(kFrames, frame =>
            {
                drag.position = AtCentre(0f, (frame % 60) * 10f);
                area.HandleDrag(drag);
            }));
            double dragged = Median();
            area.HandleEndDrag(drag);
            area.StopMomentum();
            area.enabled = false;
            bar.enabled = false;
            yield return StartCoroutine(TimeFrames(kFrames, frame =>
                content.anchoredPosition = new Vector2(0f, (frame % 60) * 10f)));
            double scripted = Median();
            area.enabled = true;
            bar.enabled = true;
            yield return null;
            yield return null;

            // The managed bytes of the per-frame step alone, with the content
            // moved before each step so that the bars sync and the event fires.
            const int kSteps = 1000;
            area.StepFrame();
            int eventsBefore = events;
            System.Reflection.MethodInfo allocatedBytes =
                typeof(System.GC).GetMethod("GetAllocatedBytesForCurrentThread", Type.EmptyTypes);
            Func<long> counter = allocatedBytes != null
                ? (Func<long>)(() => (long)allocatedBytes.Invoke(null, null))
                : () => System.GC.GetTotalMemory(false);
            counter();
            long before = counter();
            for (int i = 0; i < kSteps; ++i)
            {
                content.anchoredPosition = new Vector2(0f, 100f + (i & 1));
                area.StepFrame();
            }
            long allocated = counter() - before;
            // The same count of one small array each, to show the counter sees
            // allocations of that size.
            var keep = new object[kSteps];
            long probeBefore = counter();
            for (int i = 0; i < kSteps; ++i)
                keep[i] = new object[1];
            long probe = counter() - probeBefore;
            Debug.Log(string.Format("ui scroll bench: median frame of dragging a scroll area over {0} rows with its bar " +
                "{1:F3} ms; the same content moved by a script {2:F3} ms; {3} steps raising {4} events allocated {5} bytes " +
                "({6:F1} per step); the counter ({8}) sees {7} bytes for {3} one-element arrays", kRows, dragged, scripted, kSteps,
                events - eventsBefore, allocated, (double)allocated / kSteps, probe,
                allocatedBytes != null ? "allocated bytes of the thread" : "total memory"));
            Check("scroll bench ran", events - eventsBefore == kSteps, "" + (events - eventsBefore));
            Object.Destroy(hub);
            yield return null;
        }
    
        // ---- the canvas scale driver ----

        private IEnumerator Scaling()
        {
            Canvas canvas = MakeCanvas("ScaledCanvas");
            CanvasScaleDriver driver = canvas.gameObject.AddComponent<CanvasScaleDriver>();
            Check("a new driver keeps scale 1 and 100 pixels per unit", canvas.scaleFactor == 1f &&
                canvas.referencePixelsPerUnit == 100f, canvas.scaleFactor + " " + canvas.referencePixelsPerUnit);
            driver.FixedScale = 1.5f;
            driver.PixelsPerUnit = 50f;
            yield return null;
            Check("the fixed scale is applied the next frame", canvas.scaleFactor == 1.5f && canvas.referencePixelsPerUnit == 50f,
                canvas.scaleFactor + " " + canvas.referencePixelsPerUnit);
            canvas.scaleFactor = 3f;
            yield return null;
            Check("an unchanged value is not written again", canvas.scaleFactor == 3f, "" + canvas.scaleFactor);
            driver.FixedScale = 1.25f;
            yield return null;
            Check("a changed one is", canvas.scaleFactor == 1.25f, "" + canvas.scaleFactor);

            driver.ScalingMode = CanvasScalingMode.ScreenProportional;
            driver.DesignResolution = new Vector2(Screen.width / 2f, Screen.height / 2f);
            yield return null;
            Check("twice the design resolution on screen gives scale 2", canvas.scaleFactor == 2f, "" + canvas.scaleFactor);
            driver.DesignResolution = new Vector2(Screen.width, Screen.height / 2f);
            driver.MatchRule = ScreenMatchRule.FitWhole;
            yield return null;
            float fit = canvas.scaleFactor;
            driver.MatchRule = ScreenMatchRule.FillWhole;
            yield return null;
            Check("against a design as wide and half as high: fit 1, fill 2", fit == 1f && canvas.scaleFactor == 2f,
                fit + " " + canvas.scaleFactor);

            driver.ScalingMode = CanvasScalingMode.PhysicalProportional;
            yield return null;
            float dpi = Screen.dpi == 0f ? 96f : Screen.dpi;
            Check("physical sizes in points: the screen's dots per inch over 72, sprites at 50 * 72 / 96",
                Mathf.Abs(canvas.scaleFactor - dpi / 72f) < 1e-4f && Mathf.Abs(canvas.referencePixelsPerUnit - 37.5f) < 1e-4f,
                Screen.dpi + " " + canvas.scaleFactor + " " + canvas.referencePixelsPerUnit);

            driver.ScalingMode = CanvasScalingMode.FixedPixelScale;
            driver.enabled = false;
            Check("disabled, the canvas is back at 1 and 100", canvas.scaleFactor == 1f && canvas.referencePixelsPerUnit == 100f,
                canvas.scaleFactor + " " + canvas.referencePixelsPerUnit);
            driver.enabled = true;
            Check("and re-enabled in the same frame the mode's scale is written again", canvas.scaleFactor == 1.25f,
                "" + canvas.scaleFactor);

            GameObject nestedObject = Make("NestedCanvas", canvas.transform);
            Canvas nested = nestedObject.AddComponent<Canvas>();
            CanvasScaleDriver nestedDriver = nestedObject.AddComponent<CanvasScaleDriver>();
            nestedDriver.FixedScale = 4f;
            yield return null;
            Check("a nested canvas is never touched", nested.scaleFactor == 1.25f && !nested.isRootCanvas,
                nested.scaleFactor + " " + nested.isRootCanvas);

            Canvas world = MakeCanvas("WorldScaledCanvas");
            world.renderMode = RenderMode.WorldSpace;
            CanvasScaleDriver worldDriver = world.gameObject.AddComponent<CanvasScaleDriver>();
            worldDriver.ScalingMode = CanvasScalingMode.ScreenProportional;
            worldDriver.WorldPixelsPerUnit = 3f;
            yield return null;
            Check("a world-space root canvas gets the world value whatever the mode", world.scaleFactor == 3f,
                "" + world.scaleFactor);
        }
    
        // ---- the event relay ----

        private IEnumerator Relays()
        {
            var fresh = new RelayEntry();
            Check("a new entry answers clicks with an empty callback list",
                fresh.kind == RelayEventKind.PointerClick && fresh.callback != null && fresh.callback.PersistentCallCount == 0, "");

            GameObject parent = Make("RelayParent", null);
            var calls = new List<string>();
            parent.AddComponent<ClickRecorder>().Init("parent", calls);
            GameObject child = Make("RelayChild", parent.transform);
            EventRelay relay = child.AddComponent<EventRelay>();
            var data = new PointerEventData(null);
            GameObject got = HandlerDispatch.ExecuteUpHierarchy(child, data, HandlerDispatch.pointerClickFunctor);
            bool all = HandlerDispatch.CanHandle<IPointerEnterHandler>(child) && HandlerDispatch.CanHandle<ICancelHandler>(child) &&
                HandlerDispatch.CanHandle<IUpdateSelectedHandler>(child) && HandlerDispatch.CanHandle<IDropHandler>(child);
            Check("with no entries it still takes the click, so the walk stops at it", got == child && calls.Count == 0 && all,
                got + " " + calls.Count + " " + all);

            var first = new RelayEntry();
            first.callback.AddHandler(d => calls.Add("first " + (d == data)));
            var other = new RelayEntry();
            other.kind = RelayEventKind.PointerDown;
            other.callback.AddHandler(d => calls.Add("down"));
            var second = new RelayEntry();
            second.callback.AddHandler(d =>
            {
                calls.Add("second");
                relay.Entries.Add(new RelayEntry());
            });
            relay.Entries = new List<RelayEntry> { first, other, second };
            HandlerDispatch.Execute(child, data, HandlerDispatch.pointerClickFunctor);
            Check("two entries of one kind both run, first entry first, with the event's data; an entry added meanwhile waits",
                string.Join(",", calls.ToArray()) == "first True,second" && relay.Entries.Count == 4,
                string.Join(",", calls.ToArray()) + " " + relay.Entries.Count);
            calls.Clear();
            HandlerDispatch.Execute(child, data, HandlerDispatch.pointerDownFunctor);
            Check("a press runs only the press entry", string.Join(",", calls.ToArray()) == "down", string.Join(",", calls.ToArray()));
            yield return null;
        }
    }
}
