// The view layer's compositor: see Compositor.h.
#include "PlatformKit/Views/Compositor.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Input/TextInput.h"
#include "PlatformKit/Views/AlertView.h"
#include "PlatformKit/Views/ProgressHud.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/TextControls.h"
#include "PlatformKit/Views/ViewController.h"
#include "PlatformKit/Views/Window.h"

#include <GLES3/gl3.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <vector>

namespace plat
{
namespace CompositorDetail
{
// Draws the view windows, a keyboard panel, a progress box and the front alert over the frame the
// game has already rendered, using OpenGL ES. install() registers drawOverFramebuffer as the GL
// context's present overlay; each call saves the GL state, walks the visible windows through
// DrawView and puts the state back. Fills, pictures and text alike end in DrawQuad, which works in
// premultiplied colours. The single State behind S() holds the program, the font and the texture
// caches, whose GL names belong to one context, so a change of context empties them. PNG files
// come in through ReadViewPicture, which checks and premultiplies them.
constexpr size_t kMaxPictureBytes = 4u << 20;
// Checked before the pixel buffer is allocated, so a small file that declares huge dimensions
// cannot ask for much memory: the largest accepted picture takes 2048 * 2048 * 4 bytes, which is
// 16 MiB.
constexpr unsigned kMaxPictureSide = 2048;
// When this many rendered texts are cached, TextTexture deletes the whole set and starts again. A
// screen that shows more distinct texts than this in one frame would render them anew in every
// frame.
constexpr size_t kMaxTextCache = 512;

// Positions arrive in pixels with y going down, and the vertex shader turns them into clip space
// with y going up. With a viewport of 1280 by 720, pixel (0, 0) becomes (-1, 1) and pixel (1280,
// 720) becomes (1, -1). The pixel position is also passed on, because the rounded clip is tested
// in pixels.
const char* kVertexShader = R"(
attribute vec2 a_Position;
attribute vec2 a_UV;
uniform vec2 u_Viewport;
varying vec2 v_UV;
varying vec2 v_Pixel;
void main()
{
    v_UV = a_UV;
    v_Pixel = a_Position;
    gl_Position = vec4(a_Position.x / u_Viewport.x * 2.0 - 1.0, 1.0 - a_Position.y / u_Viewport.y * 2.0, 0.0, 1.0);
}
)";

// The rounded clip moves each pixel to the nearest point of the rectangle shrunk by the radius and
// discards it when that point is farther away than the radius. For a rectangle from 0 to 100 with
// radius 10, pixel (2, 2) is measured from (10, 10), a distance of about 11.3, and is dropped,
// while (50, 0) is exactly 10 from (50, 10) and stays.
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_Texture;
uniform vec4 u_Color;
uniform vec4 u_Round;      // x0, y0, x1, y1 in pixels (top-left origin)
uniform float u_Radius;    // 0: no rounded clip
varying vec2 v_UV;
varying vec2 v_Pixel;
void main()
{
    // Every draw samples: a plain fill samples a white texel, so the colour
    // never hangs on a branch the rasteriser's fast paths may not follow.
    vec4 c = u_Color * texture2D(u_Texture, v_UV);
    if (u_Radius > 0.0)
    {
        vec2 inner = clamp(v_Pixel, u_Round.xy + vec2(u_Radius), u_Round.zw - vec2(u_Radius));
        if (distance(v_Pixel, inner) > u_Radius)
            discard;
    }
    gl_FragColor = c;
}
)";

// A plain handle that does not own its GL texture: copies share the name and nothing is deleted
// when one goes out of scope. The caches in State delete the names, and that needs the owning
// context to be current.
struct Texture
{
    GLuint name = 0;
    int width = 0, height = 0;
};

// A radius of 0 switches the clip off, so a default RoundClip means no rounding.
struct RoundClip
{
    Rect rect; // pixels
    double radius = 0;
};

// Everything that lasts from one frame to the next. The GL names here are valid only in the
// context recorded in the field context; the font members do not depend on GL and survive a change
// of context.
struct State
{
    bool installed = false;
    uint64_t observer = 0;
    GLuint program = 0, buffer = 0;
    GLuint white = 0; // one opaque white texel: what a plain fill samples
    GLint position = -1, uv = -1, viewport = -1, texture = -1, color = -1, round = -1, radius = -1;
    std::map<std::string, Texture> pictures;   // by resource name; name 0: unreadable
    std::map<std::string, Texture> texts;      // by text key
    // Decoded pictures views were given (downloads), while they live.
    std::map<const FrameImage*, std::pair<std::weak_ptr<const FrameImage>, Texture>> decoded;
    std::vector<std::string> textOrder;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Set at the first attempt to open the font, whether it works or not, so a missing font is
    // looked for and logged once and not at every text of every frame.
    bool fontTried = false;
    // The framebuffer size in pixels for the frame being drawn. ApplyScissor needs the height to
    // turn its top-left coordinates into GL's bottom-left ones.
    int width = 0, height = 0;
    double scale = 1; // pixels per point
    double lastSeconds = 0;
    // A copy of what the shader's clip uniforms hold, so that DrawView can remember the current
    // clip and put it back without asking GL. Change it through SetRoundClip only, or the two
    // drift apart.
    RoundClip roundClip;
    const GLContext* context = nullptr; // whose objects the caches hold
};

// The state is a function-local static, so it is built at first use and does not depend on the
// order in which other globals are initialised.
State& S()
{
    static State state;
    return state;
}

// A shader that fails to compile is logged and its name is still returned. The failure then shows
// up at the link step in EnsureProgram, which is where it is handled.
GLuint Compile(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log(LogLevel::Error, "view compositor: shader: %s", log);
    }
    return shader;
}

// Expects tightly packed RGBA rows with premultiplied colour and a current context. The new
// texture stays bound to the active unit, which does no harm because DrawQuad binds its own
// texture before each draw.
Texture Upload(const FrameImage& image)
{
    Texture t;
    t.width = image.width;
    t.height = image.height;
    glGenTextures(1, &t.name);
    glBindTexture(GL_TEXTURE_2D, t.name);
    // GL's default minifying filter needs mipmaps, and none are made here, so without this line
    // the texture would be incomplete and sample as black. Clamping to the edge is also what
    // OpenGL ES 2 requires for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return t;
}

// Builds the program, the vertex buffer and the white texel once per context. A failure leaves
// program at 0, so the caller skips the frame and the next frame tries again. Call it after
// SavedState::save, since Upload changes the texture binding and the unpack alignment.
bool EnsureProgram()
{
    State& s = S();
    if (s.program != 0)
        return true;
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader), fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    s.program = glCreateProgram();
    glAttachShader(s.program, vs);
    glAttachShader(s.program, fs);
    // Attribute locations take effect at link time, so both must be bound before glLinkProgram.
    // SavedState and DrawQuad rely on them being exactly 0 and 1.
    glBindAttribLocation(s.program, 0, "a_Position");
    glBindAttribLocation(s.program, 1, "a_UV");
    glLinkProgram(s.program);
    // An attached shader is only marked for deletion and lives on until the program is deleted, so
    // the names need not be kept.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(s.program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        Log(LogLevel::Error, "view compositor: the program does not link");
        glDeleteProgram(s.program);
        s.program = 0;
        return false;
    }
    s.position = 0;
    s.uv = 1;
    s.viewport = glGetUniformLocation(s.program, "u_Viewport");
    s.texture = glGetUniformLocation(s.program, "u_Texture");
    s.color = glGetUniformLocation(s.program, "u_Color");
    s.round = glGetUniformLocation(s.program, "u_Round");
    s.radius = glGetUniformLocation(s.program, "u_Radius");
    glGenBuffers(1, &s.buffer);
    // One white opaque texel lets a plain fill take the same shader path as a picture: the sampled
    // value is 1 in each channel, which leaves the uniform colour unchanged.
    FrameImage white;
    white.width = white.height = 1;
    white.rgba.assign(4, 255);
    s.white = Upload(white).name;
    return true;
}


// A picture of the main bundle by resource name ("MarluneSDK.bundle/x.png").
const Texture* Picture(const std::string& name)
{
    if (name.empty())
        return nullptr;
    State& s = S();
    auto it = s.pictures.find(name);
    if (it == s.pictures.end())
    {
        FrameImage image;
        // A name that starts with a slash is taken as a full path, any other is looked up under
        // the main bundle's directory.
        const std::string path = name[0] == '/' ? name : Bundle::mainBundle().bundlePath() + "/" + name;
        Texture t;
        if (ReadViewPicture(path, image))
            t = Upload(image);
        // A failed read is stored too, with texture name 0. Without that entry a missing picture
        // would be opened and logged again at each frame; with it the name stays unreadable until
        // the cache is emptied.
        it = s.pictures.emplace(name, t).first;
    }
    return it->second.name != 0 ? &it->second : nullptr;
}

// The texture of a decoded picture, made on first use; those of pictures
// that are gone are deleted.
const Texture* Decoded(const Image& image)
{
    // Upload hands the pixel pointer to GL, which reads width * height * 4 bytes whatever the
    // vector holds, so a picture whose buffer does not match its size must be turned away here.
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() != static_cast<size_t>(image->width) * image->height * 4)
        return nullptr;
    State& s = S();
    // Dead entries go before the lookup because the key is a bare address: a new picture may be
    // allocated where a deleted one was, and would otherwise be shown with the old texture. The
    // weak pointer tells the two apart without keeping the picture alive.
    for (auto it = s.decoded.begin(); it != s.decoded.end();)
        if (it->second.first.expired())
        {
            glDeleteTextures(1, &it->second.second.name);
            it = s.decoded.erase(it);
        }
        else
            ++it;
    auto it = s.decoded.find(image.get());
    if (it == s.decoded.end())
        it = s.decoded.emplace(image.get(), std::make_pair(std::weak_ptr<const FrameImage>(image), Upload(*image))).first;
    return &it->second.second;
}

// The scale a picture was made for: 2 for an "@2x" file.
double PictureScale(const std::string& name) { return name.find("@2x") != std::string::npos ? 2.0 : 1.0; }

// ---- drawing primitives, in pixels with a top-left origin ----

struct Quad
{
    Point p[4];    // top-left, top-right, bottom-left, bottom-right
    Point uv[4];
};

// Draws one quad through the program that drawOverFramebuffer has made current. A null texture
// means a plain fill. The colour comes in with straight alpha and is premultiplied here, so
// callers must not do it themselves.
void DrawQuad(const Quad& q, const Texture* texture, Color color)
{
    State& s = S();
    // Four floats per corner, position then texture coordinate. That gives the stride of 16 bytes
    // and the offset of 8 used for the second attribute below.
    const float data[] = {
        float(q.p[0].x), float(q.p[0].y), float(q.uv[0].x), float(q.uv[0].y),
        float(q.p[1].x), float(q.p[1].y), float(q.uv[1].x), float(q.uv[1].y),
        float(q.p[2].x), float(q.p[2].y), float(q.uv[2].x), float(q.uv[2].y),
        float(q.p[3].x), float(q.p[3].y), float(q.uv[3].x), float(q.uv[3].y),
    };
    glBindBuffer(GL_ARRAY_BUFFER, s.buffer);
    // The buffer gets new storage on each call, so quads that were issued earlier and not yet
    // drawn by the GPU keep their own data.
    glBufferData(GL_ARRAY_BUFFER, sizeof data, data, GL_STREAM_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(8));
    // Texels are premultiplied as well, so a tint must scale colour and alpha together. White at
    // alpha 0.5 is sent as (0.5, 0.5, 0.5, 0.5), which fades a picture evenly under the GL_ONE,
    // GL_ONE_MINUS_SRC_ALPHA blending.
    glUniform4f(s.color, float(color.r * color.a), float(color.g * color.a), float(color.b * color.a), float(color.a));
    glBindTexture(GL_TEXTURE_2D, texture ? texture->name : s.white);
    // The strip takes the corners as top-left, top-right, bottom-left, bottom-right, which makes
    // two triangles that share a diagonal. Another order would fold the quad over itself.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// The mapping from a view's bounds to window pixels.
struct Mapping
{
    AffineTransform m; // bounds point -> pixel
    Point apply(Point p) const { return m.apply(p); }
};

// A rectangle of the view's bounds, drawn through the mapping.
void DrawRect(const Mapping& map, Rect r, const Texture* texture, Color color, Rect uv = Rect(0, 0, 1, 1))
{
    // Empty rectangles and clear colours are dropped here, so callers such as DrawStretched can
    // pass cells of zero width or height without a test of their own.
    if (r.size.width <= 0 || r.size.height <= 0 || color.a <= 0)
        return;
    Quad q;
    // All four corners are mapped one by one, not just two of them, so a rotated or skewed view is
    // drawn at its true angle.
    q.p[0] = map.apply({r.minX(), r.minY()});
    q.p[1] = map.apply({r.maxX(), r.minY()});
    q.p[2] = map.apply({r.minX(), r.maxY()});
    q.p[3] = map.apply({r.maxX(), r.maxY()});
    q.uv[0] = {uv.minX(), uv.minY()};
    q.uv[1] = {uv.maxX(), uv.minY()};
    q.uv[2] = {uv.minX(), uv.maxY()};
    q.uv[3] = {uv.maxX(), uv.maxY()};
    DrawQuad(q, texture, color);
}

// A picture stretched over the rectangle: the left and top caps (in the
// picture's points) and the same on the far sides stay unscaled, the one
// column and row after the caps stretch. Caps of 0 scale the whole picture.
void DrawStretched(const Mapping& map, Rect r, const Texture& t, double pictureScale, int leftCap, int topCap, double alpha)
{
    const Color tint{1, 1, 1, alpha};
    if (leftCap <= 0 && topCap <= 0)
        return DrawRect(map, r, &t, tint);
    // Caps are counted in points, so the texture size is brought to points first. A 40 pixel wide
    // "@2x" picture is 20 points wide; with a left cap of 9 the stretched column runs from 9 to 10
    // and the right cap is 20 - 9 - 1 = 10.
    const double w = t.width / pictureScale, h = t.height / pictureScale;
    const double l = std::min<double>(leftCap, w), tp = std::min<double>(topCap, h);
    const double rcap = std::max(0.0, w - l - 1), bcap = std::max(0.0, h - tp - 1);
    // In that example a rectangle 100 wide from 0 is cut at 0, 9, 90 and 100. Each cap is held to
    // half the rectangle's size, so that in a narrow rectangle the two sides meet in the middle
    // and do not cross.
    const double xs[4] = {r.minX(), r.minX() + std::min(l, r.size.width / 2), r.maxX() - std::min(rcap, r.size.width / 2), r.maxX()};
    const double ys[4] = {r.minY(), r.minY() + std::min(tp, r.size.height / 2), r.maxY() - std::min(bcap, r.size.height / 2), r.maxY()};
    // The matching cuts in the texture, here 0, 0.45, 0.5 and 1. If only one of the two caps is 0,
    // its first column or row is empty and the one after it, the picture's first point, is what
    // stretches.
    const double us[4] = {0, l / w, (l + 1) / w, 1};
    const double vs[4] = {0, tp / h, (tp + 1) / h, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            DrawRect(map, Rect(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]), &t, tint,
                     Rect(us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]));
}

// A picture tiled from the rectangle's origin at its own size.
void DrawTiled(const Mapping& map, Rect r, const Texture& t, double pictureScale, double alpha)
{
    const double w = t.width / pictureScale, h = t.height / pictureScale;
    // The loops below step by w and h, so a size near zero would make them run for a very long
    // time.
    if (w < 1 || h < 1)
        return;
    for (double y = r.minY(); y < r.maxY(); y += h)
        for (double x = r.minX(); x < r.maxX(); x += w)
        {
            // The last tile of a row or column is cut, not squeezed: the texture range shrinks by
            // the same share. Tiles 32 wide over a width of 100 give 32, 32, 32 and 4, and the
            // last one shows the texture up to 4 / 32 = 0.125.
            const double cw = std::min(w, r.maxX() - x), ch = std::min(h, r.maxY() - y);
            DrawRect(map, Rect(x, y, cw, ch), &t, Color{1, 1, 1, alpha}, Rect(0, 0, cw / w, ch / h));
        }
}

// ---- text ----

bool EnsureFont()
{
    State& s = S();
    if (s.face != nullptr)
        return true;
    if (s.fontTried)
        return false;
    s.fontTried = true;
    const std::string& path = SystemFontPath();
    // The three steps run in order and stop at the first that fails: a path, then the library,
    // then face 0 of the font file. A true result means that s.face can be used, which Advance,
    // TextWidth and TextTexture assume without checking.
    if (path.empty() || FT_Init_FreeType(&s.library) != 0 || FT_New_Face(s.library, path.c_str(), 0, &s.face) != 0)
    {
        Log(LogLevel::Error, "view compositor: the system font is not installed (fonts-wqy-microhei)");
        s.face = nullptr;
        return false;
    }
    return true;
}

// Turns UTF-8 into code points. A byte that cannot start a character, or a sequence cut off by the
// end of the text, yields U+FFFD and moves on by one byte, so the loop always advances.
std::vector<uint32_t> Decode(const std::string& text)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The leading bits give the number of bytes that follow: 110 means one, 1110 two, 11110
        // three. A stray continuation byte fits none of these and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0))
        {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for one, two or
        // three further bytes. For E2 80 A2 it leaves 2, then 2 << 6 | 0 is 0x80, and 0x80 << 6 |
        // 0x22 is 0x2022, the bullet.
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The reverse of Decode, needed because texts are cut and wrapped as code points but passed on and
// cached as UTF-8. Cutting between code points means that a line never ends inside a character.
std::string Encode(const std::vector<uint32_t>& cps)
{
    std::string out;
    for (uint32_t cp : cps)
    {
        if (cp < 0x80)
            out += char(cp);
        else if (cp < 0x800)
        {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        }
        else if (cp < 0x10000)
        {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
        else
        {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Advance of each character in pixels at a pixel size.
double Advance(uint32_t cp, int pixels, bool bold)
{
    State& s = S();
    // The face is shared and remembers the last size set on it, so the size is set before each
    // measurement and not assumed from an earlier call.
    FT_Set_Pixel_Sizes(s.face, 0, static_cast<FT_UInt>(pixels));
    if (FT_Load_Char(s.face, cp, FT_LOAD_NO_BITMAP) != 0)
        return 0;
    // Emboldening widens the advance as well as the outline, so bold text must be measured with it
    // or the texture would come out too narrow.
    if (bold)
        FT_GlyphSlot_Embolden(s.face->glyph);
    // FreeType gives the advance in 64ths of a pixel, so 640 stands for 10 pixels.
    return s.face->glyph->advance.x / 64.0;
}

double TextWidth(const std::vector<uint32_t>& cps, int pixels, bool bold)
{
    double w = 0;
    for (uint32_t cp : cps)
        w += Advance(cp, pixels, bold);
    return w;
}

// The text rendered white on clear, with its ascent; cached.
const Texture* TextTexture(const std::string& text, int pixels, bool bold, int& ascent)
{
    State& s = S();
    // The key holds all that changes the pixels: size, weight and text, as in "28b:OK" for bold at
    // 28 pixels. Colour is left out because the texture is white and tinted when drawn, so one
    // entry serves every colour.
    const std::string key = std::to_string(pixels) + (bold ? "b:" : ":") + text;
    FT_Set_Pixel_Sizes(s.face, 0, static_cast<FT_UInt>(pixels));
    // Set before the cache lookup so that the caller gets the ascent on a hit as well.
    ascent = static_cast<int>(s.face->size->metrics.ascender / 64);
    auto it = s.texts.find(key);
    if (it != s.texts.end())
        return &it->second;
    const int descent = static_cast<int>(-s.face->size->metrics.descender / 64);
    const std::vector<uint32_t> cps = Decode(text);
    // The width comes from the same advances the pen uses below, rounded up with two pixels to
    // spare for outlines that reach past their advance. The minimum of 1 keeps the texture from
    // having no size.
    const int width = std::max(1, static_cast<int>(std::ceil(TextWidth(cps, pixels, bold))) + 2);
    const int height = std::max(1, ascent + descent);
    FrameImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    double pen = 0;
    FT_Set_Pixel_Sizes(s.face, 0, static_cast<FT_UInt>(pixels));
    for (uint32_t cp : cps)
    {
        if (FT_Load_Char(s.face, cp, FT_LOAD_NO_BITMAP) != 0)
            continue;
        if (bold)
            FT_GlyphSlot_Embolden(s.face->glyph);
        if (FT_Render_Glyph(s.face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            continue;
        const FT_Bitmap& bm = s.face->glyph->bitmap;
        // Outlines render to one byte of coverage per pixel; anything else
        // (a face with only packed bitmaps) is not read as coverage.
        if (bm.pixel_mode != FT_PIXEL_MODE_GRAY)
        {
            pen += s.face->glyph->advance.x / 64.0;
            continue;
        }
        const int x0 = static_cast<int>(pen) + s.face->glyph->bitmap_left;
        // bitmap_top is the distance from the baseline up to the glyph's first row, and the
        // baseline lies ascent rows below the top of the image, so the difference is the row to
        // start at.
        const int y0 = ascent - s.face->glyph->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned col = 0; col < bm.width; ++col)
            {
                const int x = x0 + static_cast<int>(col), y = y0 + static_cast<int>(row);
                // A glyph may reach left of the pen or beyond the line's height, so pixels outside
                // the image are dropped before the write below.
                if (x < 0 || y < 0 || x >= width || y >= height)
                    continue;
                // Rows are pitch bytes apart, which can be more than the glyph's width, so the row
                // offset must not be worked out from the width.
                const unsigned char a = bm.buffer[row * static_cast<unsigned>(std::abs(bm.pitch)) + col];
                uint8_t* px = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
                // White premultiplied by its coverage, as the blending
                // expects.
                const uint8_t c = std::max(px[3], a);
                px[0] = px[1] = px[2] = px[3] = c;
            }
        pen += s.face->glyph->advance.x / 64.0;
    }
    // The cache is emptied before the new text is added, so the returned pointer is good. Pointers
    // from earlier calls may die here, which is why a caller should draw its texture before asking
    // for the next one.
    if (s.texts.size() >= kMaxTextCache)
    {
        for (auto& [k, t] : s.texts)
            glDeleteTextures(1, &t.name);
        s.texts.clear();
    }
    return &s.texts.emplace(key, Upload(image)).first->second;
}

// One line of text in the rectangle (points), vertically centred, aligned,
// cut at the tail with an ellipsis when it does not fit.
void DrawText(const Mapping& map, const std::string& text, Rect r, double fontSize, bool bold, Color color,
              TextAlignment alignment, double alpha)
{
    if (text.empty() || r.size.width <= 0 || !EnsureFont())
        return;
    const State& s = S();
    // Glyphs are rendered at framebuffer pixels and the size is divided by the scale again below,
    // so under an unscaled view a texel falls on about one pixel. A size of 14 at scale 2.5 is
    // rendered at 35 pixels.
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize * s.scale)));
    std::vector<uint32_t> cps = Decode(text);
    const double limit = r.size.width * s.scale;
    if (TextWidth(cps, pixels, bold) > limit)
    {
        const double ellipsis = Advance(0x2026, pixels, bold);
        // Characters are taken off the end until the rest and the ellipsis fit together. If not
        // even the ellipsis fits, the loop ends with nothing left and the ellipsis is drawn alone.
        while (!cps.empty() && TextWidth(cps, pixels, bold) + ellipsis > limit)
            cps.pop_back();
        cps.push_back(0x2026);
    }
    int ascent = 0;
    const Texture* t = TextTexture(Encode(cps), pixels, bold, ascent);
    if (!t)
        return;
    // Back from pixels to points, since the mapping applies the scale itself.
    const double w = t->width / s.scale, h = t->height / s.scale;
    double x = r.minX();
    if (alignment == TextAlignment::Center)
        x = r.minX() + (r.size.width - w) / 2;
    else if (alignment == TextAlignment::Right)
        x = r.maxX() - w;
    const double y = r.minY() + (r.size.height - h) / 2;
    DrawRect(map, Rect(x, y, w, h), t, Color{color.r, color.g, color.b, color.a * alpha});
}

// The lines a text wraps to by characters at the width (points).
std::vector<std::string> WrapLines(const std::string& text, double width, double fontSize)
{
    std::vector<std::string> lines;
    if (text.empty() || !EnsureFont())
        return lines;
    const State& s = S();
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize * s.scale)));
    std::vector<uint32_t> line;
    for (uint32_t cp : Decode(text))
    {
        if (cp == '\n')
        {
            lines.push_back(Encode(line));
            line.clear();
            continue;
        }
        line.push_back(cp);
        // The character that overflows starts the next line. A line of one character is kept even
        // if it is too wide; without that test a very narrow width would push out empty lines
        // before each character.
        if (TextWidth(line, pixels, false) > width * s.scale && line.size() > 1)
        {
            line.pop_back();
            lines.push_back(Encode(line));
            line.assign(1, cp);
        }
    }
    if (!line.empty())
        lines.push_back(Encode(line));
    return lines;
}

// Lines of text wrapped by characters to the width, from the top, as many
// as the rectangle holds.
void DrawWrapped(const Mapping& map, const std::string& text, Rect r, double fontSize, Color color, TextAlignment alignment,
                 double alpha)
{
    const double lineHeight = fontSize * 1.2;
    double y = r.minY();
    for (const std::string& line : WrapLines(text, r.size.width, fontSize))
    {
        // The test looks at a line's top, so a line that starts inside the rectangle is drawn in
        // full. With a height of 50 and a font size of 13 the lines start at 0, 15.6, 31.2 and
        // 46.8, so four are drawn.
        if (y > r.maxY())
            return;
        DrawText(map, line, Rect(r.minX(), y, r.size.width, lineHeight), fontSize, false, color, alignment, alpha);
        y += lineHeight;
    }
}

// ---- views ----

bool IntersectScissor(const Rect& pixels, Rect& scissor)
{
    const double x0 = std::max(pixels.minX(), scissor.minX()), y0 = std::max(pixels.minY(), scissor.minY());
    const double x1 = std::min(pixels.maxX(), scissor.maxX()), y1 = std::min(pixels.maxY(), scissor.maxY());
    if (x1 <= x0 || y1 <= y0)
        return false;
    scissor = Rect(x0, y0, x1 - x0, y1 - y0);
    return true;
}

// The smallest upright pixel rectangle around a mapped rectangle. All four corners are needed,
// because after a rotation any of them can be the outermost. GL scissors and the rounded clip are
// upright, so a rotated view is clipped to this box and not to its slanted edges.
Rect PixelBox(const Mapping& map, Rect r)
{
    const Point a = map.apply({r.minX(), r.minY()}), b = map.apply({r.maxX(), r.maxY()});
    const Point c = map.apply({r.maxX(), r.minY()}), d = map.apply({r.minX(), r.maxY()});
    const double x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    const double y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void ApplyScissor(const Rect& scissor)
{
    const State& s = S();
    // Rounded outwards, so that a pixel only partly covered by the clip is still drawn.
    const int x = static_cast<int>(std::floor(scissor.minX())), y = static_cast<int>(std::floor(scissor.minY()));
    const int w = static_cast<int>(std::ceil(scissor.maxX())) - x, h = static_cast<int>(std::ceil(scissor.maxY())) - y;
    // GL counts scissor rows from the bottom. In a framebuffer 720 high, a clip from y 100 to 300
    // starts at 720 - 300 = 420. A negative size would be a GL error and leave the previous
    // scissor in force, hence the lower bound of 0.
    glScissor(x, s.height - (y + h), std::max(0, w), std::max(0, h));
}

// Replaces the clip in the shader and in State together. The program must be current, since
// glUniform acts on whichever program is in use.
void SetRoundClip(const RoundClip& clip)
{
    State& s = S();
    s.roundClip = clip;
    glUniform4f(s.round, float(clip.rect.minX()), float(clip.rect.minY()), float(clip.rect.maxX()), float(clip.rect.maxY()));
    glUniform1f(s.radius, float(clip.radius));
}

// One bullet for each character, not for each byte, so a letter that takes two bytes in UTF-8
// still shows as a single bullet.
std::string Bullets(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < Decode(text).size(); ++i)
        out += "\xE2\x80\xA2";
    return out;
}

// Several flags can be set at once and the first match wins: a disabled button looks disabled even
// while highlighted or selected.
ControlState ButtonState(const Button& b)
{
    if (!b.enabled())
        return ControlState::Disabled;
    if (b.highlighted())
        return ControlState::Highlighted;
    if (b.selected())
        return ControlState::Selected;
    return ControlState::Normal;
}

// What a button shows for a state: the state's own value, else the normal.
const std::string& Pick(const std::string& own, const std::string& normal) { return own.empty() ? normal : own; }

// Keeps the picture's own size in points and does not shrink it to the area, so a large picture
// sticks out evenly on both sides.
void DrawPictureCentred(const Mapping& map, const std::string& name, Rect area, double alpha, Rect* drawn = nullptr)
{
    const Texture* t = Picture(name);
    if (!t)
        return;
    const double scale = PictureScale(name);
    const double w = t->width / scale, h = t->height / scale;
    const Rect r(area.minX() + (area.size.width - w) / 2, area.minY() + (area.size.height - h) / 2, w, h);
    DrawRect(map, r, t, Color{1, 1, 1, alpha});
    if (drawn)
        *drawn = r;
}

void DrawButton(const Mapping& map, Button& b, Rect bounds, double alpha)
{
    const ControlState state = ButtonState(b);
    const std::string& background = Pick(b.backgroundImageName(state), b.backgroundImageName());
    if (const Texture* t = Picture(background))
    {
        // Caps belong to one particular picture, so they are read from the state whose background
        // was really used: the normal one when the current state has none of its own.
        const ControlState capsFrom = b.backgroundImageName(state).empty() ? ControlState::Normal : state;
        DrawStretched(map, bounds, *t, PictureScale(background), b.backgroundLeftCap(capsFrom), b.backgroundTopCap(capsFrom), alpha);
    }
    const std::string& image = Pick(b.imageName(state), b.imageName());
    const std::string& title = b.title(state);
    const EdgeInsets in = b.imageEdgeInsets();
    const Texture* picture = Picture(image);
    // Without a title the picture is centred in what the image insets leave of the bounds. With a
    // title there are two layouts: a centred group if title insets are set, otherwise picture left
    // and title beside it.
    if (picture && title.empty())
    {
        const Rect area(bounds.minX() + in.left, bounds.minY() + in.top, bounds.size.width - in.left - in.right,
                        bounds.size.height - in.top - in.bottom);
        DrawPictureCentred(map, image, area, alpha);
        return;
    }
    double titleX = bounds.minX();
    const EdgeInsets titleIn = b.titleEdgeInsets();
    if (picture && titleIn != EdgeInsets{})
    {
        // Picture and title as one centred group, each moved by its insets.
        const double scale = PictureScale(image);
        const double iw = picture->width / scale, ih = picture->height / scale;
        const double tw = MeasureTextWidth(title, b.titleFontSize()), th = b.titleFontSize() * 1.2;
        const double groupX = bounds.minX() + (bounds.size.width - iw - tw) / 2;
        // The insets shift the picture by half their difference, as centring in an inset area
        // would: a left inset of 10 and a right one of 0 move it 5 to the right.
        const Rect r(groupX + (in.left - in.right) / 2, bounds.minY() + (bounds.size.height - ih) / 2 + (in.top - in.bottom) / 2,
                     iw, ih);
        DrawRect(map, r, picture, Color{1, 1, 1, alpha});
        const Rect t(groupX + iw + (titleIn.left - titleIn.right) / 2,
                     bounds.minY() + (bounds.size.height - th) / 2 + (titleIn.top - titleIn.bottom) / 2, tw, th);
        DrawText(map, title, t, b.titleFontSize(), b.titleBold(), b.titleColor(state), TextAlignment::Center, alpha);
        return;
    }
    if (picture)
    {
        // Picture at the left (after its inset), the title beside it.
        const double scale = PictureScale(image);
        const double w = picture->width / scale, h = picture->height / scale;
        const Rect r(bounds.minX() + in.left, bounds.minY() + (bounds.size.height - h) / 2, w, h);
        DrawRect(map, r, picture, Color{1, 1, 1, alpha});
        titleX = r.maxX() + 4;
        DrawText(map, title, Rect(titleX, bounds.minY(), bounds.maxX() - titleX, bounds.size.height), b.titleFontSize(),
                 b.titleBold(), b.titleColor(state), TextAlignment::Left, alpha);
        return;
    }
    DrawText(map, title, bounds, b.titleFontSize(), b.titleBold(), b.titleColor(state), TextAlignment::Center, alpha);
}

void DrawTextField(const Mapping& map, TextField& f, Rect bounds, double alpha)
{
    const std::string& background = f.backgroundImageName();
    if (const Texture* t = Picture(background))
        DrawStretched(map, bounds, *t, PictureScale(background), f.backgroundLeftCap(), f.backgroundTopCap(), alpha);
    // The text rectangle is relative to the field, so the origin of the bounds is added before it
    // goes through the mapping.
    Rect r = f.textRect();
    r.origin.x += bounds.minX();
    r.origin.y += bounds.minY();
    const bool editing = f.isFirstResponder();
    // What is shown also places the caret below, so in a secure field the caret is measured
    // against the bullets and not against the hidden text.
    const std::string shown = f.secureTextEntry() ? Bullets(f.text()) : f.text();
    if (shown.empty() && !f.placeholder().empty())
        DrawText(map, f.placeholder(), r, f.fontSize(), false, Color{0.7, 0.7, 0.7, 1}, TextAlignment::Left, alpha);
    else
        DrawText(map, shown, r, f.fontSize(), false, f.textColor(), TextAlignment::Left, alpha);
    if (editing && EnsureFont())
    {
        // The caret after the text, as high as the font.
        const State& s = S();
        const int pixels = std::max(1, static_cast<int>(std::lround(f.fontSize() * s.scale)));
        // Capped at the width of the text rectangle, so that the caret stays at its right end when
        // the text is too long and is cut with an ellipsis. For empty text the width is 0 and the
        // caret stands at the left.
        const double w = std::min(r.size.width, TextWidth(Decode(shown), pixels, false) / s.scale);
        const double h = f.fontSize() * 1.2;
        DrawRect(map, Rect(r.minX() + w + 1, r.minY() + (r.size.height - h) / 2, 2, h), nullptr,
                 Color{0.26, 0.47, 0.96, alpha});
    }
}

void DrawView(View& view, const Mapping& parent, Rect scissor, double parentAlpha);

void DrawChildren(View& view, const Mapping& map, Rect scissor, double alpha)
{
    // Works on a copy of the list, so a change to the subviews while they are drawn cannot upset
    // the loop, and the shared pointers keep each one alive until its turn. Earlier subviews are
    // drawn first and lie below later ones.
    for (const std::shared_ptr<View>& sub : std::vector<std::shared_ptr<View>>(view.subviews()))
        DrawView(*sub, map, scissor, alpha);
}

void DrawView(View& view, const Mapping& parent, Rect scissor, double parentAlpha)
{
    // Opacity multiplies down the tree, so two nested views at 0.5 draw at 0.25. A hidden or
    // nearly clear view ends the walk here and takes its whole subtree with it.
    const double alpha = parentAlpha * view.presentationAlpha();
    if (view.hidden() || alpha < 0.01)
        return;
    // The view's bounds to its superview's, then to pixels.
    const Rect bounds = view.presentationBounds();
    const Point centre = view.presentationCenter();
    Mapping map;
    // Read from left to right: the centre of the bounds moves to the origin so that the view's
    // transform turns about it, then to its place in the superview, then on to pixels. A 100 by 40
    // view centred at (160, 100) sends its corner (0, 0) to (-50, -20) and then (110, 80), which
    // is pixel (220, 160) at scale 2.
    map.m = AffineTransform::translation(-bounds.center().x, -bounds.center().y)
                .concat(view.presentationTransform())
                .concat(AffineTransform::translation(centre.x, centre.y))
                .concat(parent.m);
    // Scroll views show their content from the offset.
    if (auto* scroll = dynamic_cast<ScrollView*>(&view))
    {
        const Point offset = scroll->contentOffset();
        if (offset.x != 0 || offset.y != 0)
            map.m = AffineTransform::translation(-offset.x, -offset.y).concat(map.m);
    }
    const Rect local(bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height);
    const Rect box = PixelBox(map, local);
    auto* colored = dynamic_cast<ColoredView*>(&view);
    // The shader measures the clip in pixels, so the radius is converted from points.
    const double radius = colored ? colored->cornerRadius() * S().scale : 0;
    // Remembered because a view's rounded clip takes the place of the enclosing one, with no
    // intersection of the two. Each way out of this function after this point must put it back, or
    // the following siblings would be clipped to this view's corners.
    RoundClip previousRound = S().roundClip;
    if (radius > 0)
        SetRoundClip(RoundClip{box, radius});

    // For a view that draws its own content the fill, the table background, pictures and text are
    // skipped, but the cell's mark and the subviews are still drawn.
    const bool own = !view.drawsOwnContent();
    if (colored && own)
    {
        const Color bg = colored->backgroundColor();
        DrawRect(map, local, nullptr, Color{bg.r, bg.g, bg.b, bg.a * alpha});
        if (const Texture* t = Picture(colored->backgroundPatternImage()))
            DrawTiled(map, local, *t, PictureScale(colored->backgroundPatternImage()), alpha);
    }
    if (!own)
        ;
    else if (auto* table = dynamic_cast<TableView*>(&view))
        if (const std::shared_ptr<View>& background = table->backgroundView())
        {
            // The background is sized to the table at each draw, so it follows a resize without
            // extra bookkeeping.
            background->setFrame(Rect(0, 0, bounds.size.width, bounds.size.height));
            // The map already carries the scroll offset. Adding the offset back cancels it, so the
            // background stands still while the rows move over it.
            Mapping fixed = map;
            if (auto* scroll = dynamic_cast<ScrollView*>(&view))
                fixed.m = AffineTransform::translation(scroll->contentOffset().x, scroll->contentOffset().y).concat(map.m);
            DrawView(*background, fixed, scissor, alpha);
        }
    if (!own)
        ;
    else if (auto* image = dynamic_cast<ImageView*>(&view))
    {
        // A named picture comes first; the decoded one is used only if there is no name or the
        // named file cannot be read. Decoded pictures carry no "@2x" mark and count as one pixel
        // per point.
        const std::string& name = image->imageName();
        if (const Texture* t = Picture(name))
        {
            if (image->centersImage())
                DrawPictureCentred(map, name, local, alpha);
            else
                DrawStretched(map, local, *t, PictureScale(name), image->leftCap(), image->topCap(), alpha);
        }
        else if (const Texture* d = Decoded(image->image()))
            DrawStretched(map, local, *d, 1.0, 0, 0, alpha);
    }
    else if (auto* label = dynamic_cast<Label*>(&view))
    {
        // A single line is cut with an ellipsis by DrawText; any other count wraps to the width
        // and is ended by the height of the label.
        if (label->numberOfLines() == 1)
            DrawText(map, label->text(), local, label->fontSize(), false, label->textColor(), label->alignment(), alpha);
        else
            DrawWrapped(map, label->text(), local, label->fontSize(), label->textColor(), label->alignment(), alpha);
    }
    else if (auto* button = dynamic_cast<Button*>(&view))
        DrawButton(map, *button, local, alpha);
    else if (auto* field = dynamic_cast<TextField*>(&view))
        DrawTextField(map, *field, local, alpha);
    else if (auto* bar = dynamic_cast<NavigationBarView*>(&view))
    {
        DrawRect(map, Rect(local.minX(), local.maxY() - 1, local.size.width, 1), nullptr, Color{0.7, 0.7, 0.7, alpha});
        // Leaves 70 points free at each end, so in a bar 320 wide the title is centred in the 180
        // points between them and cut if longer.
        DrawText(map, bar->title(), Rect(local.minX() + 70, local.minY(), local.size.width - 140, local.size.height),
                 bar->titleFontSize(), true, bar->titleColor(), TextAlignment::Center, alpha);
    }
    if (auto* cell = dynamic_cast<TableViewCell*>(&view))
        if (cell->accessory() == CellAccessory::DisclosureIndicator)
        {
            // The disclosure mark: a chevron at the right end.
            const double cx = local.maxX() - 18, cy = local.center().y;
            const Color grey{0.6, 0.6, 0.6, alpha};
            // Six small steps per stroke: the upper one runs down to the right from y -6 to -1 and
            // the lower one up to the right from +5 to 0, so they meet at the right in a ">"
            // shape.
            for (int k = 0; k < 6; ++k)
            {
                DrawRect(map, Rect(cx - 6 + k, cy - 6 + k, 2, 1.5), nullptr, grey);
                DrawRect(map, Rect(cx - 6 + k, cy + 5 - k, 2, 1.5), nullptr, grey);
            }
        }

    // Subviews are clipped to the bounds when the view asks for it, and
    // always inside fields, tables and scroll views.
    Rect childScissor = scissor;
    const bool clips = (colored && colored->clipsToBounds()) || dynamic_cast<ScrollView*>(&view) != nullptr;
    if (clips)
    {
        // A copy is narrowed, not the scissor itself, because the original is needed to restore GL
        // after the children.
        Rect clipped = childScissor;
        // The map of a scroll view is shifted by minus the offset, so the offset is added to the
        // rectangle to find the visible part. With an offset of 100 and a height of 200, content
        // from 100 to 300 lands at 0 to 200, where the view stands.
        if (!IntersectScissor(PixelBox(map, Rect(bounds.origin.x + (dynamic_cast<ScrollView*>(&view) ? dynamic_cast<ScrollView*>(&view)->contentOffset().x : 0),
                                                 bounds.origin.y + (dynamic_cast<ScrollView*>(&view) ? dynamic_cast<ScrollView*>(&view)->contentOffset().y : 0),
                                                 bounds.size.width, bounds.size.height)),
                               clipped))
        {
            // Nothing of the children could show, so they are skipped. GL's scissor has not been
            // changed at this point; only the rounded clip has to go back.
            SetRoundClip(previousRound);
            return;
        }
        childScissor = clipped;
        ApplyScissor(childScissor);
    }
    // Children keep the rounded clip in force when this view clips them or has no rounding itself.
    // A rounded view that does not clip falls to the other branch, which brings back the enclosing
    // clip first so that its children may reach past its corners.
    if (radius <= 0 || (colored && colored->clipsToBounds()))
        DrawChildren(view, map, childScissor, alpha);
    else
    {
        SetRoundClip(previousRound);
        DrawChildren(view, map, childScissor, alpha);
    }
    // The scissor is global GL state, so the siblings drawn next would stay confined to this view
    // without this step.
    if (clips)
        ApplyScissor(scissor);
    SetRoundClip(previousRound);
}

// The keyboard panel at the keyboard's frame: a grey plate with rows of
// keys, each with its letter or its name.
void DrawKeyboard(const Mapping& map)
{
    SystemKeyboard& keyboard = SystemKeyboard::shared();
    if (!keyboard.visible())
        return;
    const Rect f = keyboard.frame();
    DrawRect(map, f, nullptr, Color{0.82, 0.84, 0.86, 1});
    // Key captions row by row; a wide key spans as many key widths as its
    // weight.
    struct Key
    {
        const char* caption;
        int weight;
    };
    static const std::vector<std::vector<Key>> kRows = {
        {{"Q", 1}, {"W", 1}, {"E", 1}, {"R", 1}, {"T", 1}, {"Y", 1}, {"U", 1}, {"I", 1}, {"O", 1}, {"P", 1}},
        {{"A", 1}, {"S", 1}, {"D", 1}, {"F", 1}, {"G", 1}, {"H", 1}, {"J", 1}, {"K", 1}, {"L", 1}},
        {{"\u21E7", 1}, {"Z", 1}, {"X", 1}, {"C", 1}, {"V", 1}, {"B", 1}, {"N", 1}, {"M", 1}, {"del", 1}},
        {{"123", 2}, {"space", 5}, {"return", 3}},
    };
    const int rows = static_cast<int>(kRows.size());
    // The frame keeps 5 points above and below the rows and 3 at each side. A frame of 320 by 216
    // gives rows of 51.5 and keys of 31.4.
    const double rowHeight = (f.size.height - 10) / rows;
    const double keyWidth = (f.size.width - 6) / 10;
    // Bound by the row height and by the key width, whichever is tighter, and never below 8. With
    // the sizes above that is the smaller of about 23.2 and 18.8.
    const double fontSize = std::max(8.0, std::min(rowHeight * 0.45, keyWidth * 0.6));
    for (int row = 0; row < rows; ++row)
    {
        int weights = 0;
        for (const Key& key : kRows[size_t(row)])
            weights += key.weight;
        // Centres a row that does not fill all ten key widths: the second row has nine keys and so
        // starts half a key further in. The weights of a row must not add up to more than 10, or
        // it would start left of the panel.
        double x = f.minX() + 3 + (10 - weights) * keyWidth / 2;
        for (const Key& key : kRows[size_t(row)])
        {
            const Rect plate(x + 3, f.minY() + 5 + row * rowHeight + 4, key.weight * keyWidth - 6, rowHeight - 8);
            DrawRect(map, plate, nullptr, Color{1, 1, 1, 1});
            // A word is set smaller than a letter, so that it fits its key.
            const bool word = key.caption[0] != '\0' && key.caption[1] != '\0' && (key.caption[0] & 0x80) == 0;
            // The shift arrow takes several bytes in UTF-8, but its first byte has the high bit
            // set, so it counts as a letter and keeps the full size; "del" and "space" count as
            // words.
            DrawText(map, key.caption, plate, word ? fontSize * 0.6 : fontSize, false, Color{0.1, 0.1, 0.12, 1},
                     TextAlignment::Center, 1.0);
            x += key.weight * keyWidth;
        }
    }
}

// The HUD box with its status text, in the middle of the screen or over the
// view it was shown on while that view is in a visible window.
void DrawHud(const Mapping& map, Rect screen)
{
    if (!ProgressHud::visible())
        return;
    const std::string& status = ProgressHud::status();
    // As wide as the status needs with a margin of 30, but at least 100 and at most the screen
    // less 40. On a screen 320 wide a long status therefore gets a box of 280 and wraps at 260.
    const double w = std::min(screen.size.width - 40, std::max(100.0, MeasureTextWidth(status, 14) + 30));
    // A text alone stands whole: its box grows by the lines it wraps to.
    const double lineHeight = 14 * 1.2;
    const std::vector<std::string> lines = WrapLines(status, w - 20, 14);
    // The text-only box grows by 16.8 per line: one line needs 43.8 and is raised to 44, two need
    // 60.6. The waiting form has a fixed height because its status is a single line under the
    // ring.
    const double h = ProgressHud::waiting()
                         ? 90
                         : std::min(screen.size.height - 40, std::max(44.0, 27 + lines.size() * lineHeight));
    Point centre = screen.center();
    if (std::shared_ptr<View> host = ProgressHud::hostView())
        if (Window* window = host->window(); window && !window->hidden())
        {
            const Rect b = host->bounds();
            const Point p = host->convertPointToView(Point{b.minX() + b.size.width / 2, b.minY() + b.size.height / 2}, nullptr);
            // The box is drawn through the root mapping, which takes screen points, so the
            // window's place on the screen has to be added to the point found inside the window.
            centre = Point{window->frame().minX() + p.x, window->frame().minY() + p.y};
        }
    const Rect box(centre.x - w / 2, centre.y - h / 2, w, h);
    const Rect pixels = PixelBox(map, box);
    SetRoundClip(RoundClip{pixels, 8 * S().scale});
    DrawRect(map, box, nullptr, Color{0, 0, 0, 0.75});
    // Switched off before the dots and the text, which lie inside the box and need no rounding.
    // Left on, it would also cut whatever is drawn after the HUD to this box.
    SetRoundClip(RoundClip{});
    if (ProgressHud::waiting())
    {
        // Eight dots at steps of 45 degrees on a circle of radius 14, with opacity rising from 0.4
        // to 0.925.
        for (int i = 0; i < 8; ++i)
        {
            const double a = i * 3.14159265358979323846 / 4;
            DrawRect(map, Rect(box.center().x + 14 * std::cos(a) - 2, box.minY() + 28 + 14 * std::sin(a) - 2, 4, 4), nullptr,
                     Color{1, 1, 1, 0.4 + 0.075 * i});
        }
        DrawText(map, status, Rect(box.minX() + 8, box.maxY() - 32, box.size.width - 16, 24), 14, false, kWhiteColor,
                 TextAlignment::Center, 1);
    }
    else
    {
        // Only lines inside the box count as shown.
        std::string shown;
        double y = box.minY() + 13;
        for (const std::string& line : lines)
        {
            // A line has to fit as a whole. This matters when the height was capped by the screen:
            // the lines that are left out are also missing from the text reported to
            // noteShownText.
            if (y + lineHeight > box.maxY())
                break;
            DrawText(map, line, Rect(box.minX() + 10, y, box.size.width - 20, lineHeight), 14, false, kWhiteColor,
                     TextAlignment::Center, 1);
            shown += line;
            y += lineHeight;
        }
        ProgressHud::noteShownText(shown);
    }
}

// The front alert: a white box with its title, message and buttons.
void DrawAlert(const Mapping& map, Rect screen)
{
    std::shared_ptr<AlertView> alert = AlertView::frontAlert();
    if (!alert)
        return;
    // The dimming covers the whole screen and is drawn before the box, so the box itself keeps its
    // full brightness.
    DrawRect(map, screen, nullptr, Color{0, 0, 0, 0.4});
    const double w = 270, h = 140;
    const Rect box(screen.center().x - w / 2, screen.center().y - h / 2, w, h);
    SetRoundClip(RoundClip{PixelBox(map, box), 10 * S().scale});
    DrawRect(map, box, nullptr, Color{0.97, 0.97, 0.97, 1});
    SetRoundClip(RoundClip{});
    DrawText(map, alert->title(), Rect(box.minX() + 10, box.minY() + 10, w - 20, 24), 17, true, kBlackColor,
             TextAlignment::Center, 1);
    DrawWrapped(map, alert->message(), Rect(box.minX() + 15, box.minY() + 38, w - 30, 50), 13, kBlackColor,
                TextAlignment::Center, 1);
    DrawRect(map, Rect(box.minX(), box.maxY() - 44, w, 1), nullptr, Color{0.75, 0.75, 0.75, 1});
    const std::vector<std::string>& buttons = alert->buttons();
    // The buttons share the width equally: two get 135 each, three get 90. The test avoids a
    // division by zero for an alert without buttons, where the loop below draws nothing.
    const double bw = buttons.empty() ? w : w / static_cast<double>(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        const Rect r(box.minX() + bw * static_cast<double>(i), box.maxY() - 44, bw, 44);
        if (i > 0)
            DrawRect(map, Rect(r.minX(), r.minY(), 1, 44), nullptr, Color{0.75, 0.75, 0.75, 1});
        DrawText(map, buttons[i], r, 17, false, Color{0, 0.48, 1, 1}, TextAlignment::Center, 1);
    }
}

// The GL state the compositor touches, saved and put back.
struct SavedState
{
    GLint program = 0, arrayBuffer = 0, texture = 0, activeTexture = 0, vao = 0, unpack = 4;
    GLint viewport[4] = {}, scissorBox[4] = {}, blendSrcRgb = 0, blendDstRgb = 0, blendSrcA = 0, blendDstA = 0;
    GLint blendEqRgb = 0, blendEqA = 0;
    GLboolean blend = 0, scissor = 0, depth = 0, cull = 0, stencil = 0, dither = 0, depthMask = 0;
    GLboolean colorMask[4] = {};
    GLint enabled[2] = {}, size[2] = {}, type[2] = {}, normalized[2] = {}, stride[2] = {}, attribBuffer[2] = {};
    void* pointer[2] = {};
    bool es3 = false;

    // Must run before the first GL change of the frame, including those made by EnsureProgram.
    // Afterwards texture unit 0 is active and, on OpenGL ES 3, the default vertex array is bound;
    // the drawing code relies on both.
    void save()
    {
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        es3 = version && std::strstr(version, "OpenGL ES 3") != nullptr;
        if (es3)
        {
            glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
            // Attribute pointers belong to the bound vertex array. Switching to the default one
            // means that the quads' pointers do not overwrite those in the engine's own array, and
            // the values read below are those of the default array.
            glBindVertexArray(0);
        }
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        // The active unit is read before it is switched, and the texture binding after, because
        // the binding belongs to the unit: the one to save is that of unit 0, where the compositor
        // binds its textures.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcA);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstA);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &blendEqRgb);
        glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &blendEqA);
        blend = glIsEnabled(GL_BLEND);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        depth = glIsEnabled(GL_DEPTH_TEST);
        cull = glIsEnabled(GL_CULL_FACE);
        stencil = glIsEnabled(GL_STENCIL_TEST);
        dither = glIsEnabled(GL_DITHER);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
        // Only attributes 0 and 1 are saved, since these are the two the program uses. A further
        // attribute in the shader would need a place here too.
        for (GLuint i = 0; i < 2; ++i)
        {
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled[i]);
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size[i]);
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_TYPE, &type[i]);
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &normalized[i]);
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride[i]);
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &attribBuffer[i]);
            glGetVertexAttribPointerv(i, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer[i]);
        }
    }

    // Undoes save() and must run on the same context. The default vertex array is still bound
    // while the attributes are put back, and the engine's own array is bound again at the very
    // end.
    void restore()
    {
        for (GLuint i = 0; i < 2; ++i)
        {
            // glVertexAttribPointer records the buffer bound at the time of the call, so each
            // attribute's own buffer is bound first. The general array buffer binding can
            // therefore be restored only after this loop.
            glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(attribBuffer[i]));
            glVertexAttribPointer(i, size[i], static_cast<GLenum>(type[i]), static_cast<GLboolean>(normalized[i]), stride[i], pointer[i]);
            if (enabled[i])
                glEnableVertexAttribArray(i);
            else
                glDisableVertexAttribArray(i);
        }
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        // A program the engine deleted while it was current lives only as
        // long as it stays current: once ours replaced it, it is gone.
        const GLuint savedProgram = static_cast<GLuint>(program);
        glUseProgram(savedProgram != 0 && glIsProgram(savedProgram) ? savedProgram : 0);
        // Comes before the active unit is restored: unit 0 is still active here, and that is the
        // unit whose texture was saved.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        glPixelStorei(GL_UNPACK_ALIGNMENT, unpack);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
        glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb), static_cast<GLenum>(blendSrcA),
                            static_cast<GLenum>(blendDstA));
        glBlendEquationSeparate(static_cast<GLenum>(blendEqRgb), static_cast<GLenum>(blendEqA));
        auto set = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
        set(GL_BLEND, blend);
        set(GL_SCISSOR_TEST, scissor);
        set(GL_DEPTH_TEST, depth);
        set(GL_CULL_FACE, cull);
        set(GL_STENCIL_TEST, stencil);
        set(GL_DITHER, dither);
        glDepthMask(depthMask);
        glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
        if (es3)
            glBindVertexArray(static_cast<GLuint>(vao));
    }
};
} // namespace CompositorDetail

// Registers the drawing with the GL context and makes no GL call itself; textures and program are
// made at the first frame that needs them. Calling it again changes nothing.
void Compositor::install()
{
    CompositorDetail::State& s = CompositorDetail::S();
    if (s.installed)
        return;
    s.installed = true;
    GLContext::setPresentOverlay([](int width, int height) { Compositor::drawOverFramebuffer(width, height); });
}

// Takes the overlay off but keeps the textures, the program and the font, so a later install()
// goes on with warm caches. releaseResources frees the GL objects.
void Compositor::uninstall()
{
    CompositorDetail::State& s = CompositorDetail::S();
    if (!s.installed)
        return;
    s.installed = false;
    GLContext::setPresentOverlay(nullptr);
}

bool Compositor::installed() { return CompositorDetail::S().installed; }

double Compositor::lastDrawSeconds() { return CompositorDetail::S().lastSeconds; }

// Afterwards State looks as before the first frame, apart from the font, which stays open. The
// next frame that draws builds the rest again.
void Compositor::releaseResources()
{
    CompositorDetail::State& s = CompositorDetail::S();
    // GL names are plain numbers that mean something only in their own context. With another
    // context current, deleting them could destroy textures that belong to someone else, so here
    // they are just forgotten.
    if (GLContext::current() == nullptr || GLContext::current() != s.context)
    {
        s.context = nullptr;
        s.pictures.clear();
        s.texts.clear();
        s.decoded.clear();
        s.program = s.buffer = s.white = 0;
        return;
    }
    for (auto& [key, entry] : s.decoded)
        glDeleteTextures(1, &entry.second.name);
    s.decoded.clear();
    for (auto& [name, t] : s.pictures)
        if (t.name)
            glDeleteTextures(1, &t.name);
    for (auto& [name, t] : s.texts)
        glDeleteTextures(1, &t.name);
    s.pictures.clear();
    s.texts.clear();
    if (s.program)
        glDeleteProgram(s.program);
    if (s.buffer)
        glDeleteBuffers(1, &s.buffer);
    if (s.white)
        glDeleteTextures(1, &s.white);
    s.program = s.buffer = s.white = 0;
    s.context = nullptr;
}

void Compositor::drawOverFramebuffer(int width, int height)
{
    using namespace CompositorDetail;
    // The time measured covers issuing the GL calls on the CPU; the GPU may still be working on
    // them when the clock is read at the end.
    const auto started = std::chrono::steady_clock::now();
    std::vector<Window*> windows;
    for (Window* w : Window::windowsInStackingOrder())
        if (!w->hidden())
            windows.push_back(w);
    const bool extras = SystemKeyboard::shared().visible() || ProgressHud::visible() || AlertView::frontAlert() != nullptr;
    // Only windows with something of their own over the game are drawn: the
    // game's window shows the game's frame, which is already there.
    bool any = extras;
    for (Window* w : windows)
        any = any || !w->subviews().empty();
    // Leaves before any GL call, so a frame with nothing to show costs almost nothing. lastSeconds
    // then keeps the value of the last frame that did draw.
    if (!any || width <= 0 || height <= 0)
        return;
    State& state = S();
    if (state.context != GLContext::current())
    {
        // Another context: the cached objects are not its own.
        state.pictures.clear();
        state.texts.clear();
        state.decoded.clear();
        state.program = state.buffer = state.white = 0;
        state.context = GLContext::current();
    }
    SavedState saved;
    saved.save();
    // Runs on each frame and returns at once when the program exists. On failure the saved state
    // must still go back, since save() has already changed the vertex array and the active texture
    // unit.
    if (!EnsureProgram())
    {
        saved.restore();
        return;
    }
    State& s = S();
    const Rect screen = Screen::mainScreen().bounds();
    s.width = width;
    s.height = height;
    // One factor for both axes, taken from the width: a framebuffer 1280 wide on a screen of 640
    // points gives 2. A screen without a width falls back to 1 and avoids a division by zero.
    s.scale = screen.size.width > 0 ? width / screen.size.width : 1;
    glViewport(0, 0, width, height);
    glUseProgram(s.program);
    glUniform2f(s.viewport, float(width), float(height));
    glUniform1i(s.texture, 0);
    glEnable(GL_BLEND);
    // Suits premultiplied colours: the source is added as it is, and the frame below is dimmed by
    // what the source covers. Colours with straight alpha would come out too bright.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Uniforms keep their values from the frame before, so the clip is reset explicitly. It needs
    // the program made current above.
    SetRoundClip(RoundClip{});
    const Rect all(0, 0, width, height);
    ApplyScissor(all);
    Mapping root;
    root.m = AffineTransform::scale(s.scale, s.scale);
    // The windows come in stacking order and later ones are painted over earlier ones. Of a window
    // only the subviews are drawn, with its opacity, so the game's frame shows through wherever
    // they leave room.
    for (Window* w : windows)
    {
        // A window's own frame: its bounds at its place on the screen.
        Mapping map = root;
        const Point origin = w->frame().origin;
        map.m = AffineTransform::translation(origin.x - w->bounds().origin.x, origin.y - w->bounds().origin.y).concat(root.m);
        DrawChildren(*w, map, all, w->presentationAlpha());
    }
    // The order puts the keyboard over the windows, the HUD over the keyboard and the alert with
    // its dimming over everything.
    DrawKeyboard(root);
    DrawHud(root, screen);
    DrawAlert(root, screen);
    saved.restore();
    s.lastSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// Worked out once per process, so a change to the environment variable or a font installed later
// has no effect. The variable wins if it is not empty, and its path is not checked here;
// EnsureFont finds out when it opens the file. The result is empty when no candidate exists.
const std::string& SystemFontPath()
{
    static const std::string path = [] {
        if (const char* own = std::getenv("NUVRA_SYSTEM_FONT"); own && *own)
            return std::string(own);
        for (const char* candidate : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                      "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc"})
        {
            struct stat info;
            if (stat(candidate, &info) == 0)
                return std::string(candidate);
        }
        return std::string();
    }();
    return path;
}

// Reads the package database of a Debian-style system line by line. It returns an empty string if
// the file cannot be opened or the package is not listed.
std::string SystemFontVersion()
{
    std::ifstream status("/var/lib/dpkg/status");
    std::string line;
    bool inPackage = false;
    while (std::getline(status, line))
    {
        // Each Package line opens a new entry and sets the flag afresh, so a Version line counts
        // only inside the wanted entry. The prefix "Version: " is 9 characters long, which is
        // where the value starts.
        if (line.rfind("Package: ", 0) == 0)
            inPackage = line == "Package: fonts-wqy-microhei";
        else if (inPackage && line.rfind("Version: ", 0) == 0)
            return line.substr(9);
    }
    return std::string();
}

namespace CompositorDetail
{
// The second half of reading a PNG, after the header was parsed by the begin call. It returns true
// only with a complete, premultiplied picture in image; on each failure it logs the reason and
// frees libpng's data.
bool FinishRead(png_image& png, const std::string& name, FrameImage& image)
{
    if (PNG_IMAGE_FAILED(png))
    {
        Log(LogLevel::Error, "picture \"%s\" cannot be read: %s", name.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    if (png.width == 0 || png.height == 0 || png.width > kMaxPictureSide || png.height > kMaxPictureSide)
    {
        Log(LogLevel::Error, "picture \"%s\" is %ux%u pixels: pictures are at most %u on a side", name.c_str(), png.width,
            png.height, kMaxPictureSide);
        png_image_free(&png);
        return false;
    }
    // Asks libpng to convert whatever the file holds, grey or palette for example, to four bytes
    // per pixel. It has to be set before PNG_IMAGE_SIZE, which works out the buffer size from it.
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr))
    {
        Log(LogLevel::Error, "picture \"%s\" cannot be decoded: %s", name.c_str(), png.message);
        png_image_free(&png);
        // Decoding may stop halfway through the buffer, so the picture is cleared and the caller
        // cannot show a half-filled one.
        image = FrameImage();
        return false;
    }
    // Premultiplied, as the compositor blends.
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
    {
        const unsigned a = image.rgba[i + 3];
        // Example: (200, 100, 0) at alpha 128 becomes (100, 50, 0). The division rounds down, so
        // no colour exceeds its alpha. Alpha itself is left alone, as the loop covers only the
        // first three bytes.
        for (int c = 0; c < 3; ++c)
            image.rgba[i + static_cast<size_t>(c)] = static_cast<uint8_t>(image.rgba[i + static_cast<size_t>(c)] * a / 255);
    }
    return true;
}
} // namespace CompositorDetail

bool ReadViewPictureFromMemory(const unsigned char* data, size_t size, const std::string& name, FrameImage& image)
{
    using namespace CompositorDetail;
    // Checks the size of the compressed data; the dimensions are checked separately in FinishRead,
    // since a small file can unpack to a very large picture.
    if (data == nullptr || size == 0 || size > kMaxPictureBytes)
    {
        Log(LogLevel::Error, "picture \"%s\" is empty or larger than 4 MiB", name.c_str());
        return false;
    }
    png_image png{};
    // libpng's simplified interface requires a zeroed structure with the version set before the
    // begin call, and refuses to work otherwise. The result of that call is not tested here
    // because FinishRead reads the failure from the structure.
    png.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&png, data, size);
    return FinishRead(png, name, image);
}

bool ReadViewPicture(const std::string& path, FrameImage& image)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
    {
        Log(LogLevel::Error, "picture \"%s\" is missing", path.c_str());
        return false;
    }
    // The file was opened at its end, so the position is its size. If the position cannot be told
    // it is -1, which the next test catches before the value is used to allocate memory.
    const std::streamoff size = file.tellg();
    if (size <= 0 || static_cast<size_t>(size) > CompositorDetail::kMaxPictureBytes)
    {
        Log(LogLevel::Error, "picture \"%s\" is empty or larger than 4 MiB", path.c_str());
        return false;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    // Back to the start, as opening at the end would leave nothing to read.
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size))
    {
        Log(LogLevel::Error, "picture \"%s\" cannot be read", path.c_str());
        return false;
    }
    return ReadViewPictureFromMemory(bytes.data(), bytes.size(), path, image);
}
} // namespace plat
