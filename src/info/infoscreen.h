#pragma once

#include "builtin.h"
#include "transitions.h"

// What the information and aims screens share: the window, the long text on light yellow
// that the child can scroll and select but not change, and "&Sluiten" at the bottom centre.
class InfoScreen : public Form {
public:
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<CommandButton> cmdEinde{this, "cmdEinde"};

protected:
    // Window settings, the built-in text `text` at `left` twips, and "&Sluiten".
    template <class Screen>
    void infoFrame(const QString& text, int left, void (Screen::*close)())
    {
        caption(QStringLiteral("Uitleg over het programma TOONLAND - DEEL 6 - TONIVERS 2"));
        backColour(Colour::LightGrey);
        textBox(Text1, BuiltIn::text(text), {left, 360, 10935, 6975}, TextBox::MultiLine)
            ->colours(Colour::LightYellow, Colour::Red)->arial(12, Layout::Weight::Bold)
            ->verticalScrollBar()->readOnly();
        on(button(cmdEinde, QStringLiteral("&Sluiten"), {5400, 7440, 1455, 615})->arial(15.75),
           &CommandButton::Click, close);
    }
};
