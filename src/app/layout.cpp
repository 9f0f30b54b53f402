#include "layout.h"

#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyleFactory>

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
    return std::max<qreal>(1.0, std::floor(fit * 4) / 4);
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

QFont font(qreal points, Weight weight)
{
    QFont f(arialOrTwin());
    f.setPixelSize(int(std::lround(points * DotsPerInch / 72.0 * currentZoom)));
    f.setBold(weight == Weight::Bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {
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
    QFont f; // the application's default font
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * currentZoom);
    else
        f.setPixelSize(int(std::lround(f.pixelSize() * currentZoom)));
    return f;
}

} // namespace Layout
