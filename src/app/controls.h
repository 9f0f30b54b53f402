#pragma once

// The nine kinds of control the screens are made of. Each is a thin Qt class that carries
// the properties the handlers use by name (Text, Caption, Picture, Visible, Enabled,
// ListIndex), so `control(name)->setProperty("Text", …)` works through Qt's own system.

#include "layout.h"
#include "picture.h"

#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QPushButton>
#include <QTimer>
#include <QPointer>
#include <QWidget>

#include <memory>

#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPainter;

// What every control keeps of its design: its rectangle in twips and its font at the
// design size, so that a new zoom places and sizes it anew.
namespace Controls {
void setDesignFont(QWidget* control, const QFont& design);
QFont designFont(const QWidget* control);
void place(QWidget* control, const Layout::Twips& where);
std::optional<Layout::Twips> designRect(const QWidget* control);
// The control's width at the design size, in pixels.
qreal designWidth(const QWidget* control);
// Places and sizes every control inside `area` at the current zoom.
void rezoom(QWidget* area);

// The mark of the control that has the keyboard focus: a frame along `rect` in black or
// white, whichever stands out on `background`; over a picture (no background) both.
void drawFocusMark(QPainter& painter, const QRect& rect, const QColor& background);
int focusMarkWidth();
} // namespace Controls

namespace sound {
class MediaPlayer;
}

// The settings every visible control shares, written the way the screen tables read.
template <class Self>
class Look {
public:
    Self* colours(const QColor& back, const QColor& text);
    Self* arial(qreal points, Layout::Weight weight = Layout::Weight::Regular);
    Self* underlined();
    // The toolkit's own default font, for the one text that sets none.
    Self* toolkitFont();
    Self* hidden();
    Self* disabled();

private:
    Self* self() { return static_cast<Self*>(this); }
};

class Label : public QLabel, public Look<Label> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Visible READ isShown WRITE setVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
public:
    explicit Label(QWidget* parent);

    QString caption() const { return written; }
    void setCaption(const QString& caption);
    bool isShown() const { return !isHidden(); }

    Label* centred();
    Label* alignRight();
    // Keeps its left and top and takes the size of its caption.
    Label* sizeToText();
    // Keeps the caption on one line: what does not fit is cut at the label's edge.
    Label* oneLine();
    // Starts a new line wherever the caption has a run of at least `spaces` spaces. Such
    // runs are there to push the next phrase onto a line of its own; breaking there keeps
    // that layout whatever the font's metrics. The caption itself stays as written.
    Label* phrasePerLine(int spaces);

    // The lines the caption is drawn in, as laid out at the design size.
    QList<Layout::TextLine> lines() const;
    QStringList lineTexts() const;
    QSize sizeHint() const override;
    // A label sized to its text takes its size again (after a new caption or zoom).
    void fitText();

signals:
    void Click();

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString written;
    int phraseBreak = 0;
    bool autoSize = false;
};

class TextBox : public QWidget, public Look<TextBox> {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(bool Visible READ isShown WRITE setVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
public:
    enum Lines { SingleLine, MultiLine };

    TextBox(Lines lines, QWidget* parent);
    ~TextBox() override;

    // Exactly what was written, CR LF included; only the display turns CR LF into breaks.
    QString text() const;
    void setText(const QString& text);
    bool isShown() const { return !isHidden(); }
    void SetFocus();

    // The name a screen reader gives the field (the heading or label that goes with it).
    TextBox* named(const QString& name);
    void setVisible(bool visible) override;

    TextBox* readOnly();
    TextBox* centred();
    TextBox* maxLength(int characters);
    TextBox* border(bool single);
    TextBox* verticalScrollBar();
    // A vertical scroll bar that shows only when the text is longer than the field.
    TextBox* scrollWhenLong();
    // A single line whose text stands on the same baseline as the first line of `label`,
    // so the two read as one sentence.
    TextBox* onBaselineOf(Label* label);

    QLineEdit* lineEdit() const { return line; }
    // The editor of a multi-line field, its text laid out.
    QPlainTextEdit* textEdit() const;
    // The lines the text is shown in, as laid out now.
    QStringList lineTexts() const;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeTabStops();
    void layOutAsDesigned(bool newText = false);
    void layOutNow();
    void layOutIfPending() const;
    void alignBaseline();

    QLineEdit* line = nullptr;
    QPlainTextEdit* area = nullptr;
    QString written;       // the multi-line text as written, with its CR LF pairs
    QString shown;         // as shown: line feeds, and the design's line breaks
    bool writing = false;
    bool layoutPending = false;  // to be laid out when shown
    bool pendingNewText = false; // and it is a new text, to be shown from its top
    // Held as a widget: the label sends events while it is being destroyed, when it is no
    // longer a Label.
    QPointer<QWidget> baselineLabel;
};

class CommandButton : public QPushButton, public Look<CommandButton> {
    Q_OBJECT
    Q_PROPERTY(bool Visible READ isShown WRITE setVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
public:
    CommandButton(const QString& caption, QWidget* parent);

    bool isShown() const { return !isHidden(); }
    // A coloured button is filled with its back colour; a standard one uses the system's.
    CommandButton* coloured(const QColor& back);

signals:
    void Click();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill;
};

class Image : public QWidget, public Look<Image> {
    Q_OBJECT
    Q_PROPERTY(Picture Picture READ picture WRITE setPicture)
    Q_PROPERTY(bool Visible READ isShown WRITE setVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
public:
    explicit Image(QWidget* parent);

    ::Picture picture() const { return shown; }
    // Without stretch the control keeps its left and top and takes the picture's size.
    void setPicture(const ::Picture& picture);
    bool isShown() const { return !isHidden(); }

    Image* stretch();
    Image* border();
    Image* picture(const QString& builtIn);

    // What the picture shows, for a screen reader.
    QString description() const;

signals:
    void Click();

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ::Picture shown;
    bool stretched = false;
    bool framed = false;
};

// The simple combo box: an edit field over a list that is always open. Typing raises
// Change and brings the first entry that begins with the typed text into view, without
// choosing it; choosing an entry (mouse, arrow keys, Page Up/Down) puts its text in the
// edit field and raises Click, not Change; writing Text raises Change. The entries live
// in one string list shared with the view, so a list of thousands fills at once.
class ComboBox : public QWidget, public Look<ComboBox> {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(int ListIndex READ listIndex)
public:
    explicit ComboBox(QWidget* parent);

    void AddItem(const QString& item);
    // Appends many entries at once, for lists read from a file.
    void addItems(const QStringList& items);
    int listIndex() const;
    int count() const;
    QString itemText(int row) const;
    QString text() const;
    void setText(const QString& text);
    void SetFocus();

    QLineEdit* editField() const { return edit; }
    QListView* list() const { return entries; }
    // Where entry `row` stands in the list's viewport (it may lie outside the visible part).
    QRect itemRect(int row) const;

signals:
    void Change();
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typed(const QString& text);
    void choose(int row);
    void setCurrentRow(int row);

    QLineEdit* edit;
    QListView* entries;
    QStringListModel* model;
    int typedAnchor = -1;   // the entry the typed text brought into view
    bool choosing = false;
};

// A list of texts, filled as a whole from a file; the word list keeps its meanings in one.
class ListBox : public QListView, public Look<ListBox> {
    Q_OBJECT
    Q_PROPERTY(int ListIndex READ listIndex WRITE setListIndex)
    Q_PROPERTY(QString Text READ text)
    Q_PROPERTY(bool Visible READ isShown WRITE setVisible)
public:
    explicit ListBox(QWidget* parent);

    void AddItem(const QString& item);
    void addItems(const QStringList& items);
    int count() const;
    QString itemText(int row) const;
    int listIndex() const;
    void setListIndex(int index);
    QString text() const;
    bool isShown() const { return !isHidden(); }

private:
    QStringListModel* model;
};

class Frame : public QFrame, public Look<Frame> {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);
};

// Runs from the moment its screen is loaded until the screen is unloaded.
class Timer : public QTimer {
    Q_OBJECT
public:
    Timer(int intervalMs, QObject* parent);
};

// The invisible media-player control: a sound::MediaPlayer that lives exactly as long as
// its screen is loaded, so unloading the screen silences it.
class MediaPlayerControl : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayerControl(QObject* parent);
    ~MediaPlayerControl() override;

    sound::MediaPlayer& player() { return *media; }

    // The design-time settings of the control.
    MediaPlayerControl* playCount(int passes);
    MediaPlayerControl* volume(int hundredthsOfDecibel);
    MediaPlayerControl* autoStart(bool on);
    MediaPlayerControl* autoRewind(bool on);

private:
    std::unique_ptr<sound::MediaPlayer> media;
};
