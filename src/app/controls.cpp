#include "controls.h"

#include "mediaplayer.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QVBoxLayout>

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
    self()->setFont(Layout::font(points, weight));
    return self();
}

template <class Self>
Self* Look<Self>::underlined()
{
    QFont f = self()->font();
    f.setUnderline(true);
    self()->setFont(f);
    return self();
}

template <class Self>
Self* Look<Self>::toolkitFont()
{
    self()->setFont(Layout::toolkitFont());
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
    if (autoSize)
        resize(sizeHint());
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

void drawFocusMark(QWidget* control)
{
    QPainter painter(control);
    QPen pen(Qt::black, 3, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(control->rect().adjusted(1, 1, -2, -2));
}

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

void Label::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus())
        drawFocusMark(this);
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
        area = new QPlainTextEdit(this);
        area->setFrameShape(QFrame::NoFrame);
        area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        placeTabStops();
        connect(area, &QPlainTextEdit::textChanged, this, [this] {
            if (!writing)
                written = area->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        });
        editor = area;
    }
    layout->addWidget(editor);
    setFocusProxy(editor);
    setFocusPolicy(Qt::StrongFocus);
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
    if (event->type() == QEvent::FontChange)
        placeTabStops();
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
    writing = true;
    written = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    area->setPlainText(shown);
    writing = false;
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
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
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
    painter.end();
    if (hasFocus())
        drawFocusMark(this);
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

} // namespace

ComboBox::ComboBox(QWidget* parent)
    : QWidget(parent), edit(new QLineEdit(this)), entries(new QListView(this)), model(new QStringListModel(this))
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
