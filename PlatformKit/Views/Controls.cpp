/*
 * Buttons that act on touch, and a web view that turns a fetched page into plain label text. A
 * button's touch handlers share its highlight flag: beginning a touch sets it, and only an end
 * that finds it set and lies inside the bounds goes on to sendAction. A web view's load runs from
 * loadURL through a heap-held Loader, which gathers the response, to finished, which ends the load
 * whether it worked or not. On success the page passes through displayTextOf, whose helpers decode
 * entities first and fold spaces second.
 */
#include "PlatformKit/Views/Controls.h"

#include "PlatformKit/Http/HttpConnection.h"
#include "PlatformKit/Input/Touch.h"
#include "PlatformKit/RunLoop/RunLoop.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace plat
{
Button::Button(Rect frame) : ColoredView(frame) {}

// The state's enum value is the array index, so ControlState must keep four values with Normal at
// 0, the slot the getters fall back to.
void Button::setTitle(ControlState state, std::string title) { m_Titles[static_cast<int>(state)] = std::move(title); }

const std::string& Button::title(ControlState state) const
{
    // An empty string counts as unset: giving Highlighted the title "" shows the Normal title, not
    // a blank one.
    const std::string& own = m_Titles[static_cast<int>(state)];
    return own.empty() ? m_Titles[0] : own;
}

void Button::setImageName(ControlState state, std::string name) { m_Images[static_cast<int>(state)] = std::move(name); }

const std::string& Button::imageName(ControlState state) const
{
    const std::string& own = m_Images[static_cast<int>(state)];
    return own.empty() ? m_Images[0] : own;
}

void Button::setBackgroundImage(ControlState state, std::string name, int leftCap, int topCap)
{
    const int i = static_cast<int>(state);
    m_Backgrounds[i] = std::move(name);
    m_BackgroundCaps[i][0] = leftCap;
    m_BackgroundCaps[i][1] = topCap;
}

const std::string& Button::backgroundImageName(ControlState state) const
{
    const std::string& own = m_Backgrounds[static_cast<int>(state)];
    return own.empty() ? m_Backgrounds[0] : own;
}

void Button::setTitleColor(ControlState state, Color color)
{
    const int i = static_cast<int>(state);
    m_TitleColors[i] = color;
    // A flag marks the colour as set because no colour value can: a fully clear title is a
    // legitimate choice and must not fall back to Normal.
    m_TitleColorSet[i] = true;
}

Color Button::titleColor(ControlState state) const
{
    const int i = static_cast<int>(state);
    return m_TitleColorSet[i] ? m_TitleColors[i] : m_TitleColors[0];
}

// Walks the UTF-8 text by lead byte without decoding it. At size 16, "A中" measures 8 + 16 = 24.
double MeasureTextWidth(const std::string& text, double fontSize)
{
    double width = 0;
    for (size_t i = 0; i < text.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // A stray continuation byte (0x80 to 0xBF) counts as a character of length 1, so the loop
        // moves on even through malformed text. A sequence cut off at the end just takes the index
        // past the size and ends the loop.
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Three- and four-byte characters are the CJK and other wide ones.
        width += length >= 3 ? fontSize : fontSize / 2;
        i += length;
    }
    return width;
}

void Button::sendAction()
{
    if (m_Enabled && m_Action)
        m_Action(*this);
}

// Answers the button itself even when the point falls on one of its subviews, so the touch
// handlers below get the touch.
View* Button::hitTest(Point p)
{
    // A disabled button swallows touches without acting, as a control does.
    return View::hitTest(p) ? this : nullptr;
}

// A touch that begins while the button is disabled leaves it unhighlighted, so its end runs
// nothing even if the button has been enabled meanwhile.
void Button::touchesBegan(const TouchSet&, const TouchEvent&) { m_Highlighted = m_Enabled; }

void Button::touchesEnded(const TouchSet& touches, const TouchEvent&)
{
    bool inside = false;
    for (Touch* touch : touches)
        inside = inside || pointInside(touch->locationInView(this));
    // The highlight is cleared before the action runs, so the action sees the button at rest.
    // sendAction checks m_Enabled again, which stops a button disabled during the touch.
    const bool wasHighlighted = m_Highlighted;
    m_Highlighted = false;
    if (wasHighlighted && inside)
        sendAction();
}

void Button::touchesCancelled(const TouchSet&, const TouchEvent&) { m_Highlighted = false; }

// The state of one load. The view owns it through m_Loader and it points back at the view, so it
// must not outlive the view; finished destroys it.
struct WebView::Loader : HttpConnectionDelegate
{
    WebView* view = nullptr;
    int status = 0;
    std::string body, contentType;
    std::unique_ptr<HttpConnection> connection;
    // Zero means that no failure is posted.
    TimerId failure = 0;

    void connectionDidReceiveResponse(HttpConnection&, const HttpResponse& response) override
    {
        status = response.status;
        for (const auto& [name, value] : response.headers)
        {
            // Header names are case-insensitive in HTTP, hence the lowered copy. If the header
            // repeats, the last value stays.
            std::string key = name;
            for (char& c : key)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (key == "content-type")
                contentType = value;
        }
    }
    void connectionDidReceiveData(HttpConnection&, const char* bytes, size_t length) override
    {
        constexpr size_t kMaxPage = 4u << 20;
        // What exceeds 4 MiB is dropped without failing the load: with 4194300 bytes held, a chunk
        // of 10 adds only 4.
        if (body.size() < kMaxPage)
            body.append(bytes, std::min(length, kMaxPage - body.size()));
    }
    void connectionDidFinishLoading(HttpConnection&) override { view->finished(status, body, contentType, ""); }
    void connectionDidFail(HttpConnection&, const std::string& error) override { view->finished(0, "", "", error); }
};

WebView::WebView(Rect frame) : ColoredView(frame) {}

WebView::~WebView()
{
    // Both the connection's callbacks and the posted failure hold a pointer to this view, so
    // whichever is pending is cancelled before the view goes.
    if (m_Loader)
    {
        if (m_Loader->connection)
            m_Loader->connection->cancel();
        if (m_Loader->failure && RunLoop::main())
            RunLoop::main()->cancelTimer(m_Loader->failure);
    }
}

void WebView::loadURL(std::string url)
{
    m_Url = std::move(url);
    ++m_Loads;
    // A new load replaces a running one. The old connection or posted failure is cancelled first,
    // or its result would be taken for the new load's.
    if (m_Loader)
    {
        if (m_Loader->connection)
            m_Loader->connection->cancel();
        if (m_Loader->failure && RunLoop::main())
            RunLoop::main()->cancelTimer(m_Loader->failure);
    }
    m_Loader = std::make_unique<Loader>();
    m_Loader->view = this;
    if (m_Delegate)
        m_Delegate->webViewDidStartLoad(*this);
    RunLoop* loop = RunLoop::main();
    const bool allowed = HttpConnection::isAllowedURL(m_Url);
    if (loop && allowed)
    {
        HttpRequest request;
        request.url = m_Url;
        request.headers.push_back({"Accept", "text/html, text/plain"});
        request.timeoutSeconds = 30;
        m_Loader->connection = HttpConnection::start(std::move(request), *m_Loader, *loop);
        return;
    }
    const std::string error = m_Url.empty() ? "no address" : allowed ? "no run loop" : "not an http or https address";
    // With no loop to post on, the failure is reported before loadURL returns.
    if (!loop)
        return finished(0, "", "", error);
    // The failure comes after the start, as a fetch's would.
    m_Loader->failure = loop->post([this, error] { finished(0, "", "", error); });
}

void WebView::finished(int status, const std::string& body, const std::string& contentType, const std::string& error)
{
    // Moving the loader into a local makes isLoading() false before the delegate is called, so the
    // delegate can start another load from its callback. It also keeps body and contentType alive
    // until the return, since they may refer to the loader's own strings.
    std::unique_ptr<Loader> loader = std::move(m_Loader);
    std::string failure = error;
    if (failure.empty() && status >= 400)
        failure = "HTTP status " + std::to_string(status);
    if (!failure.empty())
    {
        if (m_Delegate)
            m_Delegate->webViewDidFailLoad(*this, failure);
        // m_Shown and the label are untouched here, so the earlier page stays visible.
        return;
    }
    m_Shown = displayTextOf(body, contentType);
    // The label is made at the first successful load and reused afterwards. It is inset by 8 on
    // each side, so a view 320 wide gives it 304, and the mask lets it follow later size changes.
    if (!m_Text)
    {
        m_Text = std::make_shared<Label>(Rect(8, 8, bounds().size.width - 16, bounds().size.height - 16));
        m_Text->setAutoresizingMask(kFlexibleWidth | kFlexibleHeight);
        m_Text->setNumberOfLines(0);
        m_Text->setFontSize(15);
        addSubview(m_Text);
    }
    m_Text->setText(m_Shown);
    if (m_Delegate)
        m_Delegate->webViewDidFinishLoad(*this);
}

namespace
{
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string FoldSpaces(const std::string& text)
{
    std::string out;
    bool space = false;
    for (char c : text)
    {
        // A run of blanks is only remembered, and written as one space when the next other
        // character arrives. Leading and trailing blanks therefore vanish: "  a \n b " becomes "a
        // b".
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            space = !out.empty();
        else
        {
            if (space)
                out += ' ';
            space = false;
            out += c;
        }
    }
    return out;
}

// Decodes in one pass and never rescans its output, so "&amp;lt;" gives "&lt;" and not "<".
// Entities outside the table stay as written.
std::string DecodeEntities(const std::string& text)
{
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}};
    std::string out;
    for (size_t i = 0; i < text.size();)
    {
        bool matched = false;
        if (text[i] == '&')
            for (const auto& [entity, plain] : kEntities)
                if (text.compare(i, std::strlen(entity), entity) == 0)
                {
                    out += plain;
                    i += std::strlen(entity);
                    matched = true;
                    break;
                }
        if (!matched)
            out += text[i++];
    }
    return out;
}
} // namespace

std::string WebView::displayTextOf(const std::string& body, const std::string& contentType)
{
    const std::string type = Lower(contentType);
    // Lowering works byte by byte and keeps the length, so offsets found in the lowered copy are
    // valid in body, from which the text is cut with its case intact.
    const std::string lower = Lower(body);
    // A stated content type decides alone; the body is searched for tags only when the type is
    // empty.
    const bool html = type.find("html") != std::string::npos ||
                      (type.empty() && (lower.find("<html") != std::string::npos || lower.find("<title") != std::string::npos));
    if (!html)
        return body;
    const size_t open = lower.find("<title");
    if (open != std::string::npos)
    {
        // Looking for the '>' first steps over attributes: "<title lang=en> A &amp; B </title>"
        // gives "A & B". A title that is unclosed or blank falls through to the page text.
        const size_t start = lower.find('>', open);
        const size_t end = start == std::string::npos ? std::string::npos : lower.find("</title", start);
        if (end != std::string::npos)
        {
            const std::string title = FoldSpaces(DecodeEntities(body.substr(start + 1, end - start - 1)));
            if (!title.empty())
                return title;
        }
    }
    // The text between the tags; scripts and styles are dropped whole.
    std::string text;
    for (size_t i = 0; i < body.size();)
    {
        if (body[i] != '<')
        {
            text += body[i++];
            continue;
        }
        for (const char* skipped : {"<script", "<style"})
            if (lower.compare(i, std::strlen(skipped), skipped) == 0)
            {
                // skipped + 1 drops the '<', so "<script" yields "</script". The index then rests
                // on the closing tag, which the code below skips like any other; without a closing
                // tag the rest of the body is dropped.
                const std::string close = std::string("</") + (skipped + 1);
                const size_t end = lower.find(close, i);
                i = end == std::string::npos ? body.size() : end;
                break;
            }
        const size_t end = body.find('>', i);
        i = end == std::string::npos ? body.size() : end + 1;
        // Each tag leaves a space so that words parted only by markup stay apart: "one<br>two"
        // becomes "one two". FoldSpaces removes the surplus.
        text += ' ';
    }
    return FoldSpaces(DecodeEntities(text));
}
} // namespace plat
