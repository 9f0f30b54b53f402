#include "frmintro.h"

#include "builtin.h"
#include "frminleiding.h"
#include "frmstart.h"

#include <QTimer>

using Layout::Weight::Bold;

void frmIntro::build()
{
    splashWindow(7665, 6270);
    backColour(Colour::LightGrey);
    // Without a title bar or a task-bar entry the icon is nowhere to be seen yet: it is set
    // once the window is mapped, keeping the icon decoder off the way to the first sight.
    QTimer::singleShot(0, this, [this] {
        Program::dispatch([this] {
            if (isLoaded())
                windowIcon(BuiltIn::picture(QStringLiteral("tonivers2.ico")));
        });
    });

    inside(frame(FrameIntro, {240, 240, 7200, 5730})->colours(Colour::LightGrey, Qt::black));
    image(imgKorivel, {120, 240, 2895, 2175})->stretch()->picture(BuiltIn::picture(QStringLiteral("korivel.gif")));
    // The two halves of the series name size themselves to their text, 1440 twips apart.
    label(Label3, QStringLiteral("Toon"), {3360, 240, 1260, 765})
        ->colours(Colour::LightGrey, Colour::Red)->arial(32.25, Bold)->centred()->sizeToText();
    label(Label2, QStringLiteral("Land"), {4800, 240, 2040, 765})
        ->colours(Colour::LightGrey, Colour::Red)->arial(32.25, Bold)->centred()->sizeToText();
    // Keep a visible gap between the halves whatever the font's width.
    const int gap = Layout::px(90);
    if (Label2->x() < Label3->geometry().right() + gap)
        Label2->move(Label3->geometry().right() + gap, Label2->y());
    label(Label4, QStringLiteral("deel 6"), {4080, 840, 1590, 660})
        ->colours(Colour::LightGrey, Colour::Green)->arial(27.75, Bold)->centred()->sizeToText();
    label(Label5, QStringLiteral("Tonivers 2"), {3120, 1440, 3990, 660})
        ->colours(Colour::LightGrey, Colour::Green)->arial(27.75, Bold)->centred()->sizeToText();
    label(lblVersion, QStringLiteral("Versie 2.0"), {4200, 2160, 1125, 285})
        ->colours(Colour::LightGrey, Colour::Blue)->arial(12, Bold)->centred()->sizeToText();
    const auto notice = [this](Ctl<Label>& c, const QString& text, Layout::Twips where) {
        label(c, text, where)->colours(Colour::LightGrey, Colour::Blue)->arial(9.75, Bold);
    };
    notice(lblIntro1, QStringLiteral(" HET VOLGENDE SCHERM BEVAT INFORMATIE :"), {600, 2880, 6375, 255});
    notice(lblIntro2, QStringLiteral(" \"FREEWARE\""), {600, 3480, 6375, 255});
    notice(lblIntro3, QStringLiteral(" KLIK OP DE KNOP \"INFO KORIVEL\" VOOR UITLEG."), {600, 3720, 6375, 255});
    notice(lblIntro4, QStringLiteral(" WIL JE WETEN HOE HET PROGRAMMA WERKT ?"), {600, 4200, 5055, 255});
    notice(lblIntro5, QStringLiteral(" DAN KLIK JE OP DE KNOP \"INFO TOONLAND\". "), {600, 4440, 5415, 255});
    label(lblVerlo, BuiltIn::text(QStringLiteral("frmintro.lblVerlo")), {600, 4800, 5415, 735})
        ->colours(Colour::LightGrey, Colour::Red)->arial(9.75, Bold);
    inside(nullptr);

    on(timer(Timer1, 3000), &Timer::timeout, &frmIntro::Timer1_Timer);
}

void frmIntro::Timer1_Timer()
{
    Screens::createAndShow<frmInleiding>(eenForm);
    start().hide();
    unload();
}
