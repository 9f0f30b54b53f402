#include "frmgebruik.h"

#include "builtin.h"
#include "publisher.h"
#include "transitions.h"

#include <QGuiApplication>
#include <QPalette>

using Layout::Weight::Bold;

void frmGebruik::build()
{
    caption(QStringLiteral("KORIVEL - Uw partner in educatieve software"));
    backColour(Colour::LightGrey);

    image(imgKorivel, {360, 240, 3240, 2220})->stretch()->picture(BuiltIn::picture(QStringLiteral("korivel.gif")));
    // The addresses are plain text on one line each: one too long for its label is cut at
    // the label's edge rather than wrapped down towards the agreement.
    const auto address = [this](Ctl<Label>& c, const QString& caption, Layout::Twips where) {
        label(c, caption, where)->colours(Colour::LightGrey, Colour::Blue)->arial(12, Bold)->oneLine();
    };
    address(lblEmail, QStringLiteral("E-mail : "), {3840, 240, 1095, 375});
    address(Label6, Publisher::email(), {5760, 240, 3255, 375});
    address(lblWebsite, QStringLiteral("Website : "), {3840, 1680, 1455, 375});
    address(Label5, Publisher::website(), {5760, 1680, 3735, 375});
    label(lblGebruik, QStringLiteral("GEBRUIKSOVEREENKOMST"), {360, 2760, 4455, 495})
        ->colours(Colour::LightGrey, Colour::Red)->arial(14.25, Bold)->underlined();
    // The agreement has no font of its own: the toolkit's, in the system's window-text colour.
    textBox(Text2, BuiltIn::text(QStringLiteral("frmgebruik.Text2")), {360, 3360, 11535, 3735}, TextBox::MultiLine)
        ->colours(Colour::LightYellow, QGuiApplication::palette().color(QPalette::WindowText))
        ->toolkitFont()->verticalScrollBar()->readOnly();
    on(button(cmdSluit, QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), {4680, 7440, 3375, 615})
           ->arial(9.75, Bold),
       &CommandButton::Click, &frmGebruik::cmdSluit_Click);

    tabOrder({Text2, cmdSluit});
}

// Back to the one start screen, as it was left; nothing remembers the click.
void frmGebruik::cmdSluit_Click()
{
    Go::returnTo<frmStart>();
    unload();
}
