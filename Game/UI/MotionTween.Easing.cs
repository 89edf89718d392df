// The easing curves (start, end, progress) → value, the angle interpolation
// of the turn kinds, the decaying wave of the punches and the approach
// helpers. Products are formed in double precision; each result is a float.
using System;
using NuvraEngine;

public partial class MotionTween
{
    private static readonly EaseCurve[] Curves =
    {
        CurveQuadIn, CurveQuadOut, CurveQuadInOut, CurveCubicIn, CurveCubicOut, CurveCubicInOut,
        CurveQuartIn, CurveQuartOut, CurveQuartInOut, CurveQuintIn, CurveQuintOut, CurveQuintInOut,
        CurveSineIn, CurveSineOut, CurveSineInOut, CurveExpoIn, CurveExpoOut, CurveExpoInOut,
        CurveCircIn, CurveCircOut, CurveCircInOut, CurveLinear, CurveSpring,
        CurveBounceIn, CurveBounceOut, CurveBounceInOut, CurveBackIn, CurveBackOut, CurveBackInOut,
        CurveElasticIn, CurveElasticOut, CurveElasticInOut,
    };

    // The curve of a kind; none for Jolt and for values outside the list.
    public static EaseCurve CurveOf(EaseKind kind)
    {
        int i = (int)kind;
        return i >= 0 && i < Curves.Length ? Curves[i] : null;
    }

    private void SetEasingFunction()
    {
        easeCurve = CurveOf(easeKind);
        kindsCurve = easeCurve;
    }

    // The curve SetEasingFunction chose: while easeCurve is still that one,
    // the steps evaluate it by a direct call (EaseByKind) rather than through
    // the delegate, three times a frame for every moving tween.
    private EaseCurve kindsCurve;

    // The kind's curve at t, called directly; the same values as the kind's
    // delegate gives.
    private static float EaseByKind(EaseKind kind, float s, float e, float t)
    {
        switch (kind)
        {
            case EaseKind.QuadIn: return CurveQuadIn(s, e, t);
            case EaseKind.QuadOut: return CurveQuadOut(s, e, t);
            case EaseKind.QuadInOut: return CurveQuadInOut(s, e, t);
            case EaseKind.CubicIn: return CurveCubicIn(s, e, t);
            case EaseKind.CubicOut: return CurveCubicOut(s, e, t);
            case EaseKind.CubicInOut: return CurveCubicInOut(s, e, t);
            case EaseKind.QuartIn: return CurveQuartIn(s, e, t);
            case EaseKind.QuartOut: return CurveQuartOut(s, e, t);
            case EaseKind.QuartInOut: return CurveQuartInOut(s, e, t);
            case EaseKind.QuintIn: return CurveQuintIn(s, e, t);
            case EaseKind.QuintOut: return CurveQuintOut(s, e, t);
            case EaseKind.QuintInOut: return CurveQuintInOut(s, e, t);
            case EaseKind.SineIn: return CurveSineIn(s, e, t);
            case EaseKind.SineOut: return CurveSineOut(s, e, t);
            case EaseKind.SineInOut: return CurveSineInOut(s, e, t);
            case EaseKind.ExpoIn: return CurveExpoIn(s, e, t);
            case EaseKind.ExpoOut: return CurveExpoOut(s, e, t);
            case EaseKind.ExpoInOut: return CurveExpoInOut(s, e, t);
            case EaseKind.CircIn: return CurveCircIn(s, e, t);
            case EaseKind.CircOut: return CurveCircOut(s, e, t);
            case EaseKind.CircInOut: return CurveCircInOut(s, e, t);
            case EaseKind.Linear: return CurveLinear(s, e, t);
            case EaseKind.Spring: return CurveSpring(s, e, t);
            case EaseKind.BounceIn: return CurveBounceIn(s, e, t);
            case EaseKind.BounceOut: return CurveBounceOut(s, e, t);
            case EaseKind.BounceInOut: return CurveBounceInOut(s, e, t);
            case EaseKind.BackIn: return CurveBackIn(s, e, t);
            case EaseKind.BackOut: return CurveBackOut(s, e, t);
            case EaseKind.BackInOut: return CurveBackInOut(s, e, t);
            case EaseKind.ElasticIn: return CurveElasticIn(s, e, t);
            case EaseKind.ElasticOut: return CurveElasticOut(s, e, t);
            default: return CurveElasticInOut(s, e, t);
        }
    }

    public static float CurveQuadIn(float s, float e, float t) { double c = e - s; return (float)(c * t * t + s); }
    public static float CurveQuadOut(float s, float e, float t) { double c = e - s; return (float)(-c * t * (t - 2.0) + s); }
    public static float CurveQuadInOut(float s, float e, float t)
    {
        double c = e - s, u = 2.0 * t;
        if (u < 1.0) return (float)(c / 2.0 * u * u + s);
        u -= 1.0;
        return (float)(-c / 2.0 * (u * (u - 2.0) - 1.0) + s);
    }
    public static float CurveCubicIn(float s, float e, float t) { double c = e - s; return (float)(c * t * t * t + s); }
    public static float CurveCubicOut(float s, float e, float t) { double c = e - s, u = t - 1.0; return (float)(c * (u * u * u + 1.0) + s); }
    public static float CurveCubicInOut(float s, float e, float t)
    {
        double c = e - s, u = 2.0 * t;
        if (u < 1.0) return (float)(c / 2.0 * u * u * u + s);
        u -= 2.0;
        return (float)(c / 2.0 * (u * u * u + 2.0) + s);
    }
    public static float CurveQuartIn(float s, float e, float t) { double c = e - s; return (float)(c * t * t * t * t + s); }
    public static float CurveQuartOut(float s, float e, float t) { double c = e - s, u = t - 1.0; return (float)(-c * (u * u * u * u - 1.0) + s); }
    public static float CurveQuartInOut(float s, float e, float t)
    {
        double c = e - s, u = 2.0 * t;
        if (u < 1.0) return (float)(c / 2.0 * u * u * u * u + s);
        u -= 2.0;
        return (float)(-c / 2.0 * (u * u * u * u - 2.0) + s);
    }
    public static float CurveQuintIn(float s, float e, float t) { double c = e - s; return (float)(c * t * t * t * t * t + s); }
    public static float CurveQuintOut(float s, float e, float t) { double c = e - s, u = t - 1.0; return (float)(c * (u * u * u * u * u + 1.0) + s); }
    public static float CurveQuintInOut(float s, float e, float t)
    {
        double c = e - s, u = 2.0 * t;
        if (u < 1.0) return (float)(c / 2.0 * u * u * u * u * u + s);
        u -= 2.0;
        return (float)(c / 2.0 * (u * u * u * u * u + 2.0) + s);
    }
    public static float CurveSineIn(float s, float e, float t) { double c = e - s; return (float)(-c * Math.Cos(t * (Math.PI / 2.0)) + c + s); }
    public static float CurveSineOut(float s, float e, float t) { double c = e - s; return (float)(c * Math.Sin(t * (Math.PI / 2.0)) + s); }
    public static float CurveSineInOut(float s, float e, float t) { double c = e - s; return (float)(-c / 2.0 * (Math.Cos(Math.PI * t) - 1.0) + s); }
    public static float CurveExpoIn(float s, float e, float t) { double c = e - s; return (float)(c * Math.Pow(2.0, 10.0 * (t - 1.0)) + s); }
    public static float CurveExpoOut(float s, float e, float t) { double c = e - s; return (float)(c * (1.0 - Math.Pow(2.0, -10.0 * t)) + s); }
    public static float CurveExpoInOut(float s, float e, float t)
    {
        double c = e - s, u = 2.0 * t;
        if (u < 1.0) return (float)(c / 2.0 * Math.Pow(2.0, 10.0 * (u - 1.0)) + s);
        u -= 1.0;
        return (float)(c / 2.0 * (2.0 - Math.Pow(2.0, -10.0 * u)) + s);
    }
    public static float CurveCircIn(float s, float e, float t) { double c = e - s; return (float)(-c * (Math.Sqrt(1.0 - (double)t * t) - 1.0) + s); }
    public static float CurveCircOut(float s, float e, float t) { double c = e - s, u = t - 1.0; return (float)(c * Math.Sqrt(1.0 - u * u) + s); }
    public static float CurveCircInOut(float s, float e, float t)
    {
        double c = e - s, u = 2.0 * t;
        if (u < 1.0) return (float)(-c / 2.0 * (Math.Sqrt(1.0 - u * u) - 1.0) + s);
        u -= 2.0;
        return (float)(c / 2.0 * (Math.Sqrt(1.0 - u * u) + 1.0) + s);
    }
    public static float CurveLinear(float s, float e, float t) { return Mathf.Lerp(s, e, t); }
    public static float CurveSpring(float s, float e, float t)
    {
        double v = Mathf.Clamp01(t);
        double u = (Math.Sin(v * Math.PI * (0.2 + 2.5 * v * v * v)) * Math.Pow(1.0 - v, 2.2) + v) * (1.0 + 1.2 * (1.0 - v));
        return (float)(s + (e - (double)s) * u);
    }
    public static float CurveBounceIn(float s, float e, float t)
    {
        float c = (float)(e - (double)s);
        return (float)(c - CurveBounceOut(0f, c, (float)(1.0 - t)) + (double)s);
    }
    public static float CurveBounceOut(float s, float e, float t)
    {
        double c = e - s, u;
        if (t < 1.0 / 2.75) return (float)(c * (7.5625 * t * t) + s);
        if (t < 2.0 / 2.75) { u = t - 1.5 / 2.75; return (float)(c * (7.5625 * u * u + 0.75) + s); }
        if (t < 2.5 / 2.75) { u = t - 2.25 / 2.75; return (float)(c * (7.5625 * u * u + 0.9375) + s); }
        u = t - 2.625 / 2.75;
        return (float)(c * (7.5625 * u * u + 0.984375) + s);
    }
    public static float CurveBounceInOut(float s, float e, float t)
    {
        float c = (float)(e - (double)s);
        if (t < 0.5f) return (float)(CurveBounceIn(0f, c, (float)(2.0 * t)) * 0.5 + s);
        return (float)(CurveBounceOut(0f, c, (float)(2.0 * t - 1.0)) * 0.5 + c * 0.5 + s);
    }
    public static float CurveBackIn(float s, float e, float t)
    {
        double c = e - s, k = 1.70158;
        return (float)(c * t * t * ((k + 1.0) * t - k) + s);
    }
    public static float CurveBackOut(float s, float e, float t)
    {
        double c = e - s, k = 1.70158, u = t - 1.0;
        return (float)(c * (u * u * ((k + 1.0) * u + k) + 1.0) + s);
    }
    public static float CurveBackInOut(float s, float e, float t)
    {
        double c = e - s, k = 1.70158 * 1.525, u = 2.0 * t;
        if (u < 1.0) return (float)(c / 2.0 * (u * u * ((k + 1.0) * u - k)) + s);
        u -= 2.0;
        return (float)(c / 2.0 * (u * u * ((k + 1.0) * u + k) + 2.0) + s);
    }

    private const double ElasticPeriod = 0.3;

    public static float CurveElasticIn(float s, float e, float t)
    {
        double c = e - s, q = ElasticPeriod / 4.0;
        if (t == 0f) return s;
        if (t == 1f) return (float)(s + c);
        double u = t - 1.0;
        return (float)(-(c * Math.Pow(2.0, 10.0 * u) * Math.Sin((u - q) * (2.0 * Math.PI) / ElasticPeriod)) + s);
    }
    public static float CurveElasticOut(float s, float e, float t)
    {
        double c = e - s, q = ElasticPeriod / 4.0;
        if (t == 0f) return s;
        if (t == 1f) return (float)(s + c);
        return (float)(c * Math.Pow(2.0, -10.0 * t) * Math.Sin((t - q) * (2.0 * Math.PI) / ElasticPeriod) + c + s);
    }
    public static float CurveElasticInOut(float s, float e, float t)
    {
        double c = e - s, q = ElasticPeriod / 4.0;
        if (t == 0f) return s;
        double u = 2.0 * t;
        if (u == 2.0) return (float)(s + c);
        double v = u - 1.0;
        if (u < 1.0) return (float)(-0.5 * (c * Math.Pow(2.0, 10.0 * v) * Math.Sin((v - q) * (2.0 * Math.PI) / ElasticPeriod)) + s);
        return (float)(0.5 * c * Math.Pow(2.0, -10.0 * v) * Math.Sin((v - q) * (2.0 * Math.PI) / ElasticPeriod) + c + s);
    }

    // Angles in degrees, the short way round the circle.
    public static float CurveAngle(float s, float e, float t)
    {
        double d = e - (double)s;
        if (d < -180.0) return (float)(s + ((360.0 - s) + e) * t);
        if (d > 180.0) return (float)(s - ((360.0 - e) + s) * t);
        return (float)(s + d * t);
    }

    public static float JoltWave(float amplitude, float t)
    {
        if (t == 0f || t == 1f) return 0f;
        return (float)(amplitude * Math.Pow(2.0, -10.0 * t) * Math.Sin(t * (2.0 * Math.PI) / 0.3));
    }

    public static float ApproachFloat(float current, float target, float speed)
    {
        return current + (target - current) * speed * Time.deltaTime;
    }

    public static Vector2 ApproachVector2(Vector2 current, Vector2 target, float speed)
    {
        return current + (target - current) * (speed * Time.deltaTime);
    }

    public static Vector3 ApproachVector3(Vector3 current, Vector3 target, float speed)
    {
        return current + (target - current) * (speed * Time.deltaTime);
    }

    public static Rect ApproachRect(Rect current, Rect target, float speed)
    {
        return new Rect(ApproachFloat(current.x, target.x, speed), ApproachFloat(current.y, target.y, speed),
            ApproachFloat(current.width, target.width, speed), ApproachFloat(current.height, target.height, speed));
    }
}
