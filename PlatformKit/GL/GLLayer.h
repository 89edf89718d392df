// The drawable layer behind a GL view: its size in points, its pixels per
// point and the drawable properties a context reads when it gives a
// renderbuffer the layer's storage.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"

namespace plat
{
enum class DrawableColorFormat
{
    RGBA8,
    RGB565
};

class GLLayer
{
public:
    Size boundsSize() const { return m_Bounds; }
    void setBoundsSize(Size size) { m_Bounds = size; }
    double contentsScale() const { return m_Scale; }
    void setContentsScale(double scale) { m_Scale = scale > 0 ? scale : 1.0; }

    bool opaque() const { return m_Opaque; }
    void setOpaque(bool on) { m_Opaque = on; }
    bool retainedBacking() const { return m_RetainedBacking; }
    void setRetainedBacking(bool on) { m_RetainedBacking = on; }
    DrawableColorFormat colorFormat() const { return m_ColorFormat; }
    void setColorFormat(DrawableColorFormat format) { m_ColorFormat = format; }

    // Drawable size in pixels: bounds times scale, each rounded, at least 1
    // and at most 16384 so that a bad size never asks GL for absurd storage.
    void drawablePixelSize(int& width, int& height) const;

private:
    Size m_Bounds;
    double m_Scale = 1.0;
    bool m_Opaque = false;
    bool m_RetainedBacking = false;
    DrawableColorFormat m_ColorFormat = DrawableColorFormat::RGBA8;
};
} // namespace plat
