#include "form.h"

#include "inputguard.h"
#include "screens.h"

#include <QCloseEvent>
#include <QIcon>
#include <QResizeEvent>

#include <climits>
#include <utility>
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <qdrawutil.h>
#include <QScreen>
#include <QTimer>

void FormWindow::closeEvent(QCloseEvent* event)
{
    // No screen has a close box; the window system's close command changes nothing.
    event->ignore();
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !maximised || !isVisible())
        return;
    // A window manager may offer minimise and restore buttons the screen does not have:
    // the screen comes back maximised at once, as if they were not there.
    if (windowState() != Qt::WindowMaximized)
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && windowState() != Qt::WindowMaximized)
                showMaximized();
        });
}

void installAccessibility(); // accessibility.cpp

FormWindow::FormWindow()
{
    installAccessibility();
    InputGuard::install();
    followDisplays();
    newArea();
}

void FormWindow::showFull()
{
    if (const QScreen* display = screen()) {
        if (frameGeometry() != display->availableGeometry())
            setGeometry(display->availableGeometry());
    }
    showMaximized();
}

void FormWindow::rezoom()
{
    if (!area)
        return;
    if (splashTwips.isValid()) {
        setFixedSize(Layout::size(splashTwips.width(), splashTwips.height()));
        area->setFixedSize(size());
    } else {
        area->setFixedSize(Layout::size(Layout::DesignSize.width() * Layout::TwipsPerPixel,
                                        Layout::DesignSize.height() * Layout::TwipsPerPixel));
    }
    Controls::rezoom(area);
    centreArea();
}

void FormWindow::newArea()
{
    area = new QWidget(this);
    area->setObjectName(QStringLiteral("designArea"));
    area->setFixedSize(Layout::size(Layout::DesignSize.width() * Layout::TwipsPerPixel,
                                    Layout::DesignSize.height() * Layout::TwipsPerPixel));
    centreArea();
}

// The screens are designed for 800×600: on a larger window the design area stands in the
// middle and the window's colour fills the rest.
void FormWindow::centreArea()
{
    if (area) // a window waiting for its next screen has none
        area->move(std::max(0, (width() - area->width()) / 2), std::max(0, (height() - area->height()) / 2));
}

namespace {

// What a window holds for its screen beside the controls.
struct ScreenLook {
    QPalette palette;
    QString title, accessibleName, objectName;
    QIcon icon;

    ScreenLook() = default; // a window without a screen
    explicit ScreenLook(const QWidget& w)
        : palette(w.testAttribute(Qt::WA_SetPalette) ? w.palette() : QPalette()),
          title(w.windowTitle()), accessibleName(w.accessibleName()), objectName(w.objectName()),
          icon(w.testAttribute(Qt::WA_SetWindowIcon) ? w.windowIcon() : QIcon())
    {
    }

    void applyTo(QWidget& w) const
    {
        w.setPalette(palette);
        w.setWindowTitle(title);
        w.setAccessibleName(accessibleName);
        w.setObjectName(objectName);
        w.setWindowIcon(icon);
    }
};

// One window is enough: a transition loads the next screen before it unloads its own.
constexpr int MaxSpares = 2;

QList<QPointer<FormWindow>>& spares()
{
    static QList<QPointer<FormWindow>> windows;
    return windows;
}

} // namespace

FormWindow* FormWindow::take()
{
    while (!spares().isEmpty()) {
        if (FormWindow* w = spares().takeLast()) {
            w->newArea();
            return w;
        }
    }
    return new FormWindow;
}

void FormWindow::retire()
{
    // The handler that unloads its own screen may still be running inside a control of it.
    // Out of the window at once, so the next screen's window holds its own controls only.
    area->hide();
    area->setParent(nullptr);
    area->deleteLater();
    area = nullptr;
    // The splash window is made differently and made once.
    if (dialogBorder || spares().size() >= MaxSpares) {
        deleteLater();
        return;
    }
    ScreenLook().applyTo(*this);
    maximised = false;
    spares().append(this);
}

void FormWindow::releaseSpares()
{
    const auto windows = std::exchange(spares(), {});
    for (const QPointer<FormWindow>& w : windows)
        delete w.data();
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centreArea();
}

void FormWindow::exchangeScreens(FormWindow& other)
{
    const ScreenLook mine(*this), theirs(other);
    // Each screen keeps the control it had the focus on.
    const QPointer<QWidget> myFocus = focusWidget(), theirFocus = other.focusWidget();
    QWidget* leaving = std::exchange(area, other.area);
    other.area = leaving;
    // Out first, so that this window never holds both screens' controls.
    leaving->setParent(&other);
    theirs.applyTo(*this);
    mine.applyTo(other);
    area->setParent(this);
    centreArea();
    other.centreArea();
    // A widget given a new parent is hidden; each area is visible within its window.
    area->show();
    leaving->show();
    for (QWidget* w : {myFocus.data(), theirFocus.data()}) {
        if (w)
            w->setFocus(Qt::OtherFocusReason);
    }
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!dialogBorder)
        return;
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

ViewChanges& ViewChanges::instance()
{
    static ViewChanges changes;
    return changes;
}

Form::Form() = default;

Form::~Form()
{
    delete window.data();
    Screens::forget(this);
}

Form::State Form::state() const
{
    if (window)
        return window->isVisible() || behind ? State::Shown : State::Hidden;
    return everLoaded ? State::Unloaded : State::Created;
}

void Form::load()
{
    if (window)
        return;
    everLoaded = true;
    shownSinceLoad = false;
    tabChain.clear();
    window = FormWindow::take();
    window->setObjectName(QString::fromLatin1(metaObject()->className()));
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setAutoFillBackground(true);
    parentForNew = window->designArea();
    build();
    parentForNew = window->designArea();
    afterBuild();
    for (Timer* timer : window->designArea()->findChildren<Timer*>())
        timer->start();
    Form_Load();
}

namespace {

// The screen whose window is in view, the splash aside.
QPointer<Form>& inView()
{
    static QPointer<Form> screen;
    return screen;
}

// The screen in view when it is another than `self` and its window is mapped.
Form* otherInView(const Form* self)
{
    Form* front = inView();
    return front && front != self && front->widget() && front->widget()->isVisible() ? front : nullptr;
}

// A display changed its size (a projector plugged in, the resolution changed): the zoom
// follows the display the screen in view stands on, and a window that no window manager
// keeps maximised is made to cover the display again.
void displayChanged()
{
    const Form* front = inView();
    const QWidget* w = front ? front->widget() : nullptr;
    QScreen* display = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    Screens::fitTo(display->availableGeometry().size());
    // A window manager maximises its windows anew in its own time; ours follow when it has not.
    QTimer::singleShot(500, qApp, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<FormWindow*>(top);
            if (window && window->isVisible() && window->windowState() == Qt::WindowMaximized)
                window->showFull();
        }
    });
}

} // namespace

void FormWindow::followDisplays()
{
    static const bool following = [] {
        const auto watch = [](QScreen* display) {
            QObject::connect(display, &QScreen::geometryChanged, qApp, displayChanged);
            QObject::connect(display, &QScreen::availableGeometryChanged, qApp, displayChanged);
        };
        for (QScreen* display : QGuiApplication::screens())
            watch(display);
        QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, watch);
        QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, qApp, displayChanged);
        return true;
    }();
    Q_UNUSED(following);
}

void Form::show()
{
    load();
    if (window->isVisible()) {
        activate();
        return;
    }
    const bool wasShown = std::exchange(behind, false); // a screen behind is in view already
    Form* front = splash ? nullptr : otherInView(this);
    if (front) {
        // This screen comes into the window in view; the one there waits in ours, unmapped.
        window->exchangeScreens(*front->window);
        std::swap(window, front->window);
        front->behind = true;
        front->window->keepMaximised();
        front->window->setWindowState(Qt::WindowMaximized); // not mapped: only its state
        QTimer::singleShot(0, front, &Form::mapBehind);
    } else if (splash) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        window->move(screen.center() - window->rect().center());
        window->show();
    } else {
        window->keepMaximised();
        window->showFull();
    }
    if (!splash)
        inView() = this;
    if (!wasShown)
        emit ViewChanges::instance().shown(this);
    activate();
    if (!shownSinceLoad) {
        shownSinceLoad = true;
        focusFirst();
    }
}

// A screen left shown behind the next one (its handler neither hid nor unloaded it) gets
// its window mapped after all, under the screen in front.
void Form::mapBehind()
{
    if (!behind || !window)
        return;
    behind = false;
    window->keepMaximised();
    window->showFull();
    if (Form* front = otherInView(this))
        front->activate();
    else
        inView() = this;
}

void Form::hide()
{
    load();
    const bool wasShown = state() == State::Shown;
    behind = false;
    window->hide();
    if (wasShown)
        emit ViewChanges::instance().left(this);
    if (!defaultScreen) {
        // A screen made by a transition and hidden by a side trip is never shown again:
        // the return shows the default screen of its type. Released once the outermost
        // handler ends: a handler that hides its screen and then waits on a box still uses it.
        Program::afterHandlers(this, [this] {
            if (state() == State::Hidden)
                unload();
        });
    }
}

void Form::unload()
{
    if (!window)
        return;
    const bool wasShown = state() == State::Shown;
    FormWindow* closing = window;
    window = nullptr;
    behind = false;
    closing->hide();
    if (wasShown)
        emit ViewChanges::instance().left(this);
    for (Timer* timer : closing->designArea()->findChildren<Timer*>())
        timer->stop();
    // Players are silenced now, not when the controls are finally deleted.
    qDeleteAll(closing->designArea()->findChildren<MediaPlayerControl*>());
    closing->retire();
    tabChain.clear();
    if (!defaultScreen)
        deleteLater(); // nothing can reach a screen made by a transition once it is unloaded
}

QObject* Form::control(const QString& name)
{
    load();
    QObject* found = window->designArea()->findChild<QObject*>(name);
    if (!found)
        qFatal("%s has no control named %s", metaObject()->className(), qPrintable(name));
    return found;
}

void Form::activate()
{
    window->raise();
    window->activateWindow();
}

void Form::focusFirst()
{
    for (const QPointer<QWidget>& w : tabChain) {
        if (w && w->isVisibleTo(window) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // No order of its own: the first control that takes Tab, as the toolkit picks for a
    // window that becomes active (the window in view is active already).
    QWidget* area = window->designArea();
    for (QWidget* w = area->nextInFocusChain(); w != area && area->isAncestorOf(w); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled()) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

QWidget* Form::container() const
{
    return parentForNew ? parentForNew.data() : window->designArea();
}

// What every screen gets beyond its table: the pictures and labels a child can click come
// after the screen's own tab order, and every text field is named after its heading.
void Form::afterBuild()
{
    QWidget* area = window->designArea();
    QWidget* previous = tabChain.isEmpty() ? nullptr : tabChain.last().data();
    const QList<QWidget*> controls = area->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        if (!w->property("pressable").toBool())
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    for (TextBox* field : area->findChildren<TextBox*>()) {
        if (field->accessibleName().isEmpty() && !field->isHidden())
            field->named(headingOf(field));
    }
}

// The label just above a field (or left of it on the same line), else the window caption.
QString Form::headingOf(const QWidget* field) const
{
    const QRect f = field->geometry();
    const Label* best = nullptr;
    int bestDistance = INT_MAX;
    for (const Label* l : window->designArea()->findChildren<Label*>()) {
        if (l->isHidden() || l->parentWidget() != field->parentWidget() || l->caption().trimmed().isEmpty())
            continue;
        const QRect g = l->geometry();
        const bool above = g.bottom() <= f.top() + 2 && g.left() < f.right() && g.right() > f.left();
        const bool before = g.right() <= f.left() + 2 && g.top() < f.bottom() && g.bottom() > f.top();
        if (!above && !before)
            continue;
        const int distance = above ? f.top() - g.bottom() : f.left() - g.right();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = l;
        }
    }
    return best ? best->caption().simplified() : window->windowTitle();
}

// --- window settings ------------------------------------------------------------------

void Form::caption(const QString& text)
{
    window->setWindowTitle(text);
    window->setAccessibleName(text);
}

void Form::backColour(const QColor& colour)
{
    QPalette p = window->palette();
    p.setColor(QPalette::Window, colour);
    window->setPalette(p);
}

void Form::windowIcon(const QString& resource)
{
    window->setWindowIcon(QIcon(resource));
}

void Form::splashWindow(int widthTwips, int heightTwips)
{
    splash = true;
    window->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    window->drawDialogBorder();
    window->splashSize(QSize(widthTwips, heightTwips));
    window->setFixedSize(Layout::size(widthTwips, heightTwips));
    window->designArea()->setFixedSize(window->size());
}

// --- controls -------------------------------------------------------------------------

namespace {

template <class T>
T* place(T* control, const QString& name, const Layout::Twips& where)
{
    control->setObjectName(name);
    Controls::place(control, where);
    return control;
}

} // namespace

Label* Form::label(Ctl<Label>& c, const QString& caption, Layout::Twips where)
{
    auto* l = place(new Label(container()), c.name(), where);
    l->setCaption(caption);
    return l;
}

TextBox* Form::textBox(Ctl<TextBox>& c, const QString& text, Layout::Twips where, TextBox::Lines lines)
{
    auto* t = place(new TextBox(lines, container()), c.name(), where);
    t->setText(text);
    return t;
}

TextBox* Form::hiddenRegister(Ctl<TextBox>& c)
{
    auto* t = new TextBox(TextBox::SingleLine, container());
    t->setObjectName(c.name());
    t->setVisible(false);
    return t;
}

CommandButton* Form::button(Ctl<CommandButton>& c, const QString& caption, Layout::Twips where)
{
    return place(new CommandButton(caption, container()), c.name(), where);
}

Image* Form::image(Ctl<Image>& c, Layout::Twips where)
{
    return place(new Image(container()), c.name(), where);
}

ComboBox* Form::comboBox(Ctl<ComboBox>& c, Layout::Twips where)
{
    return place(new ComboBox(container()), c.name(), where);
}

ListBox* Form::listBox(Ctl<ListBox>& c, Layout::Twips where)
{
    return place(new ListBox(container()), c.name(), where);
}

Frame* Form::frame(Ctl<Frame>& c, Layout::Twips where)
{
    return place(new Frame(container()), c.name(), where);
}

Timer* Form::timer(Ctl<Timer>& c, int intervalMs)
{
    auto* t = new Timer(intervalMs, window->designArea());
    t->setObjectName(c.name());
    return t;
}

MediaPlayerControl* Form::mediaPlayer(Ctl<MediaPlayerControl>& c)
{
    auto* m = new MediaPlayerControl(window->designArea());
    m->setObjectName(c.name());
    return m;
}

void Form::inside(Frame* frame)
{
    parentForNew = frame ? static_cast<QWidget*>(frame) : window->designArea();
}

void Form::tabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        tabChain.append(w);
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}
