#pragma once

#include "controls.h"
#include "layout.h"
#include "program.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>

class Form;

// A named control of a screen as its handlers use it. Any use of a control of a screen
// that is not loaded loads that screen, hidden, first; after an unload the next use
// reaches the freshly loaded control.
template <class T>
class Ctl {
public:
    Ctl(Form* form, const char* name) : owner(form), objectName(QString::fromLatin1(name)) {}
    Ctl(const Ctl&) = delete;
    Ctl& operator=(const Ctl&) = delete;

    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    T* get() const;
    const QString& name() const { return objectName; }

private:
    Form* owner;
    QString objectName;
};

// The window of a loaded screen. The window system's close command is ignored: a child
// leaves a screen only through the screen's own buttons.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow();

    // A window for a screen being loaded: one an unloaded screen left behind, emptied, or a
    // new one. Making a maximised window anew (its X window, the window manager's frame and
    // a fresh shared-memory backing store that the first paint faults in page by page) was
    // the larger part of every transition.
    static FormWindow* take();
    // The screen of this (hidden) window is unloaded: its controls, timers and players go
    // once the running handler is done with them, and the window waits for the next screen.
    void retire();
    // Deletes the windows that wait (the run ends, or a test starts afresh).
    static void releaseSpares();
    // This window takes the screen of `other` and gives it its own: controls, colour,
    // caption, icon and name. A screen shown while another is in view moves into the window
    // already on screen; mapping a window of its own made the child wait for the window
    // manager and the X server on every click.
    void exchangeScreens(FormWindow& other);

    // The 800×600 area the screen's controls are placed in, centred in the window. The
    // controls, timers and players of the screen are its children.
    QWidget* designArea() const { return area; }

    // A window without a title bar draws its own fixed, raised dialog border.
    void drawDialogBorder() { dialogBorder = true; }
    // A screen window stays maximised: it has no minimise or restore button.
    void keepMaximised() { maximised = true; }
    // Shows the window maximised; without a window manager to maximise it, it covers the
    // free area of its display all the same.
    void showFull();
    // The splash window's size in twips: it is not maximised but sized with the zoom.
    void splashSize(QSize twips) { splashTwips = twips; }
    // Places and sizes the screen anew at the current zoom.
    void rezoom();
    // From now on the zoom follows the display the screen in view stands on.
    static void followDisplays();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void newArea();
    void centreArea();

    QWidget* area = nullptr;
    QSize splashTwips;
    bool dialogBorder = false;
    bool maximised = false;
};

// Says when a screen comes into view and when it leaves it. Screens take turns in the
// window in view, so the window system's showing and hiding of windows tells neither.
class ViewChanges : public QObject {
    Q_OBJECT
public:
    static ViewChanges& instance();

signals:
    void shown(Form* screen);
    void left(Form* screen);
};

// Base of every screen type. A Form exists without a window (created); loading builds
// its window and controls from the type's definition and runs Form_Load; unloading
// destroys them again, and the Form may be loaded anew.
class Form : public QObject {
    Q_OBJECT
public:
    enum class State { Created, Hidden, Shown, Unloaded };

    Form();
    ~Form() override;

    State state() const;
    bool isLoaded() const { return window != nullptr; }

    // Loads first when not loaded; showing a visible screen only activates it.
    void show();
    // Loads first when not loaded, then makes the screen invisible; it keeps everything.
    void hide();
    void unload();
    void load();

    // Access by name: a control of this screen (loading it, hidden, when needed).
    QObject* control(const QString& name);

    // The screen's window while loaded, else nullptr.
    QWidget* widget() const { return window; }

    // True for the one screen of its type reached by the type's name.
    bool isDefault() const { return defaultScreen; }

protected:
    // The type's definition: window settings and controls in order, with their handlers.
    virtual void build() = 0;
    virtual void Form_Load() {}

    // --- window settings ---
    void caption(const QString& text);
    void backColour(const QColor& colour);
    void windowIcon(const QString& resource);
    // The splash window: centred, fixed border, no title bar, not in the task bar.
    void splashWindow(int widthTwips, int heightTwips);

    // --- controls, created in the order of the screen's table ---
    Label* label(Ctl<Label>& c, const QString& caption, Layout::Twips where);
    TextBox* textBox(Ctl<TextBox>& c, const QString& text, Layout::Twips where,
                     TextBox::Lines lines = TextBox::SingleLine);
    TextBox* hiddenRegister(Ctl<TextBox>& c);
    CommandButton* button(Ctl<CommandButton>& c, const QString& caption, Layout::Twips where);
    Image* image(Ctl<Image>& c, Layout::Twips where);
    ComboBox* comboBox(Ctl<ComboBox>& c, Layout::Twips where);
    ListBox* listBox(Ctl<ListBox>& c, Layout::Twips where);
    Frame* frame(Ctl<Frame>& c, Layout::Twips where);
    Timer* timer(Ctl<Timer>& c, int intervalMs);
    MediaPlayerControl* mediaPlayer(Ctl<MediaPlayerControl>& c);

    // Controls created after this call are placed inside the frame, measured from its corner.
    void inside(Frame* frame);

    // Which control takes the focus first, and the order of the Tab key.
    void tabOrder(std::initializer_list<QWidget*> order);

    // Binds a control's event to a handler of this screen, through the forwarding step.
    template <class Sender, class Signal, class Handler>
    void on(Sender* sender, Signal signal, Handler handler)
    {
        using Screen = typename MemberOf<Handler>::Class;
        auto* screen = static_cast<Screen*>(this);
        connect(sender, signal, this, [screen, handler] {
            Program::dispatch([screen, handler] { (screen->*handler)(); });
        });
    }

private:
    template <class H>
    struct MemberOf;
    template <class C>
    struct MemberOf<void (C::*)()> {
        using Class = C;
    };

    template <class T>
    friend class Ctl;
    friend class Screens;

    QWidget* container() const;
    void afterBuild();
    QString headingOf(const QWidget* field) const;
    void focusFirst();
    void activate();
    void mapBehind();

    QPointer<FormWindow> window;
    QPointer<QWidget> parentForNew;
    QList<QPointer<QWidget>> tabChain;
    bool everLoaded = false;
    bool shownSinceLoad = false;
    bool splash = false;
    bool defaultScreen = false;
    // Shown, but its window waits unmapped: the screen shown after it took the window in
    // view. Mapped behind that one once the handler is done, unless hidden or unloaded by then.
    bool behind = false;
};

template <class T>
T* Ctl<T>::get() const
{
    return static_cast<T*>(owner->control(objectName));
}
