#include "layout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <QStyleFactory>
#include <QVarLengthArray>

#include <cmath>

namespace Layout {

namespace {
qreal currentZoom = 1.0;
}

void setZoom(qreal factor)
{
    currentZoom = factor > 0 ? factor : 1.0;
}

qreal zoom()
{
    return currentZoom;
}

qreal zoomFor(QSize available)
{
    const qreal fit = std::min(qreal(available.width()) / DesignSize.width(),
                               qreal(available.height()) / DesignSize.height());
    if (fit >= 1.0)
        return std::floor(fit * 4) / 4;
    return std::max<qreal>(0.05, std::floor(fit * 20) / 20);
}

int px(int twips)
{
    return int(std::lround(twips * currentZoom / TwipsPerPixel));
}

QRect rect(const Twips& t)
{
    // Edges are mapped, not sizes, so neighbouring controls stay flush at any zoom.
    const int left = px(t.left);
    const int top = px(t.top);
    return QRect(QPoint(left, top), QPoint(px(t.left + t.width) - 1, px(t.top + t.height) - 1));
}

QSize size(int widthTwips, int heightTwips)
{
    return {px(widthTwips), px(heightTwips)};
}

namespace {

// Arial where it is installed, else its metric twin asked for by its own name: a family
// that is not installed first sends the toolkit through fontconfig's whole fallback search
// (a fifth of the processor time the splash screen takes to build).
QString arialOrTwin()
{
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Arial"))
                                      ? QStringLiteral("Arial")
                                      : QStringLiteral("Liberation Sans");
    return family;
}

} // namespace

QFont designFont(qreal points, Weight weight)
{
    QFont f(arialOrTwin());
    f.setPixelSize(int(std::lround(points * DotsPerInch / 72.0)));
    f.setBold(weight == Weight::Bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont zoomed(const QFont& design)
{
    // The toolkit draws whole pixel sizes only: the zoomed size is rounded down, so a line
    // never grows wider than the zoom times its design width.
    QFont f = design;
    if (design.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::floor(design.pixelSize() * currentZoom + 1e-6))));
    else
        f.setPointSizeF(design.pointSizeF() * currentZoom);
    return f;
}

qreal textScale(const QFont& design, const QFont& shown)
{
    if (design.pixelSize() > 0 && shown.pixelSize() > 0)
        return qreal(shown.pixelSize()) / design.pixelSize();
    if (design.pointSizeF() > 0 && shown.pointSizeF() > 0)
        return shown.pointSizeF() / design.pointSizeF();
    return currentZoom;
}

QFont font(qreal points, Weight weight)
{
    return zoomed(designFont(points, weight));
}

QList<TextLine> wrap(const QString& text, const QFont& design, qreal width)
{
    const QFontMetricsF metrics(design);
    const auto fits = [&](int from, int to) {
        return metrics.horizontalAdvance(text.mid(from, to - from)) <= width + 1e-6;
    };
    const auto isSpace = [&](int i) { return i >= 0 && i < text.size() && text.at(i) == QLatin1Char(' '); };

    QList<TextLine> lines;
    int paragraph = 0;
    for (;;) {
        int end = int(text.indexOf(QLatin1Char('\n'), paragraph));
        const bool last = end < 0;
        if (last)
            end = int(text.size());
        int start = paragraph;
        for (;;) {
            if (fits(start, end)) {
                lines.append({start, end - start});
                break;
            }
            // The widest line that ends beside a space: after it (the space takes room) or
            // before it (the space does not fit any more). A line only grows wider as it takes
            // more of its text, a word or a space at a time, so the widest that fits is found
            // by halving the ends there are instead of measuring them one by one from the end.
            QVarLengthArray<int, 64> ends;
            for (int k = start + 1; k < end; ++k) {
                if (isSpace(k - 1) || isSpace(k))
                    ends.append(k);
            }
            qsizetype fitting = 0, tooWide = ends.size(); // ends before `fitting` fit
            while (fitting < tooWide) {
                const qsizetype middle = (fitting + tooWide) / 2;
                if (fits(start, ends[middle]))
                    fitting = middle + 1;
                else
                    tooWide = middle;
            }
            int cut = fitting > 0 ? ends[fitting - 1] : -1;
            int next = cut;
            if (cut < 0) {
                // One word wider than the line: cut it where it fills the line.
                cut = start + 1;
                while (cut < end && fits(start, cut + 1))
                    ++cut;
                next = cut;
            } else if (isSpace(cut)) {
                ++next; // the space the line breaks at; the rest of its run moves on
            }
            lines.append({start, cut - start});
            start = next;
            if (start >= end)
                break;
        }
        if (last)
            break;
        paragraph = end + 1;
    }
    return lines;
}

namespace {

qreal luminance(const QColor& c)
{
    const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

qreal contrast(const QColor& a, const QColor& b)
{
    const qreal la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor markColour(const QColor& background)
{
    return contrast(background, Qt::black) >= contrast(background, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

namespace {

// Scroll bars the texts tell children to use: a dark handle on a light track, arrow
// buttons whose arrows fill them, all growing with the zoom.
constexpr QColor Track = rgb(0xE4E4E4);
constexpr QColor Handle = rgb(0x5A5A5A);
constexpr QColor HandleHot = rgb(0x3A3A3A);
constexpr QColor ArrowFace = rgb(0xC8C8C8);
constexpr QColor Edge = rgb(0x808080);

void drawArrow(QPainter* p, const QRect& r, Qt::ArrowType direction, const QColor& colour)
{
    const QPointF c = QRectF(r).center();
    const qreal half = std::min(r.width(), r.height()) * 0.3;
    const qreal h = half * 0.6;
    QPolygonF tip;
    switch (direction) {
    case Qt::UpArrow:
        tip << QPointF(c.x() - half, c.y() + h) << QPointF(c.x() + half, c.y() + h) << QPointF(c.x(), c.y() - h);
        break;
    case Qt::DownArrow:
        tip << QPointF(c.x() - half, c.y() - h) << QPointF(c.x() + half, c.y() - h) << QPointF(c.x(), c.y() + h);
        break;
    case Qt::LeftArrow:
        tip << QPointF(c.x() + h, c.y() - half) << QPointF(c.x() + h, c.y() + half) << QPointF(c.x() - h, c.y());
        break;
    default:
        tip << QPointF(c.x() - h, c.y() - half) << QPointF(c.x() - h, c.y() + half) << QPointF(c.x() + h, c.y());
        break;
    }
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->drawPolygon(tip);
}

class ZoomedStyle : public QProxyStyle {
public:
    ZoomedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            return int(std::lround(base * currentZoom));
        default:
            return base;
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, p, widget);
            return;
        }
        const bool vertical = bar->orientation == Qt::Vertical;
        const bool enabled = bar->state & State_Enabled;
        p->save();
        p->fillRect(bar->rect, Track);
        const struct {
            SubControl part;
            Qt::ArrowType direction;
        } buttons[] = {{SC_ScrollBarSubLine, vertical ? Qt::UpArrow : Qt::LeftArrow},
                       {SC_ScrollBarAddLine, vertical ? Qt::DownArrow : Qt::RightArrow}};
        for (const auto& b : buttons) {
            const QRect r = subControlRect(control, bar, b.part, widget);
            if (r.isEmpty())
                continue;
            const bool down = (bar->activeSubControls & b.part) && (bar->state & State_Sunken);
            p->fillRect(r, down ? ArrowFace.darker(120) : ArrowFace);
            p->setPen(Edge);
            p->setBrush(Qt::NoBrush);
            p->drawRect(r.adjusted(0, 0, -1, -1));
            drawArrow(p, r, b.direction, enabled ? QColor(Qt::black) : Edge);
        }
        const QRect slider = subControlRect(control, bar, SC_ScrollBarSlider, widget);
        if (enabled && !slider.isEmpty() && bar->maximum > bar->minimum) {
            const int inset = std::max(1, int(std::lround(2 * currentZoom)));
            const QRect handle = vertical ? slider.adjusted(inset, 0, -inset, 0) : slider.adjusted(0, inset, 0, -inset);
            const bool hot = (bar->activeSubControls & SC_ScrollBarSlider)
                             && (bar->state & (State_Sunken | State_MouseOver));
            p->fillRect(handle, hot ? HandleHot : Handle);
        }
        p->restore();
    }
};

} // namespace

QStyle* zoomedStyle()
{
    return new ZoomedStyle;
}

void registerFonts()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QFont toolkitFont()
{
    return zoomed(QFont()); // the application's default font
}

} // namespace Layout
