#pragma once

#include "form.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

// The registry of screens. Each type has at most one default screen, reached by the
// type's name and made on first use; screens made by `create` are never the default.
// These, hide and unload are the only transition steps the handlers use.
class Screens {
public:
    // The default screen of T: created on first use, loaded when first shown or touched,
    // and loaded fresh again after it was unloaded.
    template <class T>
    static T& byName()
    {
        return static_cast<T&>(defaultOf(T::staticMetaObject.className(), [] { return new T; }));
    }

    // Create: a new screen of T in the created state, stored in `slot`; nothing shown yet.
    template <class T>
    static T& create(QPointer<Form>& slot)
    {
        T* screen = new T;
        adopt(screen);
        slot = screen;
        return *screen;
    }

    // Create and show: create, store in `slot`, show the screen held in `slot`.
    template <class T>
    static T& createAndShow(QPointer<Form>& slot)
    {
        T& screen = create<T>(slot);
        slot->show();
        return screen;
    }

    // Return through a slot: store T's default screen in `slot`, then show it.
    template <class T>
    static T& returnTo(QPointer<Form>& slot)
    {
        T& screen = byName<T>();
        slot = &screen;
        slot->show();
        return screen;
    }

    // Unloads every screen, loaded or hidden (ending the program).
    static void unloadAll();
    // Unloads every screen but `keep`: the benchmarks go back to one screen between runs.
    static void unloadAllBut(const Form& keep);
    // Deletes every screen object; after this each default screen is made anew.
    static void destroyAll();

    // How many screen objects exist (for checks that memory stays flat).
    static int count();

    // Every loaded screen, shown or hidden, placed and sized anew at `factor`.
    static void zoomTo(qreal factor);
    // The zoom for a display whose free area is `available`; true when it changed.
    static bool fitTo(QSize available);

private:
    friend class Form;
    static Form& defaultOf(const char* typeName, const std::function<Form*()>& make);
    static void adopt(Form* screen);
    static void forget(Form* screen);
};
