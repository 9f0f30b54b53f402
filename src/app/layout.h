#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>

class QStyle;

// The screens are designed in twips (1440 per inch) and points for an 800×600 display.
// Every position, size and font passes through here, so the whole program zooms by one factor.
namespace Layout {

constexpr int TwipsPerPixel = 15;   // at 96 dots per inch
constexpr qreal DotsPerInch = 96.0;
constexpr QSize DesignSize{800, 600};

// A rectangle as the screen tables write it: left, top, width, height in twips.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class Weight { Regular, Bold };

void setZoom(qreal factor);
qreal zoom();

// The zoom that fits the design onto `available`: the largest quarter step from 1 up, and
// below 1 the largest twentieth that fits, so a small display still shows every control.
qreal zoomFor(QSize available);

int px(int twips);
QRect rect(const Twips& t);
QSize size(int widthTwips, int heightTwips);

// Arial (served by Liberation Sans, metric-compatible) at a size in points, at the zoom.
QFont font(qreal points, Weight weight = Weight::Regular);
// The same font at the design size: what every text is laid out with.
QFont designFont(qreal points, Weight weight = Weight::Regular);
// `design` (a font at the design size) at the zoom. Glyphs are not hinted, so every
// advance grows in proportion to the size and a text's lines break at any size as at the
// design size, given a width in the same proportion.
QFont zoomed(const QFont& design);
// How much larger `shown` draws than `design`: the zoom, give or take the rounding of sizes.
qreal textScale(const QFont& design, const QFont& shown);

// Where a text breaks into lines in a box `width` design pixels wide, as starts and
// lengths. Breaks come at spaces and at line feeds; a run of spaces takes room like any
// other characters, so what does not fit of it moves on to the next line; a word longer
// than the line is cut where it fills it.
struct TextLine {
    int start = 0;
    int length = 0;
};
QList<TextLine> wrap(const QString& text, const QFont& design, qreal width);

// Contrast ratio of two colours (1 to 21), as readability guidelines measure it.
qreal contrast(const QColor& a, const QColor& b);
// Black or white, whichever stands out more against `background`.
QColor markColour(const QColor& background);

// Colours are written #RRGGBB in the screen tables.
constexpr QColor rgb(unsigned rrggbb)
{
    return QColor(int((rrggbb >> 16) & 0xFF), int((rrggbb >> 8) & 0xFF), int(rrggbb & 0xFF));
}

// The program's widget style: Fusion, with scroll bars that grow with the zoom like everything else.
QStyle* zoomedStyle();

// Makes "Arial" resolve to Liberation Sans whatever else is installed.
void registerFonts();

// The toolkit's default font, at the screens' zoom.
QFont toolkitFont();

} // namespace Layout

// The colours the screens use, by the names the tables give them.
namespace Colour {
inline constexpr QColor LightGreen = Layout::rgb(0xC0FFC0);
inline constexpr QColor LightYellow = Layout::rgb(0xFFFFC0);
inline constexpr QColor LightGrey = Layout::rgb(0xE0E0E0);
inline constexpr QColor LightBlue = Layout::rgb(0xC0C0FF);
inline constexpr QColor LightCyan = Layout::rgb(0x80FFFF);
inline constexpr QColor Teal = Layout::rgb(0x00C0C0);
inline constexpr QColor Yellow = Layout::rgb(0xFFFF00);
inline constexpr QColor Green = Layout::rgb(0x008000);
inline constexpr QColor BrightGreen = Layout::rgb(0x00FF00);
inline constexpr QColor DarkGreen = Layout::rgb(0x004000);
inline constexpr QColor Red = Layout::rgb(0xFF0000);
inline constexpr QColor DarkRed = Layout::rgb(0x800000);
inline constexpr QColor Blue = Layout::rgb(0x0000FF);
inline constexpr QColor Purple = Layout::rgb(0x800080);
} // namespace Colour
