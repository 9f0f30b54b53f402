#include "controls.h"

#include "mediaplayer.h"

#include <QAccessible>
#include <QCache>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <limits>

namespace {

void paintColours(QWidget* w, QPalette::ColorRole backRole, const QColor& back,
                  QPalette::ColorRole textRole, const QColor& text)
{
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, backRole, back);
        p.setColor(group, textRole, text);
    }
    p.setColor(QPalette::Disabled, backRole, back);
    w->setPalette(p);
}

} // namespace

// --- design sizes ---------------------------------------------------------------------

namespace Controls {

namespace {
constexpr const char* DesignFontKey = "designFont";
constexpr const char* DesignRectKey = "designTwips";
} // namespace

void setDesignFont(QWidget* control, const QFont& design)
{
    control->setProperty(DesignFontKey, design);
    control->setFont(Layout::zoomed(design));
}

QFont designFont(const QWidget* control)
{
    const QVariant design = control->property(DesignFontKey);
    if (design.isValid())
        return design.value<QFont>();
    // A font set without a design size: take it back to the design size.
    QFont f = control->font();
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() / Layout::zoom()))));
    else
        f.setPointSizeF(f.pointSizeF() / Layout::zoom());
    return f;
}

void place(QWidget* control, const Layout::Twips& where)
{
    control->setProperty(DesignRectKey, QRect(where.left, where.top, where.width, where.height));
    control->setGeometry(Layout::rect(where));
}

std::optional<Layout::Twips> designRect(const QWidget* control)
{
    const QVariant r = control->property(DesignRectKey);
    if (!r.isValid())
        return std::nullopt;
    const QRect t = r.toRect();
    return Layout::Twips{t.x(), t.y(), t.width(), t.height()};
}

qreal designWidth(const QWidget* control)
{
    if (const auto t = designRect(control))
        return qreal(t->width) / Layout::TwipsPerPixel;
    return control->width() / Layout::zoom();
}

void rezoom(QWidget* area)
{
    for (QWidget* w : area->findChildren<QWidget*>()) {
        if (w->property(DesignFontKey).isValid())
            w->setFont(Layout::zoomed(w->property(DesignFontKey).value<QFont>()));
        if (const auto t = designRect(w))
            w->setGeometry(Layout::rect(*t));
    }
    // Pictures that take their own size, and labels sized to their text, after the fonts.
    for (Image* image : area->findChildren<Image*>())
        image->setPicture(image->picture());
    for (Label* label : area->findChildren<Label*>())
        label->fitText();
}

} // namespace Controls

// --- Look -----------------------------------------------------------------------------

template <class Self>
Self* Look<Self>::colours(const QColor& back, const QColor& text)
{
    Self* w = self();
    w->setAutoFillBackground(true);
    paintColours(w, QPalette::Window, back, QPalette::WindowText, text);
    paintColours(w, QPalette::Base, back, QPalette::Text, text);
    return w;
}

template <class Self>
Self* Look<Self>::arial(qreal points, Layout::Weight weight)
{
    Controls::setDesignFont(self(), Layout::designFont(points, weight));
    return self();
}

template <class Self>
Self* Look<Self>::underlined()
{
    QFont f = Controls::designFont(self());
    f.setUnderline(true);
    Controls::setDesignFont(self(), f);
    return self();
}

template <class Self>
Self* Look<Self>::toolkitFont()
{
    Controls::setDesignFont(self(), QFont());
    return self();
}

template <class Self>
Self* Look<Self>::hidden()
{
    self()->setVisible(false);
    return self();
}

template <class Self>
Self* Look<Self>::disabled()
{
    self()->setEnabled(false);
    return self();
}

template class Look<Label>;
template class Look<TextBox>;
template class Look<CommandButton>;
template class Look<Image>;
template class Look<ComboBox>;
template class Look<ListBox>;
template class Look<Frame>;

// --- Label ----------------------------------------------------------------------------

void installAccessibility(); // accessibility.cpp

Label::Label(QWidget* parent) : QLabel(parent)
{
    installAccessibility();
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

void Label::setCaption(const QString& caption)
{
#if QT_CONFIG(accessibility)
    // A caption that changes in view (the work a singer's excerpt comes from) is read out.
    const bool announce = isVisible() && !caption.isEmpty() && caption != written;
#endif
    written = caption;
    QString shown = caption;
    if (phraseBreak > 0)
        shown.replace(QRegularExpression(QStringLiteral(" {%1,}").arg(phraseBreak)), QStringLiteral("\n"));
    setText(shown);
    fitText();
    update();
#if QT_CONFIG(accessibility)
    if (announce) {
        QAccessibleEvent event(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
#endif
}

Label* Label::phrasePerLine(int spaces)
{
    phraseBreak = spaces;
    setCaption(written);
    return this;
}

Label* Label::oneLine()
{
    setWordWrap(false);
    return this;
}

Label* Label::centred()
{
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return this;
}

Label* Label::alignRight()
{
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    return this;
}

Label* Label::sizeToText()
{
    autoSize = true;
    setWordWrap(false);
    resize(sizeHint());
    return this;
}

namespace {

// A picture or label with a Click handler is a button to the keyboard too: Tab reaches it,
// Space or Enter presses it, and a clear mark shows that it has the focus.
void makePressable(QWidget* control)
{
    control->setFocusPolicy(Qt::TabFocus);
    control->setProperty("pressable", true);
}

bool isPressKey(const QKeyEvent* event)
{
    const int key = event->key();
    return !event->isAutoRepeat() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
           && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
}

} // namespace

int Controls::focusMarkWidth()
{
    return std::max(2, int(std::lround(3 * Layout::zoom())));
}

void Controls::drawFocusMark(QPainter& painter, const QRect& rect, const QColor& background)
{
    const int w = focusMarkWidth();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const auto frame = [&](const QColor& colour, int inset, int width) {
        QPen pen(colour, width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        const qreal half = width / 2.0;
        painter.drawRect(QRectF(rect).adjusted(inset + half, inset + half, -inset - half, -inset - half));
    };
    if (background.isValid()) {
        frame(Layout::markColour(background), 0, w);
    } else {
        // Over a picture: black outside, white inside, so one of them stands out on any ground.
        frame(Qt::black, 0, w);
        frame(Qt::white, w, std::max(1, w / 2));
    }
    painter.restore();
}

namespace {

// The focus mark of an edit field: drawn over the field while its editor has the focus.
class FocusFrame : public QWidget {
public:
    FocusFrame(QWidget* over, QWidget* editor) : QWidget(over), editor(editor)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        QWidget::setVisible(false);
        over->installEventFilter(this);
        editor->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (watched == parentWidget() && t == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        if (watched == editor && (t == QEvent::FocusIn || t == QEvent::FocusOut)) {
            setGeometry(parentWidget()->rect());
            raise();
            setVisible(t == QEvent::FocusIn);
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Controls::drawFocusMark(painter, rect(), editor->palette().color(QPalette::Base));
    }

private:
    QWidget* editor;
};

} // namespace

void Label::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&Label::Click))
        makePressable(this);
}

void Label::keyPressEvent(QKeyEvent* event)
{
    if (isPressKey(event))
        emit Click();
    else
        QLabel::keyPressEvent(event);
}

QList<Layout::TextLine> Label::lines() const
{
    const qreal width = wordWrap() ? Controls::designWidth(this) : std::numeric_limits<qreal>::max();
    return Layout::wrap(text(), Controls::designFont(this), width);
}

QStringList Label::lineTexts() const
{
    QStringList texts;
    const QString shown = text();
    for (const Layout::TextLine& l : lines())
        texts << shown.mid(l.start, l.length);
    return texts;
}

QSize Label::sizeHint() const
{
    if (wordWrap())
        return QLabel::sizeHint();
    // As wide and as high as the lines drawn at the design size, at the zoom.
    const QFontMetricsF design(Controls::designFont(this));
    const QString shown = text();
    qreal widest = 0;
    const QList<Layout::TextLine> all = lines();
    for (const Layout::TextLine& l : all)
        widest = std::max(widest, design.horizontalAdvance(shown.mid(l.start, l.length)));
    const qreal z = Layout::zoom();
    return {int(std::ceil(widest * z)), int(std::ceil((design.lineSpacing() * (all.size() - 1) + design.height()) * z))};
}

void Label::fitText()
{
    if (autoSize)
        resize(sizeHint());
}

// The lines break where they break at the design size; they are drawn in the zoomed font,
// whose advances grow exactly with the zoom, so each line keeps its place at any size.
void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFont design = Controls::designFont(this);
    const QFontMetricsF metrics(font());
    const qreal z = Layout::zoom();
    const qreal step = QFontMetricsF(design).lineSpacing() * z;
    const QRect box = contentsRect();
    const QString shown = text();
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // Baselines on whole pixels, as the toolkit places text: letters stay sharp.
    qreal baseline = box.top() + QFontMetrics(font()).ascent();
    for (const Layout::TextLine& l : lines()) {
        const QString line = shown.mid(l.start, l.length);
        qreal x = box.left();
        if (!(alignment() & Qt::AlignLeft)) {
            // Centred and right-aligned lines are placed by their ink: trailing spaces aside.
            qsizetype ink = line.size();
            while (ink > 0 && line.at(ink - 1) == QLatin1Char(' '))
                --ink;
            const qreal room = box.width() - metrics.horizontalAdvance(line.left(ink));
            x += (alignment() & Qt::AlignHCenter) ? room / 2 : room;
        }
        painter.drawText(QPointF(x, std::round(baseline)), line);
        baseline += step;
    }
    if (hasFocus())
        Controls::drawFocusMark(painter, rect(), palette().color(QPalette::Window));
}

void Label::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void Label::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

// --- TextBox --------------------------------------------------------------------------

namespace {

// The editor of a multi-line field, which hears of its text area's new size after it has
// laid its document out at the new width itself: a text set before that (as an event
// filter on the area would) is laid out at the old width and then thrown away.
class FieldEditor : public QPlainTextEdit {
public:
    FieldEditor(QWidget* parent, std::function<void()> resized)
        : QPlainTextEdit(parent), resized(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QPlainTextEdit::resizeEvent(event);
        resized();
    }

private:
    std::function<void()> resized;
};

} // namespace

TextBox::TextBox(Lines lines, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* editor = nullptr;
    if (lines == SingleLine) {
        line = new QLineEdit(this);
        line->setFrame(false);
        editor = line;
    } else {
        area = new FieldEditor(this, [this] { layOutAsDesigned(); });
        area->setFrameShape(QFrame::NoFrame);
        area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QTextOption option = area->document()->defaultTextOption();
        option.setUseDesignMetrics(true);
        area->document()->setDefaultTextOption(option);
        placeTabStops();
        connect(area, &QPlainTextEdit::textChanged, this, [this] {
            if (writing)
                return;
            // Typed into: the line separators that keep the design's breaks are not text.
            written = area->document()->toRawText();
            written.remove(QChar::LineSeparator).replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
            shown = area->document()->toRawText();
        });
        editor = area;
    }
    layout->addWidget(editor);
    setFocusProxy(editor);
    setFocusPolicy(Qt::StrongFocus);
    new FocusFrame(this, editor);
}

namespace {

// The margin a text field keeps around its text at the design size.
constexpr qreal DesignTextMargin = 4;

int designScrollBarExtent(const QWidget* w)
{
    const QStyle* style = w->style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style->pixelMetric(QStyle::PM_ScrollBarExtent);
}

} // namespace

namespace {

// `text` with a line separator wherever it breaks into lines when laid out at the design
// size, in `width` pixels, as the field lays it out.
QString withDesignBreaks(const QString& text, const QFont& design, QTextOption option, qreal width)
{
    option.setTabStopDistance(QFontMetricsF(design).averageCharWidth() * 8);
    QString broken;
    broken.reserve(text.size() + text.size() / 32);
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const QString& paragraph = paragraphs.at(p);
        QTextLayout layout(paragraph, design);
        layout.setTextOption(option);
        layout.beginLayout();
        int from = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (line.textStart() > from) {
                broken += QStringView(paragraph).mid(from, line.textStart() - from);
                broken += QChar::LineSeparator;
                from = line.textStart();
            }
        }
        layout.endLayout();
        broken += QStringView(paragraph).mid(from);
        if (p + 1 < paragraphs.size())
            broken += QLatin1Char('\n');
    }
    return broken;
}

// withDesignBreaks, kept for the run: breaking a long text is most of what showing it
// costs, and the screens show the same texts at the same sizes again and again.
QString keptDesignBreaks(const QString& text, const QFont& design, const QTextOption& option, qreal width)
{
    // About a quarter of a million characters of broken text, a few dozen long texts.
    static QCache<QString, QString> kept(1 << 18);
    const QString key = design.key() + QLatin1Char('|') + QString::number(int(design.hintingPreference()))
                        + QLatin1Char('|') + QString::number(int(design.kerning())) + QLatin1Char('|')
                        + QString::number(int(option.wrapMode())) + QLatin1Char('|')
                        + QString::number(int(option.flags())) + QLatin1Char('|')
                        + QString::number(int(option.alignment())) + QLatin1Char('|')
                        + QString::number(int(option.textDirection())) + QLatin1Char('|')
                        + QString::number(option.useDesignMetrics()) + QLatin1Char('|')
                        + QString::number(width, 'g', 17) + QLatin1Char('|') + text;
    if (const QString* known = kept.object(key))
        return *known;
    const QString broken = withDesignBreaks(text, design, option, width);
    kept.insert(key, new QString(broken), int(std::min<qsizetype>(broken.size(), kept.maxCost())));
    return broken;
}

} // namespace

// A long text breaks into the lines it has at the design size, at every zoom: the breaks
// are worked out at the design size and kept as line separators, and the field wraps a
// little wider than the zoomed text needs, so that it never breaks a line of its own. Left
// to wrap by itself the zoomed text broke differently: sizes are whole pixels, frames and
// scroll bars do not grow with the zoom, and a line that fills its width to a twentieth of
// a pixel at the design size comes out a twentieth too wide at another.
void TextBox::layOutAsDesigned(bool newText)
{
    if (!area)
        return;
    // A field nobody sees yet is laid out when it is shown (or looked into): a screen gives
    // its fields their texts, fonts and bars one after the other before it shows them, and
    // some fields are never shown. A bar that comes and goes with the text's length settles
    // through the event loop, so such a field keeps laying out at once.
    pendingNewText = pendingNewText || newText;
    if (!isVisible() && area->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded) {
        layoutPending = true;
        return;
    }
    layOutNow();
}

void TextBox::layOutNow()
{
    layoutPending = false;
    const bool newText = std::exchange(pendingNewText, false);
    // The slack the zoomed lines get beyond their design width, in pixels.
    constexpr qreal Slack = 2;
    // The bar as the field is set up, not as it stands while the field is hidden or moved.
    const Qt::ScrollBarPolicy policy = area->verticalScrollBarPolicy();
    const bool bar = policy == Qt::ScrollBarAlwaysOn
                     || (policy == Qt::ScrollBarAsNeeded && area->verticalScrollBar()->isVisibleTo(area));
    // Margins and texts set here are not typing.
    const bool wasWriting = std::exchange(writing, true);
    const QFont design = Controls::designFont(this);
    const qreal designViewport = Controls::designWidth(this) - 2 * area->frameWidth()
                                 - (bar ? designScrollBarExtent(this) : 0);
    const qreal designWrap = designViewport - 2 * DesignTextMargin;
    const qreal wrapWidth = designWrap * Layout::textScale(design, font()) + Slack;
    const qreal margin = std::max<qreal>(0, (area->viewport()->width() - wrapWidth) / 2);
    if (std::abs(area->document()->documentMargin() - margin) > 1e-6)
        area->document()->setDocumentMargin(margin);

    QString plain = written;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString broken = keptDesignBreaks(plain, design, area->document()->defaultTextOption(), designWrap);
    if (newText || broken != shown) {
        // A new text starts at its top; the same text broken anew keeps its place.
        const int scrolled = area->verticalScrollBar()->value();
        shown = broken;
        area->setPlainText(broken);
        if (!newText)
            area->verticalScrollBar()->setValue(scrolled);
    }
    writing = wasWriting;
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (baselineLabel && (watched == this || watched == baselineLabel.data())
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        alignBaseline();
    return QWidget::eventFilter(watched, event);
}

void TextBox::layOutIfPending() const
{
    if (layoutPending)
        const_cast<TextBox*>(this)->layOutNow();
}

void TextBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    layOutIfPending();
}

QPlainTextEdit* TextBox::textEdit() const
{
    layOutIfPending();
    return area;
}

QStringList TextBox::lineTexts() const
{
    if (!area)
        return {line->text()};
    layOutIfPending();
    QStringList texts;
    auto* layout = area->document()->documentLayout();
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i)
            texts << block.text().mid(lines->lineAt(i).textStart(), lines->lineAt(i).textLength()).remove(QChar::LineSeparator);
    }
    return texts;
}

// A tab stop every eight average characters of the box's own font (not of the font it was
// made with), so the tab-indented lines of a long text stand clearly indented as a list.
void TextBox::placeTabStops()
{
    if (area)
        area->setTabStopDistance(QFontMetricsF(font()).averageCharWidth() * 8);
}

void TextBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        placeTabStops();
        layOutAsDesigned();
    }
}

TextBox::~TextBox()
{
    // The editor outlives this object's members while QWidget deletes the children: it
    // must not report changes into a text that is already gone.
    if (area)
        area->disconnect(this);
}

QString TextBox::text() const
{
    return line ? line->text() : written;
}

void TextBox::setText(const QString& text)
{
    if (line) {
        line->setText(text);
        return;
    }
    written = text;
    layOutAsDesigned(true);
}

void TextBox::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

TextBox* TextBox::named(const QString& name)
{
    setAccessibleName(name);
    (line ? static_cast<QWidget*>(line) : area)->setAccessibleName(name);
    return this;
}

void TextBox::setVisible(bool visible)
{
    const bool appears = visible && isHidden();
    QWidget::setVisible(visible);
#if QT_CONFIG(accessibility)
    // A text that appears (the meaning of a word) is read out to a child who cannot see it.
    if (appears && area) {
        QAccessibleEvent event(area, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
#endif
}

TextBox* TextBox::readOnly()
{
    if (line)
        line->setReadOnly(true);
    else
        area->setReadOnly(true);
    return this;
}

TextBox* TextBox::centred()
{
    if (line)
        line->setAlignment(Qt::AlignCenter);
    return this;
}

TextBox* TextBox::maxLength(int characters)
{
    if (line)
        line->setMaxLength(characters);
    return this;
}

TextBox* TextBox::border(bool single)
{
    if (line)
        line->setFrame(single);
    else
        area->setFrameShape(single ? QFrame::StyledPanel : QFrame::NoFrame);
    return this;
}

TextBox* TextBox::verticalScrollBar()
{
    if (area)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return this;
}

TextBox* TextBox::onBaselineOf(Label* label)
{
    baselineLabel = label;
    if (line) {
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        installEventFilter(this);
        label->installEventFilter(this);
        alignBaseline();
    }
    return this;
}

void TextBox::alignBaseline()
{
    if (!line || !baselineLabel)
        return;
    // A field's single line starts one pixel below its top; the label draws its first line
    // from the top of its contents.
    constexpr int FieldTop = 1;
    const qreal labelBaseline = baselineLabel->y() + baselineLabel->contentsRect().top()
                                + QFontMetricsF(baselineLabel->font()).ascent();
    const qreal fieldBaseline = y() + FieldTop + QFontMetrics(line->font()).ascent();
    const int drop = std::max(0, int(std::lround(labelBaseline - fieldBaseline)));
    const QMargins margins = line->textMargins();
    if (margins.top() != drop)
        line->setTextMargins(margins.left(), drop, margins.right(), 0);
}

TextBox* TextBox::scrollWhenLong()
{
    if (area)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return this;
}

// --- CommandButton --------------------------------------------------------------------

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // Enter and Space press the button that has the focus, as on every screen of ours.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

bool CommandButton::event(QEvent* event)
{
    // An access key clicks at once. The toolkit shows the button pressed and clicks a tenth of
    // a second later, and by then the child may have clicked elsewhere or a question box may
    // have come and gone: that late click opened a second screen beside the one in view.
    // An ambiguous access key only moves the focus; the toolkit does that.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        if (isEnabled())
            click();
        return true;
    }
    return QPushButton::event(event);
}

CommandButton* CommandButton::coloured(const QColor& back)
{
    fill = back;
    update();
    return this;
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool enabled = isEnabled();
    if (fill.isValid()) {
        // A coloured button is filled flat with its colour (a washed-out one when disabled),
        // with a raised edge that sinks while it is pressed.
        QColor face = enabled ? fill : QColor::fromHsv(fill.hsvHue(), fill.hsvSaturation() / 4,
                                                       std::min(255, fill.value() + 20));
        if (isDown())
            face = face.darker(110);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.fillRect(r, face);
        painter.setPen(isDown() ? face.darker(160) : face.lighter(125));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(isDown() ? face.lighter(125) : face.darker(160));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawRect(r);
    } else {
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    }

    // The caption wraps inside the button (the word-list button breaks after its hyphen)
    // and shows its access-key letter underlined.
    const QRect textRect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this)
                               .adjusted(1, 0, -1, 0);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    painter.setFont(QWidget::font());
    painter.setPen(enabled ? palette().color(QPalette::ButtonText)
                           : palette().color(QPalette::Disabled, QPalette::ButtonText));
    const QPoint shift = isDown() ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
                                  : QPoint();
    painter.drawText(textRect.translated(shift), flags, text());
    if (hasFocus())
        Controls::drawFocusMark(painter, rect(), fill.isValid() ? fill : palette().color(QPalette::Button));
}

// --- Image ----------------------------------------------------------------------------

Image::Image(QWidget* parent) : QWidget(parent)
{
    installAccessibility();
}

void Image::setPicture(const ::Picture& picture)
{
    shown = picture;
    if (!stretched && !picture.isNull()) {
        const QSize natural = picture.naturalSize() * Layout::zoom();
        const int edge = framed ? 2 : 0;
        resize(natural + QSize(edge, edge));
    }
    update();
}

Image* Image::stretch()
{
    stretched = true;
    return this;
}

Image* Image::border()
{
    framed = true;
    return this;
}

Image* Image::picture(const QString& builtIn)
{
    setPicture(::Picture::load(builtIn));
    return this;
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inner = framed ? rect().adjusted(1, 1, -1, -1) : rect();
    if (stretched)
        shown.paint(painter, inner);
    else
        shown.paint(painter, QRect(inner.topLeft(), shown.naturalSize() * Layout::zoom()));
    if (framed) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus())
        Controls::drawFocusMark(painter, rect(), QColor());
}

void Image::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&Image::Click))
        makePressable(this);
}

void Image::keyPressEvent(QKeyEvent* event)
{
    if (isPressKey(event))
        emit Click();
    else
        QWidget::keyPressEvent(event);
}

void Image::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void Image::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

QString Image::description() const
{
    return shown.description();
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

// --- ComboBox -------------------------------------------------------------------------

namespace {

// Appends `items` to a string-list model. Filling an empty model hands it the list itself,
// shared and not copied, which is what makes a long word list open without a pause.
void append(QStringListModel* model, const QStringList& items)
{
    if (model->rowCount() == 0) {
        model->setStringList(items);
        return;
    }
    const int first = model->rowCount();
    model->insertRows(first, int(items.size()));
    for (int i = 0; i < items.size(); ++i)
        model->setData(model->index(first + i), items.at(i));
}

// The list views of both controls show their entries and nothing edits them.
void readOnlyList(QListView* view, QStringListModel* model)
{
    view->setModel(model);
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
}

int rowOf(const QModelIndex& index)
{
    return index.isValid() ? index.row() : -1;
}

// The combo box's list: a click makes the pressed entry current, and the control selects
// what it chooses. Left to itself the view selected the pressed entry once the click was
// handled, so a word whose meaning is missing stood selected after the "Sorry" box had
// emptied the field.
class EntryList : public QListView {
public:
    using QListView::QListView;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex&, const QEvent*) const override
    {
        return QItemSelectionModel::NoUpdate;
    }
};

} // namespace

ComboBox::ComboBox(QWidget* parent)
    : QWidget(parent), edit(new QLineEdit(this)), entries(new EntryList(this)), model(new QStringListModel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit);
    layout->addWidget(entries, 1);
    readOnlyList(entries, model);
    entries->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    entries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entries->setFocusPolicy(Qt::NoFocus); // the edit field holds the focus for both
    setFocusProxy(edit);
    setFocusPolicy(Qt::StrongFocus);
    edit->installEventFilter(this);
    new FocusFrame(edit, edit);

    connect(edit, &QLineEdit::textEdited, this, &ComboBox::typed);
    connect(entries->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!choosing && current.isValid())
            choose(current.row());
    });
}

void ComboBox::AddItem(const QString& item)
{
    append(model, QStringList{item});
}

void ComboBox::addItems(const QStringList& items)
{
    append(model, items);
}

int ComboBox::listIndex() const
{
    return rowOf(entries->currentIndex());
}

int ComboBox::count() const
{
    return model->rowCount();
}

QString ComboBox::itemText(int row) const
{
    return model->index(row).data().toString();
}

QRect ComboBox::itemRect(int row) const
{
    return entries->visualRect(model->index(row));
}

QString ComboBox::text() const
{
    return edit->text();
}

void ComboBox::setText(const QString& text)
{
    // Like typing, writing the field leaves no entry chosen, so clicking the entry that
    // was chosen before chooses it again.
    setCurrentRow(-1);
    typedAnchor = -1;
    edit->setText(text);
    emit Change();
}

void ComboBox::SetFocus()
{
    edit->setFocus(Qt::OtherFocusReason);
}

void ComboBox::setCurrentRow(int row)
{
    choosing = true;
    entries->selectionModel()->setCurrentIndex(model->index(row), QItemSelectionModel::ClearAndSelect);
    choosing = false;
}

void ComboBox::typed(const QString& text)
{
    // Typing chooses nothing: the list only moves to the first entry with that beginning.
    setCurrentRow(-1);
    typedAnchor = -1;
    if (!text.isEmpty()) {
        const QStringList& all = model->stringList();
        for (int row = 0; row < all.size(); ++row) {
            if (all.at(row).startsWith(text, Qt::CaseInsensitive)) {
                typedAnchor = row;
                entries->scrollTo(model->index(row), QAbstractItemView::PositionAtTop);
                break;
            }
        }
    }
    emit Change();
}

void ComboBox::choose(int row)
{
    typedAnchor = -1; // the keys move on from the chosen entry now, not from the typed one
    setCurrentRow(row);
    entries->scrollTo(model->index(row));
    // The chosen text stands selected, so the letters typed next replace it.
    edit->setText(itemText(row));
    edit->selectAll();
    emit Click();
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        // Esc empties the edit field, as typing it away would.
        if (!edit->text().isEmpty()) {
            edit->clear();
            typed(QString());
        }
        return true;
    }
    if (count() == 0)
        return QWidget::eventFilter(watched, event);
    const int current = listIndex();
    const int page = std::max(1, entries->viewport()->height() / std::max(1, entries->sizeHintForRow(0)) - 1);
    const int last = count() - 1;
    int row = -1;
    switch (key->key()) {
    case Qt::Key_Down:
        row = current < 0 ? std::max(0, typedAnchor) : std::min(last, current + 1);
        break;
    case Qt::Key_Up:
        row = current < 0 ? std::max(0, typedAnchor) : std::max(0, current - 1);
        break;
    case Qt::Key_PageDown:
        row = std::min(last, std::max(current, typedAnchor) + page);
        break;
    case Qt::Key_PageUp:
        row = std::max(0, (current < 0 ? std::max(0, typedAnchor) : current) - page);
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    if (row != current)
        choose(row);
    return true;
}

// --- ListBox --------------------------------------------------------------------------

ListBox::ListBox(QWidget* parent) : QListView(parent), model(new QStringListModel(this))
{
    readOnlyList(this, model);
}

void ListBox::AddItem(const QString& item)
{
    append(model, QStringList{item});
}

void ListBox::addItems(const QStringList& items)
{
    append(model, items);
}

int ListBox::count() const
{
    return model->rowCount();
}

QString ListBox::itemText(int row) const
{
    return model->index(row).data().toString();
}

int ListBox::listIndex() const
{
    return rowOf(currentIndex());
}

void ListBox::setListIndex(int index)
{
    selectionModel()->setCurrentIndex(model->index(index), QItemSelectionModel::ClearAndSelect);
}

QString ListBox::text() const
{
    return currentIndex().isValid() ? currentIndex().data().toString() : QString();
}

// --- Frame, Timer, MediaPlayerControl -------------------------------------------------

Frame::Frame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAutoFillBackground(true);
}

Timer::Timer(int intervalMs, QObject* parent) : QTimer(parent)
{
    setInterval(intervalMs);
    setTimerType(Qt::PreciseTimer);
}

MediaPlayerControl::MediaPlayerControl(QObject* parent)
    : QObject(parent), media(std::make_unique<sound::MediaPlayer>())
{
}

MediaPlayerControl::~MediaPlayerControl() = default;

MediaPlayerControl* MediaPlayerControl::playCount(int passes)
{
    media->setPlayCount(passes);
    return this;
}

MediaPlayerControl* MediaPlayerControl::volume(int hundredthsOfDecibel)
{
    media->setVolume(hundredthsOfDecibel);
    return this;
}

MediaPlayerControl* MediaPlayerControl::autoStart(bool on)
{
    media->setAutoStart(on);
    return this;
}

MediaPlayerControl* MediaPlayerControl::autoRewind(bool on)
{
    media->setAutoRewind(on);
    return this;
}
